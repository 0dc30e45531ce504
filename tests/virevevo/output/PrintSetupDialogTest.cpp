#include "PrintQueues.h"

#include "virevevo/output/PrinterDialogs.h"

#include <QDialogButtonBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

namespace {

// Print Setup chooses the printer and prints nothing: none of the buttons it shows says
// "Print"; the one that keeps the choice says OK.
TEST(PrintSetupDialogTest, ItsButtonKeepsTheChoiceAndPrintsNothing)
{
    const PrintQueues queues({QStringLiteral("Office=300")});
    QPrinter printer(QPrinter::HighResolution);
    const std::unique_ptr<QPrintDialog> dialog = QtPrinterDialogs::MakePrintSetupDialog(printer);
    dialog->show();
    QStringList shown;
    for (const QDialogButtonBox *box : dialog->findChildren<QDialogButtonBox *>()) {
        for (const QAbstractButton *button : box->buttons()) {
            if (button->isVisibleTo(dialog.get()))
                shown << button->text().remove(QLatin1Char('&'));
        }
    }
    dialog->hide();
    EXPECT_TRUE(shown.contains(QStringLiteral("OK"))) << shown.join('|').toStdString();
    EXPECT_FALSE(shown.contains(QStringLiteral("Print"))) << shown.join('|').toStdString();
}

} // namespace
