/*
 * Builds the drag cursor by drawing it, and a small dialog holding one line of text to edit. Enter
 * in the edit accepts the dialog, after which Text() gives the new text.
 */
#include "ostrel/LibraryResources.h"

#include <QBitmap>
#include <QCursor>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPainter>
#include <QVBoxLayout>

namespace {

constexpr int kCursorSize = 32;
// The dialog's 72 x 12 dialog units, in the average character's quarters and eighths.
constexpr int kDialogWidthUnits = 72;
constexpr int kDialogHeightUnits = 12;

// The drag cursor's shape: an arrow with a small row box below its tip.
void drawDragShape(QPainter &painter)
{
    const QPolygon arrow({QPoint(0, 0), QPoint(0, 16), QPoint(4, 12), QPoint(7, 19), QPoint(9, 18), QPoint(6, 11),
                          QPoint(11, 11)});
    painter.drawPolygon(arrow);
    painter.drawRect(QRect(8, 20, 16, 8));
}

} // namespace

QCursor ZqDragCursor()
{
    QBitmap shape(kCursorSize, kCursorSize);
    shape.fill(Qt::color0);
    QBitmap mask(kCursorSize, kCursorSize);
    mask.fill(Qt::color0);
    {
        // The mask's pen is 3 wide and the shape's is thinner, so a white rim surrounds the black
        // outline and keeps it visible on dark ground. Each painter ends with its block, before
        // the cursor uses the bitmaps.
        QPainter painter(&mask);
        painter.setPen(QPen(Qt::color1, 3));
        painter.setBrush(Qt::color1);
        drawDragShape(painter);
    }
    {
        QPainter painter(&shape);
        painter.setPen(Qt::color1);
        painter.setBrush(Qt::color0);
        drawDragShape(painter);
    }
    return QCursor(shape, mask, 0, 0);
}

CModifyDlg::CModifyDlg(const QString &text, QWidget *parent) : QDialog(parent), m_edit(new QLineEdit(text, this))
{
    setWindowTitle(QStringLiteral("Modify"));
    m_edit->setObjectName(QString::number(kEditId));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_edit);
    connect(m_edit, &QLineEdit::returnPressed, this, &QDialog::accept);
    const QFontMetrics metrics(font());
    // An average character 6 wide and 16 high gives 72 * 6 / 4 = 108 by 12 * 16 / 8 = 24 pixels.
    resize(kDialogWidthUnits * metrics.averageCharWidth() / 4, kDialogHeightUnits * metrics.height() / 8);
}

CModifyDlg::~CModifyDlg() = default;

QString CModifyDlg::Text() const
{
    return m_edit->text();
}
