/*
 * Counts the blank and the lettered buttons of an order and has the document show at most one
 * warning about them. An order for a whole panel is left out before any counting.
 */
#include "virevevo/panel/PanelVirevevo.h"

#include "virevevo/panel/OrderText.h"
#include "virevevo/panel/PanelDocument.h"

namespace {

// Removes the space character alone, inside the text as well as at its ends; a tab still counts as
// text.
QString withoutBlanks(QString text)
{
    return text.remove(QLatin1Char(' '));
}

} // namespace

void CPanelVirevevo::GetOrderWarnings()
{
    CPanelDocument &doc = *GetActiveVirevevoDoc();
    if (doc.IsOrderedAsWholePanel())
        return;

    int blank = 0;
    int withText = 0;
    for (const CAreaVirevevo &area : ButtonAreas()) {
        if (!OrderText::IsCountedButton(area))
            continue;
        const QString first = withoutBlanks(area.TextLine1);
        const QString second = withoutBlanks(area.TextLine2);
        if (!first.isEmpty() || !second.isEmpty())
            ++withText;
        // A one-line button is judged by its first line only, so with text in the second alone it
        // counts both as blank and as lettered.
        if ((area.NumTextLines == 1 && first.isEmpty()) || (area.NumTextLines == 2 && first.isEmpty() && second.isEmpty()))
            ++blank;
    }

    if (!doc.GetShowExcludeWarning())
        return;
    // Blank buttons come first: the all-excluded warning is considered only when none was counted.
    if (blank > 0) {
        doc.ShowExcludeWarning(QStringLiteral("WARNING: %1 buttons in your order are either blank or spacers.  Unless "
                                              "these buttons are excluded, you will be charged for them.")
                                   .arg(blank));
    } else if (withText == 0 && doc.m_strPanelKind != QLatin1String("PRINTABLE") && !doc.IsPaperCutFinish()) {
        doc.ShowExcludeWarning(QStringLiteral("WARNING:  All buttons in your order are excluded."));
    }
}
