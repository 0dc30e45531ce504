#include "ostrel/AutoComboBox.h"

#include <QLineEdit>

CAutoComboBox::CAutoComboBox(QWidget *parent) : QComboBox(parent)
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr); // the completion is ours
    connect(lineEdit(), &QLineEdit::textEdited, this, &CAutoComboBox::OnEditChange);
}

CAutoComboBox::~CAutoComboBox() = default;

void CAutoComboBox::OnEditChange(const QString &text)
{
    // Equal to the last text: the user took the completion back, which stays so.
    if (!m_autoComplete || text.compare(m_lastText, Qt::CaseInsensitive) == 0)
        return;
    m_lastText = text;
    const int found = findText(text, Qt::MatchStartsWith);
    if (found < 0 || text.isEmpty())
        return;
    setCurrentIndex(found);
    lineEdit()->setText(itemText(found));
    lineEdit()->setSelection(static_cast<int>(text.size()), static_cast<int>(itemText(found).size() - text.size()));
}
