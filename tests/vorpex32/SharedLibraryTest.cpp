// The library as a host links it: by name, through its header only.
#include "TestEnvironment.h"

#include "platform/Registry.h"
#include "vorpex32/Vorpex32.h"

#include <QFile>
#include <QTemporaryDir>

#include <string>
#include <vector>

namespace {

// Uses the library as a host would, through its exported functions alone and without the fixture's
// reset. The tests that need a panel follow one path: put the sample's folder in the registry,
// load, choose a panel, then ask. State stays in the library from one test to the next, so this
// first test relies on no earlier load in the same process. The final test needs no database and
// measures a file it writes itself.
TEST(Vorpex32Library, AHostThatLoadsNoDatabaseFindsNothingCurrent)
{
    char name[200] = "#";
    EXPECT_EQ(pnlGetCurrentPanelType(name, 199), 0);
    EXPECT_STREQ(name, "");
    EXPECT_EQ(pnlGetCurrentDisplayType(), -3);
}

// The load finds its folder through this registry value, so the call belongs before
// pnlGetLoadPanels. It also has to come after the TemporaryRegistry is created, or the value would
// not go into the test's own registry.
void useNewFormatSample()
{
    RegistryKey::create(RegistryHive::LocalMachine, QStringLiteral("SOFTWARE\\Talvorin Electronics Inc.\\Talvorin Database"))
        .setValue(QStringLiteral("TalvorinDBPath"), sampleDir() + QStringLiteral("/PanelDefinitions/New"));
}

TEST(Vorpex32Library, AHostCanLoadTheSampleAndChooseAPanel)
{
    TemporaryRegistry registry;
    useNewFormatSample();
    ASSERT_EQ(pnlGetLoadPanels(), 0);
    ASSERT_EQ(pnlSetCurrentPanelType("LORVEX-8"), 0);
    EXPECT_EQ(pnlGetCurrentDisplayType(), 3);
    char name[200] = "#";
    EXPECT_EQ(pnlGetCurrentPanelType(name, 199), 0);
    EXPECT_STREQ(name, "LORVEX-8");
}

TEST(Vorpex32Library, AHostCanAskAboutAPanelsJoins)
{
    TemporaryRegistry registry;
    useNewFormatSample();
    ASSERT_EQ(pnlGetLoadPanels(), 0);
    ASSERT_EQ(pnlSetCurrentPanelType("LORVEX-1"), 0);
    char name[200] = "";
    std::vector<std::string> digital;
    // A found text answers 1, and any other result ends the walk. The same buffer is reused, so
    // each text is copied into the vector before the next call overwrites it.
    for (int found = pnlGetFirstDigitalJoinDescription(name, 199); found == 1;
         found = pnlGetNextDigitalJoinDescription(name, 199))
        digital.emplace_back(name);
    EXPECT_EQ(digital, (std::vector<std::string>{"Power On", "Spare", "Power Off", "Menu"}));
    EXPECT_EQ(pnlGetJoinValue("Menu"), 3);
    // The reverse of the lookup above: "Menu" gives 3, and 3 gives "Menu".
    ASSERT_EQ(pnlGetJoinDescription(name, 199, 3, 0), 1);
    EXPECT_STREQ(name, "Menu");
    ASSERT_EQ(pnlGetFirstKeyboardJoin(name, 199, 0), 1);
    EXPECT_STREQ(name, "Key Enter");
    EXPECT_EQ(pnlGetKeyboardJoinValue("Key Enter", 0), 1001);
}

TEST(Vorpex32Library, AHostCanAskAboutAPanelsFontsPadsAndVideo)
{
    TemporaryRegistry registry;
    useNewFormatSample();
    ASSERT_EQ(pnlGetLoadPanels(), 0);
    ASSERT_EQ(pnlSetCurrentPanelType("LORVEX-1"), 0);
    char text[200] = "";
    ASSERT_EQ(pnlGetFirstFontName(text, 199), 1);
    EXPECT_STREQ(text, "arial");
    EXPECT_EQ(pnlGetObjectsHelpID(), 4120);
    ASSERT_EQ(pnlGetFirstPadType(text, 199), 1);
    EXPECT_STREQ(text, "Left Pad");
    ASSERT_EQ(pnlGetFirstResolution(text, 199, ""), 1);
    EXPECT_STREQ(text, "800x600");
    // This export takes no length, so it cannot refuse a long text, and the caller has to provide
    // enough room.
    ASSERT_EQ(pnlGetFirstMotherVideoInput(text), 1);
    EXPECT_STREQ(text, "Composite 1");
}

TEST(Vorpex32Library, AHostCanAskAboutAPanelsEmbeddedApplications)
{
    TemporaryRegistry registry;
    useNewFormatSample();
    ASSERT_EQ(pnlGetLoadPanels(), 0);
    ASSERT_EQ(pnlSetCurrentPanelType("LORVEX-1"), 0);
    std::vector<int> apps;
    // The end is marked by -19 and not by 0, because 0 is itself an entry of the list. The bound
    // of 10 stops the loop if the end mark never comes.
    for (int app = pnlGetFirstEmbedApp(); app != -19 && apps.size() < 10; app = pnlGetNextEmbedApp())
        apps.push_back(app);
    EXPECT_EQ(apps, (std::vector<int>{2, 26, 0}));
    EXPECT_EQ(pnlGetEmbeddedAppWidth(26), 800);
    char props[200] = "";
    ASSERT_EQ(pnlGetEmbeddedAppProps(2, props, 200, ""), 1);
    EXPECT_STREQ(props, "1;17");
    EXPECT_EQ(pnlGetPropValue(7, 1), 120);
    EXPECT_EQ(pnlGetPropSignal(101, ""), 1);
}

TEST(Vorpex32Library, AHostCanMeasureAnSRecordFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("list.s19"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // In the S3 record, 15 is a hexadecimal count of 21 bytes: 4 for the address 00001000, 1 for
    // the checksum and 16 of data. The line is cut short after one further byte, so the expected
    // size, 0x1000 + 0x10 = 4112, rests on the count and not on the data present.
    file.write("S0030000FC\nS3150000100000\nS9030000FC\n");
    // Closing flushes the buffered text to disk, which must happen before the library opens the
    // file by its path.
    file.close();
    EXPECT_EQ(pnlGetDisplayListSize(path.toUtf8().constData()), 0x1000 + 0x10);
}

} // namespace
