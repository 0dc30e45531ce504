#pragma once

#include <QByteArray>
#include <QDialog>
#include <QString>

class IPrinterDialogs;
class QPrinter;

// The Order Shipping Label window, behind an interface that tests script.
class IShippingLabelDialog
{
public:
    virtual ~IShippingLabelDialog() = default;

    // Shows the label (an enhanced metafile) until the user chooses Save (true) or
    // Cancel (false); the user may print it from there as often as wanted.
    virtual bool showLabel(const QByteArray &label) = 0;
    // The ".emf" file to save the label in, starting with `suggestedName`; empty when
    // cancelled.
    virtual QString promptSavePath(const QString &suggestedName) = 0;
};

// Prints the label 4 x 2 inches at the top left of the printable area, as a job named
// "Shipping Label". False when the job could not be started or failed.
bool PrintShippingLabel(QPrinter &printer, const QByteArray &label);

// The label on a dark frame, with Save, Print and Cancel.
class COrderShippingLabelDialog : public QDialog, public IShippingLabelDialog
{
    Q_OBJECT

public:
    // Prints on `printer`, the application's, after the print dialog.
    COrderShippingLabelDialog(QPrinter &printer, IPrinterDialogs &dialogs, QWidget *parent = nullptr);

    bool showLabel(const QByteArray &label) override;
    // The label the window shows and prints.
    void SetLabel(const QByteArray &label);
    QString promptSavePath(const QString &suggestedName) override;

    // Where the label stands in a client area of that size, in pixels at `dpi`: centred
    // across, 0.29 inch above the middle.
    static QRectF LabelRect(const QSizeF &client, qreal dpiX, qreal dpiY);

private:
    void OnPrint();

    QPrinter &m_printer;
    IPrinterDialogs &m_dialogs;
    class Preview;
    Preview *m_preview;
    QByteArray m_label;
};
