/*
 * Keeps a tick and a record index on each list line, so that a dialog can leave records out and
 * still find the right one from a row. The methods taking a row need one from 0 to count() - 1.
 */
#include "restivo/dialogs/ProductCheckList.h"

#include <QPlainTextEdit>

CProductCheckList::CProductCheckList(QWidget *parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
}

void CProductCheckList::AddLine(const QString &text, int index, bool ticked)
{
    // Passing the list as parent appends the line and gives the list ownership.
    auto *line = new QListWidgetItem(text, this);
    line->setFlags(line->flags() | Qt::ItemIsUserCheckable);
    line->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
    line->setData(Qt::UserRole, index);
}

bool CProductCheckList::IsTicked(int row) const
{
    return item(row)->checkState() == Qt::Checked;
}

void CProductCheckList::SetTicked(int row, bool ticked)
{
    item(row)->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
}

int CProductCheckList::IndexAt(int row) const
{
    return item(row)->data(Qt::UserRole).toInt();
}

int CProductCheckList::SelectedIndex() const
{
    const QList<QListWidgetItem *> selected = selectedItems();
    return selected.isEmpty() ? -1 : selected.first()->data(Qt::UserRole).toInt();
}

QPlainTextEdit *NewDetailsBox(QWidget *parent)
{
    auto *box = new QPlainTextEdit(parent);
    box->setObjectName(QStringLiteral("details"));
    box->setReadOnly(true);
    box->setLineWrapMode(QPlainTextEdit::NoWrap);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const qreal margins = 2 * (box->frameWidth() + box->document()->documentMargin());
    // With line spacing 16, frame 1 and document margin 4, this is 48 + 10 + 2 = 60 pixels.
    box->setFixedHeight(static_cast<int>(3 * box->fontMetrics().lineSpacing() + margins) + 2);
    return box;
}
