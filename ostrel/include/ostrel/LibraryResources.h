#pragma once

#include "ostrel/OstrelExport.h"

#include <QDialog>

class QCursor;
class QLineEdit;

// The library's resources that are not strings.

// Cursor 125: the 32 x 32 monochrome cursor shown while a list row is dragged.
OSTREL_EXPORT QCursor ZqDragCursor();

// Bitmaps 130 and 131: the corner grip, a lower-right triangle with a 3-D edge, raised and
// sunken, 20 x 20 pixels in 16 colours. Offered to hosts (`CZqBitmapObj`, `ZqCreateBmp`
// with the default resource folder); the library itself does not load them.
constexpr unsigned kCornerGripRaisedBitmap = 130;
constexpr unsigned kCornerGripSunkenBitmap = 131;

// Dialog 130, "Modify": one bordered edit (object name "1000") that scrolls its text
// sideways, Enter accepting, for hosts that ask for one short text.
class OSTREL_EXPORT CModifyDlg : public QDialog
{
    Q_OBJECT

public:
    static constexpr int kEditId = 1000;

    explicit CModifyDlg(const QString &text = QString(), QWidget *parent = nullptr);
    ~CModifyDlg() override;

    QString Text() const;
    QLineEdit *Edit() const { return m_edit; }

private:
    QLineEdit *m_edit;
};
