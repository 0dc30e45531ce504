/*
 * Runs Qt's modal print dialogs on a printer the caller keeps, so what the user picks stays in
 * that printer after the dialog has gone.
 */
#include "virevevo/output/PrinterDialogs.h"

#include <QDialogButtonBox>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>

std::unique_ptr<QPrintDialog> QtPrinterDialogs::MakePrintSetupDialog(QPrinter &printer)
{
    auto dialog = std::make_unique<QPrintDialog>(&printer);
    dialog->setWindowTitle(QObject::tr("Print Setup"));
    dialog->setOption(QAbstractPrintDialog::PrintToFile, false);
    dialog->setOption(QAbstractPrintDialog::PrintPageRange, false);
    // The print dialog gives no access to its button box, so it is searched for among the child
    // widgets; a dialog without an Ok button keeps its texts.
    for (auto *buttons : dialog->findChildren<QDialogButtonBox *>()) {
        if (QPushButton *ok = buttons->button(QDialogButtonBox::Ok))
            ok->setText(QObject::tr("OK"));
    }
    return dialog;
}

bool QtPrinterDialogs::PrintSetup(QPrinter &printer)
{
    return MakePrintSetupDialog(printer)->exec() == QDialog::Accepted;
}

bool QtPrinterDialogs::PrintDialog(QPrinter &printer)
{
    QPrintDialog dialog(&printer);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
    return dialog.exec() == QDialog::Accepted;
}

void QtPrinterDialogs::Preview(QPrinter &printer, const std::function<void(QPrinter &)> &paint)
{
    QPrintPreviewDialog dialog(&printer);
    // The preview may ask for its pages several times; holding `paint` by reference works because
    // exec() returns only when the dialog closes.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, [&paint](QPrinter *p) { paint(*p); });
    dialog.exec();
}
