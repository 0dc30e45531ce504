/*
 * Checks how the laser fixture offsets are loaded from registry values into the panel. Each case
 * writes text values under one key, loads them through the panel, and compares the offsets. Two
 * kinds of absence differ: a value missing from an existing key sets its offset to 0, while a
 * missing key leaves the offsets as they were.
 */
#include "PanelFixture.h"
#include "TestEnvironment.h"

#include "platform/Registry.h"

#include <optional>

namespace {

const QString kLaserKey = QStringLiteral("SOFTWARE\\Talvorin Electronics inc.\\Talvorin Dovizero\\LaserVirevevo");

class FixtureOffsetsTest : public PanelFixture
{
protected:
    FixtureOffsetsTest() { makePanel(1); }

    static void setValue(const QString &name, const QString &text)
    {
        RegistryKey::create(RegistryHive::LocalMachine, kLaserKey).setValue(name, text);
    }

    int buttonX() { return panel().LaserOffsets().buttonX; }

    // A member, so it is in place before the constructor body calls makePanel, and it lasts until
    // the case ends.
    TemporaryRegistry registry;
};

TEST_F(FixtureOffsetsTest, EachValueIsReadAsADecimalNumberAtTheStartOfItsText)
{
    struct Case
    {
        std::optional<const char *> text; // nullopt: the value is missing
        int offset;
    };
    // Leading blanks and a sign are accepted and reading stops at the first other character, so "
    // +42mm" gives 42. Numbers too large for an int are held at its limits.
    const Case cases[] = {
        {.text = "12", .offset = 12},
        {.text = "-7", .offset = -7},
        {.text = "abc", .offset = 0},
        {.text = std::nullopt, .offset = 0},
        {.text = "  +42mm", .offset = 42},
        {.text = "", .offset = 0},
        {.text = "99999999999", .offset = 2147483647},
        {.text = "-99999999999", .offset = -2147483647 - 1},
    };
    for (const Case &c : cases) {
        RegistryKey::deleteKey(RegistryHive::LocalMachine, kLaserKey);
        // Deleting the key clears the previous case's value; this entry creates the key again.
        // Without it the missing value would leave the offset at 5 instead of setting 0.
        setValue(QStringLiteral("Unrelated"), QStringLiteral("1"));
        if (c.text)
            setValue(QStringLiteral("QUAVINBUTTONSFIXTUREOFFSETX"), QLatin1String(*c.text));
        // No case expects 5, so a load that skips the offset shows up.
        panel().LaserOffsets().buttonX = 5;
        panel().LoadFixtureOffsets();
        EXPECT_EQ(buttonX(), c.offset) << (c.text ? *c.text : "(missing)");
    }
}

TEST_F(FixtureOffsetsTest, TheBaseReadsTheFourQuavinValuesInOrder)
{
    setValue(QStringLiteral("QUAVINBUTTONSFIXTUREOFFSETX"), QStringLiteral("1"));
    setValue(QStringLiteral("QUAVINBUTTONSFIXTUREOFFSETY"), QStringLiteral("2"));
    setValue(QStringLiteral("QUAVINBEZELFIXTUREOFFSETX"), QStringLiteral("3"));
    setValue(QStringLiteral("QUAVINBEZELFIXTUREOFFSETY"), QStringLiteral("4"));
    panel().LoadFixtureOffsets();
    EXPECT_EQ(panel().LaserOffsets().buttonX, 1);
    EXPECT_EQ(panel().LaserOffsets().buttonY, 2);
    EXPECT_EQ(panel().LaserOffsets().faceplateX, 3);
    EXPECT_EQ(panel().LaserOffsets().faceplateY, 4);
}

TEST_F(FixtureOffsetsTest, AnEmptyNameReadsTheKeysUnnamedValue)
{
    setValue(QStringLiteral("4X2OFFSETX"), QStringLiteral("8"));
    setValue(QString(), QStringLiteral("30"));
    panel().ReadLaserOffsets(QStringLiteral("4X2OFFSETX"), QStringLiteral("4X2OFFSETY"), QString(), QString());
    EXPECT_EQ(panel().LaserOffsets().buttonX, 8);
    // This name was not written, but the key exists, so the offset becomes 0.
    EXPECT_EQ(panel().LaserOffsets().buttonY, 0);
    EXPECT_EQ(panel().LaserOffsets().faceplateX, 30);
    EXPECT_EQ(panel().LaserOffsets().faceplateY, 30);
}

TEST_F(FixtureOffsetsTest, WithoutTheKeyTheOffsetsKeepTheirValues)
{
    panel().LaserOffsets().buttonX = 5;
    panel().LaserOffsets().faceplateY = -3;
    panel().LoadFixtureOffsets();
    EXPECT_EQ(panel().LaserOffsets().buttonX, 5);
    EXPECT_EQ(panel().LaserOffsets().faceplateY, -3);
}

} // namespace
