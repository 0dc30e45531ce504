// A panel's sounds, and those it borrows from its family or its project equivalent.
#include "Vorpex32Fixture.h"

namespace {

using Sounds = std::vector<std::string>;

// Checks which sounds the current panel lists, both its own and those borrowed from a related
// panel. The list is read by index through indexedTexts, which stops at the first result other
// than 1, so an empty list and an error code look alike in it. Borrowing depends on which records
// the library already holds, so earlier questions about other panels change the answer.
Sounds soundsOfCurrentPanel()
{
    return indexedTexts(pnlGetFirstSoundDef, pnlGetNextSoundDef);
}

TEST_F(Vorpex32Test, ACurrentPanelListsItsOwnSounds)
{
    EXPECT_EQ(callText(pnlGetFirstSoundDef).result, 0);
    ASSERT_EQ(loadNewFormat(), 0);
    ASSERT_EQ(pnlSetCurrentPanelType("LORVEX-3"), 0);
    EXPECT_EQ(soundsOfCurrentPanel(), (Sounds{"Chime", "Click", "Tone"}));
    EXPECT_EQ(callText([](char *b, int l) { return pnlGetNextSoundDef(b, l, -1); }).result, 0);

    // A panel named with a double quote has its column too.
    ASSERT_EQ(pnlSetCurrentPanelType("TALL \"Q\" 7"), 0);
    EXPECT_EQ(soundsOfCurrentPanel(), Sounds{"Whistle"});
}

TEST_F(Vorpex32Test, APanelWithoutSoundsBorrowsThoseOfAHeldRelative)
{
    ASSERT_EQ(loadNewFormat(), 0);
    ASSERT_EQ(pnlSetCurrentPanelType("LORVEX-1"), 0);
    EXPECT_EQ(soundsOfCurrentPanel(), Sounds{}) << "the family panel has not been read";
    // The call is made for its side effect: it reads the record of LORVEX-10 while LORVEX-1 stays
    // current. From then on there is a relative to borrow from.
    EXPECT_EQ(pnlGetDisplayType("LORVEX-10"), 1);
    EXPECT_EQ(soundsOfCurrentPanel(), (Sounds{"Click", "Beep"}));

    ASSERT_EQ(pnlSetCurrentPanelType("MERIN-4"), 0);
    EXPECT_EQ(soundsOfCurrentPanel(), Sounds{});
    // Again the question reads the record, this time of LORVEX-3, the project equivalent of
    // MERIN-4.
    EXPECT_EQ(pnlGetDisplayType("LORVEX-3"), 10);
    EXPECT_EQ(soundsOfCurrentPanel(), (Sounds{"Chime", "Click", "Tone"})) << "through its project equivalent";
}

TEST_F(Vorpex32Test, SoundsFollowTheCapacityRuleAndTheLoadState)
{
    ASSERT_EQ(loadNewFormat(), 0);
    ASSERT_EQ(pnlSetCurrentPanelType("LORVEX-3"), 0);
    EXPECT_EQ(callText(pnlGetFirstSoundDef, 5).text, "Chime");
    // "Chime" has 5 characters, so a length of 4 refuses it, with the same 0 as for a panel
    // without sounds.
    const TextResult tooLong = callText(pnlGetFirstSoundDef, 4);
    EXPECT_EQ(tooLong.result, 0);
    EXPECT_EQ(tooLong.text.front(), '#');

    QTemporaryDir empty;
    // The folder holds no database, so the load state becomes 2. First checks that state and
    // answers -14, while the records of the earlier load stay held.
    ASSERT_EQ(pnlOpenNewDatabase(empty.path().toUtf8().constData()), 2);
    EXPECT_EQ(callText(pnlGetFirstSoundDef).result, -14);
    EXPECT_EQ(callText([](char *b, int l) { return pnlGetNextSoundDef(b, l, 1); }).text, "Click")
        << "Next answers from the held records whatever the load state";
}

TEST_F(Vorpex32Test, ADatabaseWithoutSoundsLoads)
{
    ASSERT_EQ(loadFrom(oldFormatFolder()), 0);
    ASSERT_EQ(pnlSetCurrentPanelType("LORVEX-1"), 0);
    EXPECT_EQ(soundsOfCurrentPanel(), Sounds{});
}

} // namespace
