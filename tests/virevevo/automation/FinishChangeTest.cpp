#include "AutomationFixture.h"
#include "DeviceDatabaseCopy.h"

#include "virevevo/automation/AutomationMethods.h"
#include "virevevo/panel/PanelVirevevo.h"

#include <QTemporaryDir>

#include <map>

namespace {

using FinishChangeTest = AutomationTest;

// MERIN-11's finishes 9431 and 9432 have the 36 areas of button group 243; in a copy of
// the sample its glass finish 7001 gets the six of button group 10. A host that changes the
// finish keeps every text on a button the new finish still has, through a save and a reopen.
TEST_F(FinishChangeTest, TextsStayOnTheButtonsTheNewFinishHas)
{
    DeviceDatabaseCopy database;
    database.change("UPDATE BezelFinishes SET ButtonGroupId = 10, NumButtons = 6 WHERE BezelFinishId = 7001");
    RegistryKey::create(RegistryHive::LocalMachine, RegistryPaths::DeviceDatabase)
        .setValue(QStringLiteral("TalvorinDBPath"), database.folder());
    struct Case
    {
        const char *name;
        int from;
        int to;
        std::map<int, QString> typedBefore;
        std::map<int, QString> typedAfter;
        int buttons;
        std::map<int, QString> kept;
    };
    const Case cases[] = {
        {"same group", 9431, 9432, {{20, "TWENTY"}, {36, "LAST"}}, {}, 36, {{20, "TWENTY"}, {36, "LAST"}}},
        {"more areas", 7001, 9431, {{2, "TWO"}, {5, "FIVE"}}, {{20, "TWENTY"}, {36, "LAST"}}, 36,
         {{2, "TWO"}, {5, "FIVE"}, {20, "TWENTY"}, {36, "LAST"}}},
        {"fewer areas", 9431, 7001, {{3, "THREE"}, {30, "THIRTY"}}, {}, 6, {{3, "THREE"}}},
    };
    serve(true); // a host's save asks for no order information
    // The layout template the save starts from sits beside the program.
    doc->m_strProgramFolder = programDir() + QLatin1Char('/');
    CAutomationMethods &m = server->Methods();
    QTemporaryDir folder;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(m.ProjectNew(QStringLiteral("MERIN-11 Touch")));
        ASSERT_TRUE(m.SetBezelInlayWithID(c.from));
        for (const auto &[area, text] : c.typedBefore)
            m.SetAreaText(area, text, QString(), 1, false, 0, 0);
        ASSERT_TRUE(m.SetBezelInlayWithID(c.to));
        for (const auto &[area, text] : c.typedAfter)
            m.SetAreaText(area, text, QString(), 1, false, 0, 0);
        const QString path = folder.filePath(QStringLiteral("%1.egr").arg(QLatin1String(c.name)));
        ASSERT_TRUE(m.SaveProject(path)) << messages.texts().join(QLatin1Char('\n')).toStdString();

        ASSERT_TRUE(m.ProjectOpen(path));
        ASSERT_EQ(doc->m_PanelInfo.NumButtons, c.buttons);
        for (int i = 1; i <= c.buttons; ++i) {
            const CAreaVirevevo &area = *doc->m_pPanel->Area(i);
            EXPECT_EQ(area.PanelButtonNumber, i);
            EXPECT_NE(area.Rect.right, area.Rect.left) << "area " << i << " has its place";
            const auto kept = c.kept.find(i);
            EXPECT_EQ(m.GetAreaText(i, 1), kept == c.kept.end() ? QString() : kept->second) << "area " << i;
        }
    }
}

} // namespace
