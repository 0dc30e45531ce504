// The library as a host links it: by name, through its header only.
#include "TestEnvironment.h"

#include "platform/Registry.h"
#include "vorpex32/Vorpex32.h"

namespace {

TEST(Vorpex32Library, AHostThatLoadsNoDatabaseFindsNothingCurrent)
{
    char name[200] = "#";
    EXPECT_EQ(pnlGetCurrentPanelType(name, 199), 0);
    EXPECT_STREQ(name, "");
    EXPECT_EQ(pnlGetCurrentDisplayType(), -3);
}

TEST(Vorpex32Library, AHostCanLoadTheSampleAndChooseAPanel)
{
    TemporaryRegistry registry;
    RegistryKey::create(RegistryHive::LocalMachine, QStringLiteral("SOFTWARE\\Talvorin Electronics Inc.\\Talvorin Database"))
        .setValue(QStringLiteral("TalvorinDBPath"), sampleDir() + QStringLiteral("/PanelDefinitions/New"));
    ASSERT_EQ(pnlGetLoadPanels(), 0);
    ASSERT_EQ(pnlSetCurrentPanelType("LORVEX-8"), 0);
    EXPECT_EQ(pnlGetCurrentDisplayType(), 3);
    char name[200] = "#";
    EXPECT_EQ(pnlGetCurrentPanelType(name, 199), 0);
    EXPECT_STREQ(name, "LORVEX-8");
}

} // namespace
