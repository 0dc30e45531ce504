/*
 * Gives a list three in-place cell editors, a line edit, a combo box and a drop-down list, which
 * sit on the list's viewport and keep the cell's row, column and starting text in an EditorInfo.
 * They do not write the cell themselves but call back into the list. In the two text editors Tab
 * goes to NextColEdit, Enter to EndColEdit(1) and Escape to EndColEdit(0); in the drop-down a
 * mouse release with an entry selected goes to EndColEdit(1). A delegate paints the drop-down's
 * entries and takes their bitmaps from the same EditorInfo.
 */
#include "ostrel/CellEditors.h"

#include "ostrel/Bitmaps.h"
#include "ostrel/SubListCtrl.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyledItemDelegate>

namespace {

// Draws the drop-down's entries: white or highlighted, a bitmap before the text.
class DropDownDelegate : public QStyledItemDelegate
{
public:
    explicit DropDownDelegate(CColDropDown *list) : QStyledItemDelegate(list), m_list(list) {}

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const EditorInfo &info = m_list->Info();
        const bool selected = option.state & QStyle::State_Selected;
        const QColor fill = selected ? option.palette.color(QPalette::Highlight) : QColor(Qt::white);
        const QRect item = option.rect;
        painter->fillRect(item, fill);
        const int entry = index.row();
        // Entry 0 never gets a bitmap. The indexes count from 1, and 0 or less means none, so 3
        // picks the third bitmap; if the list holds two, min() stops the step at end() and nothing
        // is drawn.
        if (info.bitmaps && entry >= 1 && entry < info.bitmapIndexes.size() && info.bitmapIndexes[entry] >= 1) {
            auto bitmap = std::next(info.bitmaps->begin(), std::min<qsizetype>(info.bitmapIndexes[entry] - 1,
                                                                             qsizetype(info.bitmaps->size())));
            if (bitmap != info.bitmaps->end())
                if (auto *object = dynamic_cast<CZqBitmapObj *>(*bitmap)) {
                    const QPoint at(item.left() + 2, item.top() + 4);
                    ZqDrawBmp(painter, &object->GetBitmap(), &CZqBitmapObj::m_BmpPalette, &at, nullptr, nullptr);
                }
        }
        painter->save();
        painter->setClipRect(item);
        painter->setPen(selected ? Qt::white : Qt::black);
        // The text is indented whenever the list has bitmaps, even for an entry without one, so
        // that all entries line up.
        const int x = item.left() + (info.bitmaps ? 17 : 2);
        painter->drawText(QRect(x, item.top() + 1, item.right() - x, item.height() - 1),
                          Qt::AlignLeft | Qt::AlignTop, index.data().toString());
        painter->restore();
    }

private:
    CColDropDown *m_list;
};

int replacementOf(const CObList *substitutes, int character)
{
    if (!substitutes)
        return character;
    // The first matching pair wins; a character without a pair, or without any list, comes back
    // unchanged, which the caller takes as "no substitution".
    for (const CObject *object : *substitutes)
        if (const auto *substitute = dynamic_cast<const CSubstituteChar *>(object))
            if (substitute->m_character == character)
                return substitute->m_replacement;
    return character;
}

// Tab, Enter and Escape of an editor, told to its list.
bool ForwardEditingKey(const EditorInfo &info, int key)
{
    switch (key) {
    case Qt::Key_Tab:
        info.list->NextColEdit(info.row, info.column);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        info.list->EndColEdit(1);
        return true;
    case Qt::Key_Escape:
        info.list->EndColEdit(0);
        return true;
    default:
        return false;
    }
}

} // namespace

CColumnEdit::CColumnEdit(CSubListCtrl *list, int row, int column, const QString &text, int maxLength,
                         CObList *substitutes)
    : QLineEdit(list->viewport()), m_info{list, text, {}, substitutes, nullptr, row, column, maxLength}
{
    setText(text);
    // With everything selected, the first typed character replaces the old text, even in a cell
    // already at its maximum length.
    selectAll();
}

CColumnEdit::~CColumnEdit() = default;

bool CColumnEdit::event(QEvent *event)
{
    // Tab would move the focus before the key reached the edit.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Tab) {
        keyPressEvent(static_cast<QKeyEvent *>(event));
        return true;
    }
    return QLineEdit::event(event);
}

void CColumnEdit::keyPressEvent(QKeyEvent *event)
{
    const QString typed = event->text();
    if (typed.size() == 1 && typed[0].isPrint()) {
        const int replacement = replacementOf(m_info.substitutes, typed[0].unicode());
        if (replacement != typed[0].unicode()) {
            // The replacement goes through this method again as a key press with key code 0, so it
            // cannot be taken for Tab, Enter or Escape but still has to pass the length check.
            QKeyEvent substituted(QEvent::KeyPress, 0, event->modifiers(), QString(QChar(replacement)));
            keyPressEvent(&substituted);
            return;
        }
    }
    if (ForwardEditingKey(m_info, event->key()))
        return;
    // Typing, Backspace too, stops at the maximum; the Delete key is no character.
    const bool character = !typed.isEmpty() && (typed[0].isPrint() || event->key() == Qt::Key_Backspace);
    // Selected text does not count, as the typing replaces it: with a maximum of 5, "hello" with
    // two characters selected counts as 3 and takes a key, while without a selection it is full.
    if (character && m_info.maxLength > 0 && text().size() - selectedText().size() >= m_info.maxLength)
        return;
    QLineEdit::keyPressEvent(event);
}

CColComboBox::CColComboBox(CSubListCtrl *list, int row, int column, const QString &text, int maxLength,
                           CObList *substitutes)
    : CAutoComboBox(list->viewport()), m_info{list, text, {}, substitutes, nullptr, row, column, maxLength}
{
    // Setting the text from code does not emit textEdited, so the auto-completion does not start
    // on the cell's own text.
    setEditText(text);
    lineEdit()->installEventFilter(this);
    installEventFilter(this);
}

CColComboBox::~CColComboBox() = default;

bool CColComboBox::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
        return CAutoComboBox::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);
    // The editing keys are tested before the length, or a full cell could not be left with Tab,
    // Enter or Escape.
    if (event->type() == QEvent::KeyPress && ForwardEditingKey(m_info, key->key()))
        return true;
    if (event->type() == QEvent::KeyPress && m_info.maxLength > 0 && currentText().size() >= m_info.maxLength)
        return true;
    return CAutoComboBox::eventFilter(watched, event);
}

CColDropDown::CColDropDown(CSubListCtrl *list, int row, int column, const QString &text)
    : QListWidget(list->viewport()), m_info{list, text, {}, nullptr, nullptr, row, column, -1}
{
    // A view does not own its delegate; this one is deleted as a child of the list.
    setItemDelegate(new DropDownDelegate(this));
}

CColDropDown::~CColDropDown() = default;

void CColDropDown::mouseReleaseEvent(QMouseEvent *event)
{
    // The base class finishes the click first, so the row and selection tested next are current. A
    // release that leaves nothing selected keeps the editor open.
    QListWidget::mouseReleaseEvent(event);
    if (currentRow() >= 0 && !selectedItems().isEmpty())
        m_info.list->EndColEdit(1);
}
