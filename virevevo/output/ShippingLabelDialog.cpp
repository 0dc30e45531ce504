/*
 * Shows the shipping label, prints it and asks where to save it. The dialog keeps the label's
 * bytes for printing, while its preview widget keeps a picture parsed from the same bytes, so both
 * are set together. Printing goes through the print dialog first and leaves the window open;
 * writing the file is left to the caller.
 */
#include "virevevo/output/ShippingLabelDialog.h"

#include "platform/pictures/Picture.h"
#include "virevevo/output/PrinterDialogs.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QMessageBox>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The label's size serves both the print and the preview, so the two keep the same proportions.
constexpr qreal kLabelWidthInches = 4.0;
constexpr qreal kLabelHeightInches = 2.0;
constexpr qreal kAboveMiddleInches = 0.29;
constexpr qreal kFrameInches = 0.25;

} // namespace

bool PrintShippingLabel(QPrinter &printer, const QByteArray &label)
{
    printer.setDocName(QStringLiteral("Shipping Label"));
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    // One resolution serves both directions: at 600 DPI the label covers 2400 by 1200 device
    // pixels.
    const qreal dpi = printer.resolution();
    Picture::fromEmf(label).draw(painter, QRectF(0, 0, kLabelWidthInches * dpi, kLabelHeightInches * dpi));
    // The job is finished by end(), so the printer's state is asked only after it.
    return painter.end() && printer.printerState() != QPrinter::Error && printer.printerState() != QPrinter::Aborted;
}

// Paints the label centred on its dark frame.
class COrderShippingLabelDialog::Preview : public QWidget
{
public:
    using QWidget::QWidget;

    void setLabel(const QByteArray &label)
    {
        m_label = Picture::fromEmf(label);
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        const QRectF label = LabelRect(size(), logicalDpiX(), logicalDpiY());
        // The frame is a quarter inch on each side, 24 pixels at 96 DPI.
        const QMarginsF frame(kFrameInches * logicalDpiX(), kFrameInches * logicalDpiY(), kFrameInches * logicalDpiX(),
                              kFrameInches * logicalDpiY());
        // The dark rectangle is filled whole, then the white label covers its middle; the picture
        // comes last, on top of both.
        painter.fillRect(label + frame, QColor(83, 83, 83));
        painter.fillRect(label, Qt::white);
        m_label.draw(painter, label);
    }

private:
    Picture m_label;
};

COrderShippingLabelDialog::COrderShippingLabelDialog(QPrinter &printer, IPrinterDialogs &dialogs, QWidget *parent)
    : QDialog(parent)
    , m_printer(printer)
    , m_dialogs(dialogs)
    , m_preview(new Preview(this))
{
    setWindowTitle(tr("Order Shipping Label"));
    m_preview->setMinimumSize(560, 300);
    auto *line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    auto *buttons = new QDialogButtonBox(this);
    QPushButton *save = buttons->addButton(tr("Save"), QDialogButtonBox::AcceptRole);
    // An action button neither accepts nor rejects the dialog, so the window stays open after
    // printing.
    QPushButton *print = buttons->addButton(tr("Print"), QDialogButtonBox::ActionRole);
    buttons->addButton(QDialogButtonBox::Cancel);
    save->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(print, &QPushButton::clicked, this, &COrderShippingLabelDialog::OnPrint);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_preview, 1);
    layout->addWidget(line);
    layout->addWidget(buttons);
}

bool COrderShippingLabelDialog::showLabel(const QByteArray &label)
{
    SetLabel(label);
    return QDialog::exec() == QDialog::Accepted;
}

void COrderShippingLabelDialog::SetLabel(const QByteArray &label)
{
    // The bytes are kept beside the preview's picture because OnPrint hands them to
    // PrintShippingLabel.
    m_label = label;
    m_preview->setLabel(label);
}

QString COrderShippingLabelDialog::promptSavePath(const QString &suggestedName)
{
    QString path = QFileDialog::getSaveFileName(this, tr("Save Shipping Label"), suggestedName,
                                                tr("EMF Files (*.emf);;All Files (*)"));
    // Only a name without a suffix gets one: "label" becomes "label.emf", "label.txt" stays.
    if (!path.isEmpty() && QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".emf");
    return path;
}

QRectF COrderShippingLabelDialog::LabelRect(const QSizeF &client, qreal dpiX, qreal dpiY)
{
    // In a client of 560 by 300 at 96 DPI the label is 384 by 192, so its left is (560 - 384) / 2
    // = 88 and its top 54 - 27.84 = 26.16. The frame then starts at 64 across and 2.16 down, still
    // inside the preview's minimum size.
    const QSizeF label(kLabelWidthInches * dpiX, kLabelHeightInches * dpiY);
    return QRectF(QPointF((client.width() - label.width()) / 2,
                          (client.height() - label.height()) / 2 - kAboveMiddleInches * dpiY),
                  label);
}

void COrderShippingLabelDialog::OnPrint()
{
    // Cancelling the print dialog is no failure, so nothing is reported.
    if (!m_dialogs.PrintDialog(m_printer))
        return;
    if (!PrintShippingLabel(m_printer, m_label))
        QMessageBox::warning(this, tr("Dovizero"), tr("The shipping label could not be printed."));
}
