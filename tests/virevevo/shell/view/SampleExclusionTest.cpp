#include "../AppFixture.h"
#include "../WindowCapture.h"

#include "virevevo/panel/PanelVirevevo.h"
#include "virevevo/shell/frame/MainFrame.h"
#include "virevevo/shell/view/VirevevoView.h"

#include <QLabel>

namespace {

// The warning about blank buttons tells the dealer to right click on a button and choose
// "Exclude button from order": on the sample's models that order their buttons one by
// one, a clicked cap leaves the order that way.
class SampleExclusion : public AppTest, public ::testing::WithParamInterface<const char *>
{
};

TEST_P(SampleExclusion, AClickedCapIsExcludedFromTheOrder)
{
    ASSERT_TRUE(startShown(QString::fromLatin1(GetParam()))) << shownTexts().join('|').toStdString();
    CVirevevoDoc &doc = *app.GetActiveDocument();
    ASSERT_TRUE(doc.m_pPanel);
    CVirevevoView &view = app.GetMainFrame()->GetActiveView();

    const CAreaVirevevo &cap = *doc.m_pPanel->Area(1);
    clickAreaCentre(view, *doc.m_pPanel, 1);
    ASSERT_EQ(doc.m_nSelectedArea, 1);

    CCommandTable &commands = view.Input().Commands();
    commands.UpdateAction(CViewInput::ExcludeButtonFromOrderCommand);
    EXPECT_TRUE(commands.Action(CViewInput::ExcludeButtonFromOrderCommand)->isEnabled());
    commands.Run(CViewInput::ExcludeButtonFromOrderCommand);
    EXPECT_EQ(cap.IsHidden, 1);
    EXPECT_TRUE(doc.IsModified());
}

INSTANTIATE_TEST_SUITE_P(Sample, SampleExclusion,
                         ::testing::Values("KORVAN-1 Touch", "BEXOL-2 Keypad", "RADOVA-1 Wall", "TOBRIN-1 Remote",
                                           "DORNIX-8 Wall Box"),
                         [](const auto &param) {
                             std::string name = QString::fromLatin1(param.param).section(QLatin1Char(' '), 0, 0)
                                                    .remove(QLatin1Char('-'))
                                                    .toStdString();
                             return name;
                         });

// Before a save the blank-buttons warning keeps its count everywhere, but advises
// excluding a button only where the panel can; a panel without buttons has nothing
// excluded to warn of.
TEST_F(AppTest, TheBlankButtonsWarningAdvisesOnlyWhatThePanelOffers)
{
    struct Case
    {
        const char *model;
        bool warned;
        bool advised;
    };
    const Case cases[] = {
        {"BEXOL-2 Keypad", true, true},
        {"DORNIX-1 Wall Box", true, false},
        {"PELLAN-1 Two Page", true, false},
        {"JARVEL-1 Module", false, false},
    };
    QString warning;
    bool advised = false;
    prompts.user = [&](QDialog &shown) {
        warning = shown.findChild<QLabel *>(QStringLiteral("warning"))->text();
        advised = shown.findChild<QLabel *>(QStringLiteral("howTo"))->isVisibleTo(&shown);
        shown.accept();
    };
    dialog.model = QString::fromLatin1(cases[0].model);
    ASSERT_TRUE(start());
    CVirevevoDoc &doc = *app.GetActiveDocument();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.model);
        dialog.model = QString::fromLatin1(c.model);
        doc.SetModifiedFlag(false);
        app.OnFileNew();
        ASSERT_TRUE(doc.m_pPanel);
        ASSERT_EQ(doc.m_PanelInfo.PanelName, QString::fromLatin1(c.model).section(QLatin1Char(' '), 0, 0));
        warning.clear();
        advised = false;
        doc.m_pPanel->GetOrderWarnings();
        if (!c.warned) {
            EXPECT_TRUE(warning.isEmpty()) << warning.toStdString();
            continue;
        }
        EXPECT_TRUE(warning.contains(QStringLiteral("buttons in your order are either blank or spacers")))
            << warning.toStdString();
        EXPECT_EQ(warning.contains(QStringLiteral("excluded")), c.advised) << warning.toStdString();
        EXPECT_EQ(advised, c.advised);
    }
}

} // namespace
