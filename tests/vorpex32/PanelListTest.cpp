// The panel list and the enumerations: page sizes and object IDs.
#include "Vorpex32Fixture.h"

#include "vorpex32/DecimalText.h"

#include <climits>

namespace {

// Checks the walks over panels, page sizes and object IDs, with the lookups by panel name and by
// ID beside them. The names here are the expected panel walk, and their order is part of the
// check. Walks keep their position in the library between calls, and what Next answers after the
// end differs from one walk to another. Page sizes arrive as one integer with the height in the
// upper 16 bits and the width in the lower. The tests load the sample through the fixture, and
// some first ask without a database to pin down the codes for that state.
const std::vector<std::string> kListedPanels = {
    "LORVEX-1", "LORVEX-3",      "LORVEX-8", "LORVEX-10", "DOVREK",    "DOVREK-1",
    "KORVEL-CH", "KORVEL-HULVAN", "BROWSER", "MERIN-4",   "TALL \"Q\" 7",
};

TEST_F(Vorpex32Test, ThePanelListHoldsTheListedPanelsInTableOrder)
{
    // Without a database the two calls have different codes, -5 for First and -6 for Next, so a
    // host can tell which of them failed.
    EXPECT_EQ(callText(pnlGetFirstPanelType).result, -5);
    EXPECT_EQ(callText(pnlGetNextPanelType).result, -6);
    ASSERT_EQ(loadNewFormat(), 0);
    // The 12 rows are the eleven listed names and LORVEX-5, so this count is no bound for the walk
    // with First and Next.
    EXPECT_EQ(pnlGetMaxNumPanels(), 12) << "every row counts, listed or not";

    // Before any First, Next starts at the first name.
    EXPECT_EQ(callText(pnlGetNextPanelType).text, kListedPanels.front());
    // First rewinds the walk that the Next above began. It supplies entry 0, which is why the loop
    // starts at 1 and makes ten calls for eleven names.
    const TextResult first = callText(pnlGetFirstPanelType);
    EXPECT_EQ(first.result, 0);
    std::vector<std::string> names = {first.text};
    for (size_t i = 1; i < kListedPanels.size(); ++i)
        names.push_back(callText(pnlGetNextPanelType).text);
    EXPECT_EQ(names, kListedPanels);
    // Past the end: an empty text, again and again, until the list starts over.
    for (int i = 0; i < 2; ++i) {
        const TextResult past = callText(pnlGetNextPanelType);
        EXPECT_EQ(past.result, 0);
        EXPECT_EQ(past.text, "");
    }
    EXPECT_EQ(callText(pnlGetFirstPanelType).text, "LORVEX-1");
    EXPECT_EQ(callText(pnlGetNextPanelType).text, "LORVEX-3");
}

TEST_F(Vorpex32Test, APanelNameThatDoesNotFitIsNotWritten)
{
    ASSERT_EQ(loadNewFormat(), 0);
    // The length counts characters without the terminator: "LORVEX-1" has 8 and fits a length of
    // 8. A host must therefore own at least one byte more than it declares.
    EXPECT_EQ(callText(pnlGetFirstPanelType, 8).text, "LORVEX-1");
    const TextResult shortBuffer = callText(pnlGetFirstPanelType, 7);
    EXPECT_EQ(shortBuffer.result, -2);
    EXPECT_EQ(shortBuffer.text.front(), '#');
    const TextResult description =
        callText([](char *b, int l) { return pnlGetDescriptionForPanel(b, l, "LORVEX-3"); }, 5);
    // The description export refuses with 0 where the panel walk uses -2. The text has 16
    // characters against a length of 5.
    EXPECT_EQ(description.result, 0);
    EXPECT_EQ(description.text.front(), '#');
}

TEST_F(Vorpex32Test, ListedPanelsHaveADescriptionAndAVersion)
{
    ASSERT_EQ(loadNewFormat(), 0);
    const TextResult description =
        callText([](char *b, int l) { return pnlGetDescriptionForPanel(b, l, "LORVEX-3"); });
    EXPECT_EQ(description.result, 1);
    EXPECT_EQ(description.text, "Seven-inch panel");
    EXPECT_EQ(pnlGetTargetAppVersion("LORVEX-1"), 2400);
    // LORVEX-5 has a row, but is not listed.
    EXPECT_EQ(pnlGetTargetAppVersion("LORVEX-5"), -14);
    EXPECT_EQ(callText([](char *b, int l) { return pnlGetDescriptionForPanel(b, l, "LORVEX-5"); }).result, 0);

    EXPECT_EQ(pnlIsValidPanelType("LORVEX-1"), 1);
    EXPECT_EQ(pnlIsValidPanelType("BROWSER"), 1) << "\"Byte\" lists a panel too";
    // An empty or null name counts as valid, so a 1 from this export does not prove that the name
    // belongs to a listed panel. Other names must match in case as well.
    EXPECT_EQ(pnlIsValidPanelType(""), 1);
    EXPECT_EQ(pnlIsValidPanelType(nullptr), 1);
    EXPECT_EQ(pnlIsValidPanelType("lorvex-1"), 0);
    EXPECT_EQ(pnlGetShowInTargetListForPanel("LORVEX-5"), 0);
}

TEST_F(Vorpex32Test, APanelNameIsFoundByItsIDOnlyOnceItsRecordIsRead)
{
    char name[64] = "#";
    EXPECT_EQ(pnlGetPanelNameFromID(name, 101), 0);
    ASSERT_EQ(loadNewFormat(), 0);
    // Loading the database is not enough, since the search by ID covers just the records read so
    // far. Asking for the panel's ID by name on the next line reads the record, and the same
    // search then succeeds.
    EXPECT_EQ(pnlGetPanelNameFromID(name, 103), 0);
    EXPECT_EQ(pnlGetPanelIDForPanel("LORVEX-3"), 103);
    EXPECT_EQ(pnlGetPanelNameFromID(name, 103), 1);
    EXPECT_STREQ(name, "LORVEX-3");
    // The default record answers ID 0 with the empty name.
    EXPECT_EQ(pnlGetPanelNameFromID(name, 0), 1);
    EXPECT_STREQ(name, "");
}

TEST_F(Vorpex32Test, PageSizesComeFromMultiResolutionsOrFromThePanelsOwnPair)
{
    EXPECT_EQ(pnlGetMaxPageSize(), 0);
    ASSERT_EQ(loadNewFormat(), 0);
    ASSERT_EQ(pnlSetCurrentPanelType("LORVEX-1"), 0);
    // 800 x 600, 1024 x 768 and 1280 x a missing height.
    EXPECT_EQ(pnlGetMaxPageSize(), 600 * 65536 + 800);
    EXPECT_EQ(pnlGetNextMaxPageSize(), 768 * 65536 + 1024);
    // The third entry, 1280 without a height, is not handed out: it ends the walk with 0. The call
    // after that starts again at the second size, not at the first.
    EXPECT_EQ(pnlGetNextMaxPageSize(), 0);
    EXPECT_EQ(pnlGetNextMaxPageSize(), 768 * 65536 + 1024);

    // One pair of its own: no further size.
    EXPECT_EQ(pnlGetMaxPageSizeForPanel("LORVEX-3"), 600 * 65536 + 800);
    EXPECT_EQ(pnlGetNextMaxPageSizeForPanel("LORVEX-3"), 0);

    // Empty entries of the lists do not count.
    EXPECT_EQ(pnlGetMaxPageSizeForPanel("KORVEL-CH"), 768 * 65536 + 1024);
    EXPECT_EQ(pnlGetNextMaxPageSizeForPanel("KORVEL-CH"), 1024 * 65536 + 1280);
    EXPECT_EQ(pnlGetNextMaxPageSizeForPanel("KORVEL-CH"), 0);
    // The five semicolons leave six fields, of which just 800 and 1024 hold text, so the count is
    // 2.
    EXPECT_EQ(CPanelData::CountResolutions(QStringLiteral(";;800;;1024;")), 2);
    EXPECT_EQ(CPanelData::CountResolutions(QString()), 0);
}

TEST(Vorpex32Numbers, ListEntriesAndVersionsAreReadAsAtoiReadsThem)
{
    // Reading skips leading blanks, takes one sign and stops at the first character that is not an
    // ASCII digit: " \t-12px" gives -12. Values out of range are clamped to the limits of int, and
    // full-width digits give 0.
    const struct
    {
        const char *text;
        int value;
    } cases[] = {
        {"800", 800},          {" \t-12px", -12},    {"+7", 7},
        {"", 0},               {"x5", 0},             {"-", 0},
        {"99999999999", INT_MAX}, {"-99999999999", INT_MIN}, {"１２", 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(AtoiValue(QString::fromUtf8(c.text)), c.value) << c.text;
}

TEST_F(Vorpex32Test, ObjectIDsOfTheCurrentPanelEndAtTheFirstEmptySlot)
{
    EXPECT_EQ(pnlGetFirstObjectID(), 0);
    ASSERT_EQ(loadNewFormat(), 0);
    ASSERT_EQ(pnlSetCurrentPanelType("LORVEX-1"), 0);
    EXPECT_EQ(pnlGetFirstObjectID(), 1);  // Button
    EXPECT_EQ(pnlGetNextObjectID(), 5);   // Text
    EXPECT_EQ(pnlGetNextObjectID(), 36);  // Scroll List
    EXPECT_EQ(pnlGetNextObjectID(), 35);  // ScriptObj
    EXPECT_EQ(pnlGetNextObjectID(), 0);
    EXPECT_EQ(pnlGetNextObjectID(), 5) << "after the end the walk starts again at the second slot";

    // All 31 slots set: the call after the last answers 0.
    ASSERT_EQ(pnlSetCurrentPanelType("LORVEX-3"), 0);
    EXPECT_EQ(pnlGetFirstObjectID(), 1);
    // First took slot 1, so the loop makes 30 calls for slots 2 to 31 and keeps the last ID. The 0
    // that follows comes from running off the end, as no slot is empty.
    int last = 0;
    for (int i = 1; i < 31; ++i)
        last = pnlGetNextObjectID();
    EXPECT_EQ(last, 96); // WebAnchor
    EXPECT_EQ(pnlGetNextObjectID(), 0);
}

} // namespace
