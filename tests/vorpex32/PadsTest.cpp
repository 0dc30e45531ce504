// The pads of the panels and their communication entries, in the layout before
// version 1.003.005 (all panels together) and in the later one (per panel).
#include "Vorpex32Fixture.h"

#include "vorpex32/PadData.h"

namespace {

// Checks how pads and their communication entries are walked, looked up and sorted into one of two
// layouts. The three small helpers wrap exports that take an extra argument, so that callText can
// supply the buffer and report both the code and the text. Both walks keep their position inside
// the library, so the order of the calls in a test matters: First starts a walk and Next moves it
// on. A database must be loaded first, and the new layout also needs a current panel.
TextResult firstComm(const char *pad, int len = 199)
{
    return callText([pad](char *b, int l) { return pnlGetFirstComm(b, pad, l); }, len);
}

TextResult nextComm(const char *pad, int len = 199)
{
    return callText([pad](char *b, int l) { return pnlGetNextComm(b, pad, l); }, len);
}

TextResult padOf(int analogValue)
{
    return callText([analogValue](char *b, int l) { return pnlGetPadType(analogValue, b, l); });
}

TEST(PadLayout, TheVersionTextSortedAsStrcmpSortsChoosesTheLayout)
{
    // The comparison goes character by character, not number by number. "1.010" wins at its fourth
    // character, '1' against '0', and "1.003.0049" loses at its ninth, '4' against '5', although
    // it is longer.
    const std::pair<const char *, bool> cases[] = {{"", false},         {"1.003.004", false}, {"1.003.005", true},
                                                   {"1.010", true},     {"1.1", true},         {"0.999", false},
                                                   {"1.003.0049", false}};
    for (const auto &[version, newLayout] : cases)
        EXPECT_EQ(IsNewPadLayout(QString::fromLatin1(version)), newLayout) << version;
}

TEST_F(Vorpex32Test, TheNewLayoutListsTheCurrentPanelsPads)
{
    ASSERT_EQ(loadNewFormat(), 0);
    ASSERT_EQ(pnlSetCurrentPanelType("LORVEX-1"), 0);
    EXPECT_EQ(callText(pnlGetFirstPadType).text, "Left Pad");
    EXPECT_EQ(callText(pnlGetNextPadType).text, "Top Pad");
    EXPECT_EQ(callText(pnlGetNextPadType).result, 0);
    // The 0 on the call before also rewound the walk, to the second pad and not the first. The old
    // layout differs: there Next keeps answering 0 until First is called.
    EXPECT_EQ(callText(pnlGetNextPadType).text, "Top Pad") << "after the end, position 1";

    EXPECT_EQ(firstComm("Left Pad").text, "IR");
    EXPECT_EQ(nextComm("Left Pad").text, "Serial");
    EXPECT_EQ(firstComm("Left Pad").text, "IR");
    EXPECT_EQ(nextComm("Left Pad").text, "Serial") << "a First starts afresh";
    EXPECT_EQ(nextComm("Left Pad").result, 0);
    EXPECT_EQ(firstComm("Right Pad").result, 0) << "not a pad of LORVEX-1";

    EXPECT_EQ(padOf(3).text, "Top Pad");
    // Analog value 2 belongs to "Right Pad", which LORVEX-1 lacks, so the lookup by value is
    // limited to the current panel's pads just as the walk is.
    EXPECT_EQ(padOf(2).result, 0);
    EXPECT_EQ(pnlGetPadAnalogValue("Top Pad"), 3);
    EXPECT_EQ(pnlGetPadAnalogValue("Right Pad"), -1);
    EXPECT_EQ(callText([](char *b, int l) { return pnlGetCommType(1, b, l); }).text, "Serial");
    EXPECT_EQ(callText([](char *b, int l) { return pnlGetCommType(9, b, l); }).result, 0);
    EXPECT_EQ(pnlGetCommIndex("Relay"), 2);
    EXPECT_EQ(pnlGetCommIndex("Fax"), -1);

    // A panel without a column of its own has its project equivalent's pads.
    ASSERT_EQ(pnlSetCurrentPanelType("MERIN-4"), 0);
    EXPECT_EQ(callText(pnlGetFirstPadType).text, "Right Pad");
    EXPECT_EQ(pnlGetPadAnalogValue("Right Pad"), 2);
}

TEST_F(Vorpex32Test, TheOldLayoutListsThePadsOfAllPanels)
{
    ASSERT_EQ(loadFrom(oldFormatFolder()), 0);
    EXPECT_EQ(callText(pnlGetNextPadType).result, 0) << "no First yet";
    EXPECT_EQ(callText(pnlGetFirstPadType).text, "Left Pad");
    EXPECT_EQ(callText(pnlGetNextPadType).text, "Right Pad");
    EXPECT_EQ(callText(pnlGetNextPadType).result, 0);
    EXPECT_EQ(callText(pnlGetNextPadType).result, 0) << "until the next First";
    EXPECT_EQ(callText(pnlGetFirstPadType).text, "Left Pad");

    EXPECT_EQ(firstComm("Left Pad").text, "IR");
    EXPECT_EQ(nextComm("Left Pad").text, "Serial");
    EXPECT_EQ(nextComm("Left Pad").text, "Relay");
    EXPECT_EQ(nextComm("Left Pad").result, 0);
    // An empty entry is handed out; one that does not fit keeps the position.
    EXPECT_EQ(firstComm("Right Pad").text, "Serial");
    // An empty entry answers 1 with an empty text, so a caller has to tell the end of the walk by
    // the result and not by the text.
    const TextResult empty = nextComm("Right Pad");
    EXPECT_EQ(empty.result, 1);
    EXPECT_EQ(empty.text, "");
    // The entry has 28 characters and the buffer takes 10. The 0 looks like the end of the walk,
    // but the same entry comes on the next call with enough room.
    EXPECT_EQ(nextComm("Right Pad", 10).result, 0);
    EXPECT_EQ(nextComm("Right Pad").text, "A long kind of communication");

    EXPECT_EQ(padOf(2).text, "Right Pad");
    EXPECT_EQ(pnlGetPadAnalogValue("Left Pad"), 1);
    EXPECT_EQ(pnlGetCommIndex("IR"), 0);
}

TEST_F(Vorpex32Test, ThePadLayoutFollowsTheDatabaseVersion)
{
    // LORVEX-3 can tell the layouts apart because its own first pad is "Right Pad", while the old
    // layout starts with "Left Pad" whatever the current panel is.
    const struct
    {
        const char *version;
        const char *firstPad; // current panel LORVEX-3
    } cases[] = {{"1.003.004", "Left Pad"}, {"1.003.005", "Right Pad"}, {"1.010", "Right Pad"}};
    for (const auto &c : cases) {
        // A fresh copy for each version keeps the inserted row out of the sample and out of the
        // next case.
        ScratchDatabase scratch(newFormatFolder());
        execute(scratch.path(), QStringLiteral("INSERT INTO \"Database Versions\" VALUES ('%1')")
                                    .arg(QLatin1String(c.version))
                                    .toUtf8()
                                    .constData());
        // The state of the case before has to go before the load, and the version row must already
        // be in the file by then, because the load is what picks the layout.
        CVorpex32App::ResetForTests();
        ASSERT_EQ(loadFrom(scratch.folder()), 0);
        ASSERT_EQ(pnlSetCurrentPanelType("LORVEX-3"), 0);
        EXPECT_EQ(callText(pnlGetFirstPadType).text, c.firstPad) << c.version;
    }
}

} // namespace
