#include "DialogFixture.h"

#include "platform/Registry.h"
#include "virevevo/shell/dialogs/ExcludeWarningDlg.h"

#include <QCheckBox>
#include <QLabel>

namespace {

TEST(ExcludeWarningDlg, TheSwitchKeepsTheWarningAway)
{
    // Nothing stored: the warning shows, its switch on.
    RegistryKey::create(RegistryHive::LocalMachine,
                        QStringLiteral("SOFTWARE\\Talvorin Electronics inc.\\Talvorin Dovizero\\ViewMenu"))
        .removeValue(QStringLiteral("ShowExcludeWarning"));
    ScriptedDialogRunner runner;
    QString shown;
    runner.user = [&](QDialog &dialog) {
        shown = dialog.findChild<QLabel *>(QStringLiteral("warning"))->text();
        auto *again = dialog.findChild<QCheckBox *>(QStringLiteral("showAgain"));
        EXPECT_TRUE(again->isChecked());
        again->click();
        dialog.accept();
    };
    const QString warning = QStringLiteral("WARNING: 3 buttons in your order are either blank or spacers.");
    RunExcludeWarning(warning, nullptr, runner);
    EXPECT_EQ(shown, warning);
    EXPECT_FALSE(GetShowExcludeWarning());

    RunExcludeWarning(warning, nullptr, runner);
    EXPECT_EQ(runner.runs, 1);
}

TEST(ExcludeWarningDlg, ClosingWithoutOkStoresNothing)
{
    SetShowExcludeWarning(true);
    CExcludeWarningDlg dialog;
    dialog.findChild<QCheckBox *>(QStringLiteral("showAgain"))->setChecked(false);
    dialog.reject();
    EXPECT_TRUE(GetShowExcludeWarning());
}

} // namespace
