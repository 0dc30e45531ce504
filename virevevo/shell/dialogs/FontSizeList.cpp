/*
 * Keeps the offered font sizes in a combo box, looking entries up by text when they are added and
 * by point size when one is selected.
 */
#include "virevevo/shell/dialogs/FontSizeList.h"

FontSizeList::FontSizeList(QWidget *parent)
    : QComboBox(parent)
{
}

void FontSizeList::SetSizeRange(int minimum, int maximum)
{
    m_nMinimum = minimum;
    m_nMaximum = maximum;
}

bool FontSizeList::HasSizeEntry(const QString &text) const
{
    return findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive) >= 0;
}

void FontSizeList::AddSizeEntry(const QString &text, int itemData)
{
    addItem(text, itemData);
}

int FontSizeList::ChosenSize() const
{
    return currentIndex() < 0 ? 0 : currentData().toInt();
}

void FontSizeList::SelectSize(int points)
{
    // An unlisted size gives -1 from findData, which clears the selection.
    setCurrentIndex(points > 0 ? findData(points) : -1);
}
