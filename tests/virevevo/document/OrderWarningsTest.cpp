/*
 * Checks that the panel's warning about buttons in an order reaches the dialog set on the
 * document, and that a registry value turns it off. The dialog here only records the texts it is
 * given.
 */
#include "DocumentFixture.h"

#include "virevevo/document/ExcludeWarningDialog.h"

namespace {

class RecordingWarningDialog : public IExcludeWarningDialog
{
public:
    void exec(const QString &warning) override { shown << warning; }

    QStringList shown;
};

class OrderWarningsTest : public DocumentTest
{
protected:
    OrderWarningsTest()
    {
        open();
        doc->SetExcludeWarningDialog(&dialog);
        makePanel({1, 2, 3});
        for (int i = 1; i <= 3; ++i) {
            CAreaVirevevo &a = *doc->m_pPanel->Area(i);
            a.IsButton = 1;
            a.IsVisible = 1;
        }
        // Three visible buttons and one text leave two without any, the 2 in the expected warning.
        doc->m_pPanel->Area(1)->TextLine1 = QStringLiteral("LOBBY");
    }

    RecordingWarningDialog dialog;
};

TEST_F(OrderWarningsTest, TheWarningIsShownUntilTheUserSwitchesItOff)
{
    ASSERT_TRUE(doc->GetShowExcludeWarning()) << "on while nothing is stored";
    doc->m_pPanel->GetOrderWarnings();
    ASSERT_EQ(dialog.shown.size(), 1);
    EXPECT_TRUE(dialog.shown[0].startsWith(QStringLiteral("WARNING: 2 buttons in your order")));

    RegistryKey::create(RegistryHive::LocalMachine, RegistryPaths::ViewMenu)
        .setValue(QStringLiteral("ShowExcludeWarning"), 0u);
    // The same document sees the stored 0 at once, so the setting is not fixed when the document
    // opens.
    EXPECT_FALSE(doc->GetShowExcludeWarning());
    doc->m_pPanel->GetOrderWarnings();
    EXPECT_EQ(dialog.shown.size(), 1);
}

} // namespace
