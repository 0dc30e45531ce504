/*
 * Follows the exclude warning from the document through the prompt and its dialog to the stored
 * switch. ShowExcludeWarning reaches the prompt set in SetUp, the scripted runner plays the user,
 * and GetShowExcludeWarning tells what came of it. The switch lives in the registry, outside the
 * fixture, so SetUp removes it to keep one test's answer from reaching the next.
 */
#include "DialogFixture.h"

#include "platform/Registry.h"
#include "virevevo/document/RegistryPaths.h"
#include "virevevo/shell/dialogs/ExcludeWarningDlg.h"

#include <QCheckBox>
#include <QLabel>

namespace {

class ExcludeWarningDlgTest : public DialogFixture
{
protected:
    // Nothing stored: the warning is on.
    void SetUp() override
    {
        RegistryKey::create(RegistryHive::LocalMachine, RegistryPaths::ViewMenu)
            .removeValue(QStringLiteral("ShowExcludeWarning"));
        doc.SetExcludeWarningDialog(&prompt);
    }

    ScriptedDialogRunner runner;
    // Declared after the runner it is built from, since members are initialised in order of
    // declaration.
    CExcludeWarningPrompt prompt{doc, runner};
};

TEST_F(ExcludeWarningDlgTest, OkStoresTheSwitch)
{
    QString shown;
    bool startedOn = false;
    runner.user = [&](QDialog &dialog) {
        shown = dialog.findChild<QLabel *>(QStringLiteral("warning"))->text();
        auto *again = dialog.findChild<QCheckBox *>(QStringLiteral("showAgain"));
        startedOn = again->isChecked();
        // A click toggles the box, so it ends up off only because it started on, which startedOn
        // confirms.
        again->click();
        dialog.accept();
    };
    const QString warning = QStringLiteral("WARNING: 3 buttons in your order are either blank or spacers.");
    doc.ShowExcludeWarning(warning);
    EXPECT_EQ(runner.runs, 1);
    EXPECT_EQ(shown, warning);
    EXPECT_TRUE(startedOn);
    EXPECT_FALSE(doc.GetShowExcludeWarning());
}

TEST_F(ExcludeWarningDlgTest, ClosingWithoutOkStoresNothing)
{
    runner.user = [](QDialog &dialog) {
        dialog.findChild<QCheckBox *>(QStringLiteral("showAgain"))->setChecked(false);
        dialog.reject();
    };
    doc.ShowExcludeWarning(QStringLiteral("WARNING:  All buttons in your order are excluded."));
    EXPECT_EQ(runner.runs, 1);
    EXPECT_TRUE(doc.GetShowExcludeWarning());
    // The getter would also answer true for a switch stored as on, so the registry value itself is
    // looked for.
    EXPECT_FALSE(RegistryKey::open(RegistryHive::LocalMachine, RegistryPaths::ViewMenu)
                     .dwordValue(QStringLiteral("ShowExcludeWarning")));
}

} // namespace
