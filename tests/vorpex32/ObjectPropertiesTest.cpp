// The objects' property values from the fallback file, read at every load, and a
// panel's property records from the saved query "PropertiesForPanel" (new format).
#include "Vorpex32Fixture.h"

namespace {

TextResult objProps(int objectId, int flag, int belongsTo, const char *panel, int len = 199)
{
    // The export takes the buffer and its length between the flag and the owner, so the order
    // differs from this helper's. The length is the one given to callText.
    return callText([=](char *b, int l) { return pnlGetObjProps(objectId, flag, b, l, belongsTo, panel); }, len);
}

TextResult description(int propId, const char *panel, int len = 199)
{
    // The length can be set per call, so that a test can probe the exact limit of the buffer.
    return callText([=](char *b, int l) { return pnlGetPropDescription(propId, b, l, panel); }, len);
}

TEST_F(Vorpex32Test, PropertyValuesAreFoundByObjectCodeInBothFormats)
{
    for (const QString &folder : {newFormatFolder(), oldFormatFolder()}) {
        SCOPED_TRACE(folder.toStdString());
        // In the second pass this holds only because of the reset at the end of the loop.
        EXPECT_EQ(pnlGetPropValue(7, 1), 0) << "nothing loaded";
        ASSERT_EQ(loadFrom(folder), 0);
        // 65543 is 65536 + 7 and therefore finds object 7. An unknown property (99), an unknown
        // object (8) and a Null all give 0, so the answer does not tell them apart.
        const struct
        {
            int objectCode;
            int propId;
            int value;
        } cases[] = {
            {7, 1, 120},     {7, 5, -2}, {65543, 1, 120}, // the low 16 bits of the code
            {9, 0, 9},       {9, 2, 0},                   // Null reads 0
            {7, 99, 0},      {8, 1, 0},
        };
        for (const auto &c : cases)
            EXPECT_EQ(pnlGetPropValue(c.objectCode, c.propId), c.value) << c.objectCode << ", " << c.propId;
        CVorpex32App::ResetForTests();
    }
}

TEST_F(Vorpex32Test, PropertyValuesAreReadAgainAtEveryLoad)
{
    ScratchProgramFolder program;
    ASSERT_EQ(loadNewFormat(), 0);
    // The file changes after the load. The old 120 must remain until another load, and only then
    // may 121 appear.
    execute(program.path(), "UPDATE \"Object Properties\" SET \"Button\" = 121 WHERE \"Prop ID\" = 1");
    EXPECT_EQ(pnlGetPropValue(7, 1), 120) << "held from the load";
    ASSERT_EQ(loadNewFormat(), 0);
    EXPECT_EQ(pnlGetPropValue(7, 1), 121);
    program.takeAway();
    // A missing fallback file does not make the load fail. It does clear the values held before,
    // so the 121 is not carried over.
    ASSERT_EQ(loadNewFormat(), 0);
    EXPECT_EQ(pnlGetPropValue(7, 1), 0) << "the load without a fallback file has none";
}

TEST_F(Vorpex32Test, APanelsPropertyRecordsAnswerByPropertyId)
{
    ASSERT_EQ(loadNewFormat(), 0);
    EXPECT_EQ(pnlGetPropSignal(101, "LORVEX-1"), 1);
    EXPECT_EQ(pnlGetPropIO(101, "LORVEX-1"), 2);
    // Property 100 has more than one record for this panel, and the later ones are not consulted.
    EXPECT_EQ(pnlGetPropSignal(100, "LORVEX-1"), 2) << "the first record of the property";
    EXPECT_EQ(pnlGetPropSignal(999, "LORVEX-1"), 0);
    EXPECT_EQ(pnlGetPropIO(100, "LORVEX-8"), 0) << "a panel without records";
    EXPECT_EQ(pnlGetPropSignal(200, "TALL \"Q\" 7"), 4) << "the name is passed as a value";
    // Passed as a value, this text is merely the name of a panel that does not exist. Built into
    // the query text it would match every panel.
    EXPECT_EQ(pnlGetPropSignal(100, "x' OR '1'='1"), 0);

    EXPECT_EQ(description(101, "LORVEX-1").text, "Pressed state");
    EXPECT_EQ(description(100, "LORVEX-1", 4).result, 0) << "len counts the terminating zero";
    EXPECT_EQ(description(100, "LORVEX-1", 5).text, "Text");

    // The empty name is the current panel.
    EXPECT_EQ(pnlGetPropIO(101, ""), 0);
    // No panel was current until now, so the empty name gave 0. The same call gives 2 after this
    // line.
    ASSERT_EQ(pnlSetCurrentPanelType("LORVEX-3"), 0);
    EXPECT_EQ(pnlGetPropIO(101, ""), 2);
    EXPECT_EQ(objProps(10, 1, 0, "").text, "100;102");
}

TEST_F(Vorpex32Test, AnObjectsPropertiesAreChosenByTheirOwner)
{
    ASSERT_EQ(loadNewFormat(), 0);
    // With an owner of 0 the flag chooses: 1 takes owners 3 and 5, 0 takes 3 and 4. Any other
    // owner is matched alone and overrides the flag: owner 4 with flag 1 still gives "101". The
    // length counts the terminating zero, so the seven characters of "100;102" need 8, and even
    // the empty text needs 1.
    const struct
    {
        int objectId;
        int flag;
        int belongsTo;
        int len;
        const char *text; // null: refused
    } cases[] = {
        {10, 1, 0, 199, "100;102"}, // owned by kind 3 or 5
        {10, 0, 0, 199, "100;101"}, // by 3 or 4
        {10, 0, 9, 199, "103"},     {10, 1, 4, 199, "101"}, {11, 0, 0, 199, "100"},
        {12, 0, 0, 1, ""},          // no records: the empty text
        {12, 0, 0, 0, nullptr},     {10, 1, 0, 7, nullptr}, {10, 1, 0, 8, "100;102"},
    };
    for (const auto &c : cases) {
        const TextResult props = objProps(c.objectId, c.flag, c.belongsTo, "LORVEX-1", c.len);
        EXPECT_EQ(props.result, c.text ? 1 : 0) << c.objectId << ", " << c.flag << ", " << c.belongsTo << ", " << c.len;
        // After a refusal there is no text to compare, only the result.
        if (c.text) {
            EXPECT_EQ(props.text, c.text) << c.objectId << ", " << c.flag << ", " << c.belongsTo;
        }
    }
}

TEST_F(Vorpex32Test, WithoutTheSavedQueryOrInTheOldFormatThereAreNoPropertyRecords)
{
    ASSERT_EQ(loadFrom(oldFormatFolder()), 0);
    ASSERT_EQ(pnlSetCurrentPanelType("LORVEX-1"), 0);
    EXPECT_EQ(pnlGetPropSignal(101, ""), 0);
    EXPECT_EQ(objProps(10, 1, 0, "").result, 0);

    // The view is dropped in a copy, so the sample database keeps it for the other tests.
    ScratchDatabase scratch(newFormatFolder());
    execute(scratch.path(), "DROP VIEW \"PropertiesForPanel\"");
    CVorpex32App::ResetForTests();
    // The load does not depend on the saved query. Its absence shows only in the answers, which
    // are those of a panel without records.
    ASSERT_EQ(loadFrom(scratch.folder()), 0);
    EXPECT_EQ(pnlGetPropIO(101, "LORVEX-1"), 0);
    EXPECT_EQ(description(101, "LORVEX-1").result, 0);
    EXPECT_EQ(objProps(10, 1, 0, "LORVEX-1").result, 0);
}

} // namespace
