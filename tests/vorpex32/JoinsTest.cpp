// A panel's joins: the old format's join definitions and reserved join lists, the new
// format's reserved joins per panel, the analog ranges and the internal keyboard's joins.
#include "ScriptedMessageService.h"
#include "Vorpex32Fixture.h"

#include <utility>

namespace {

using Names = std::vector<std::string>;
using Getter = int (*)(char *, int);

// Named as a second argument to ScratchDatabase, this file is placed beside the copied database,
// where a test can edit it.
const QString kJoinsFile = QStringLiteral("ReservedJoins.mdb");

// The names a First and the Nexts after it write, up to the first that writes none.
Names enumerate(Getter first, Getter next)
{
    // The loop has to stop at the first result other than 1. A Next asked again after the end
    // starts over at position 1, so going on would repeat names without end.
    Names names;
    for (TextResult step = callText(first); step.result == 1; step = callText(next))
        names.push_back(step.text);
    return names;
}

// This runs the enumeration to its end and so moves the library-wide position. Called in the
// middle of a run stepped by hand, it would change what the following Next answers.
Names digitalJoins()
{
    return enumerate(pnlGetFirstDigitalJoinDescription, pnlGetNextDigitalJoinDescription);
}

// Its First also sends a digital run that is under way back to position 1.
Names analogJoins()
{
    return enumerate(pnlGetFirstAnalogJoinDescription, pnlGetNextAnalogJoinDescription);
}

// The name of the current panel's join, or "-" when there is none.
std::string description(int join, int kind)
{
    // A refusal becomes "-", so it cannot be mistaken for a name that is empty.
    const TextResult found = callText([&](char *b, int l) { return pnlGetJoinDescription(b, l, join, kind); });
    return found.result == 1 ? found.text : "-";
}

std::string analogRange(int join)
{
    // The range comes as one text, the low and the high bound separated by a semicolon, as in
    // "-100;100".
    const TextResult found = callText([&](char *b, int l) { return pnlGetResAnalogValue(join, b, l); });
    return found.result == 1 ? found.text : "-";
}

int keyboardFirst(int type)
{
    // Only the result is kept. It has three values: 1 for a name written, 0 for an entry of
    // another type, -1 for no entry at all.
    return callText([type](char *b, int l) { return pnlGetFirstKeyboardJoin(b, l, type); }).result;
}

TextResult keyboardNext(int type)
{
    // A 0 does not end this run, it only passes over one entry, and -1 is the end. That is why
    // enumerate(), which stops at anything but 1, cannot serve the keyboard joins.
    return callText([type](char *b, int l) { return pnlGetNextKeyboardJoin(b, l, type); });
}

TEST_F(Vorpex32Test, TheOldFormatReadsItsJoinDefinitionsOnceForAllPanels)
{
    // A copy is needed because the test drops tables further down.
    const ScratchDatabase scratch(oldFormatFolder());
    ASSERT_EQ(loadFrom(scratch.folder()), 0);
    ASSERT_EQ(pnlSetCurrentPanelType("LORVEX-1"), 0);
    // Rows whose number is 0 give no entry; the others keep their pairs.
    EXPECT_EQ(digitalJoins(), (Names{"Power On", "Power Off", "Menu"}));
    EXPECT_EQ(analogJoins(), (Names{"Volume", "Bass"}));
    // The value is looked up by name among both kinds of join: "Menu" is digital, "Bass" analog.
    // "Standby" has no number for this panel and gives 0.
    EXPECT_EQ(pnlGetJoinValue("Menu"), 3);
    EXPECT_EQ(pnlGetJoinValue("Bass"), 2);
    EXPECT_EQ(pnlGetJoinValue("Standby"), 0);
    // Here kind 0 is digital and kind 1 analog, whereas pnlIsReservedJoin below takes 1 for
    // digital and 2 for analog. Join 2 exists in both kinds, so the kind decides the name.
    EXPECT_EQ(description(2, 0), "Power Off");
    EXPECT_EQ(description(2, 1), "Bass");
    EXPECT_EQ(description(2, 2), "-") << "the old format knows kinds 0 and 1 only";
    EXPECT_EQ(pnlIsReservedJoin(3, 1), 1);
    EXPECT_EQ(pnlIsReservedJoin(3, 2), 0);
    EXPECT_EQ(pnlIsReservedJoin(1, 2), 1);
    EXPECT_EQ(pnlIsReservedJoin(1, 0), 0) << "the old format knows types 1 and 2 only";

    // Every column was read with the first panel: a later panel needs no table.
    execute(scratch.path(), "DROP TABLE \"Digital Join Definitions\"; DROP TABLE \"Analog Join Definitions\"");
    // With the tables gone, right answers for this panel can only come from what was read for
    // LORVEX-1.
    ASSERT_EQ(pnlSetCurrentPanelType("LORVEX-7"), 0);
    EXPECT_EQ(digitalJoins(), (Names{"Power On", "Standby", "Menu"}));
    EXPECT_EQ(pnlGetJoinValue("Standby"), 12);
    EXPECT_EQ(analogJoins(), Names{"Bass"});

    // A panel without a column answers with its project equivalent's.
    ASSERT_EQ(pnlSetCurrentPanelType("MERIN-4"), 0);
    EXPECT_EQ(digitalJoins(), (Names{"Power On", "Power Off", "Menu"}));
    EXPECT_EQ(pnlGetJoinValue("Menu"), 3);
    // The named panel is asked, not the current one: "Menu" is join 13 for LORVEX-7 but 3 for
    // MERIN-4.
    const TextResult forPanel = callText([](char *b, int l) { return pnlGetJoinDescriptionForPanel("LORVEX-7", b, l, 13, 0); });
    EXPECT_EQ(forPanel.text, "Menu");
}

TEST_F(Vorpex32Test, TheNewFormatReadsEachPanelsReservedJoins)
{
    // A copy, since a row is inserted at the end of the test.
    const ScratchDatabase scratch(newFormatFolder());
    ASSERT_EQ(loadFrom(scratch.folder()), 0);
    ASSERT_EQ(pnlSetCurrentPanelType("LORVEX-1"), 0);
    // "Spare" is listed although its number is 0, where the old format leaves such rows out.
    EXPECT_EQ(digitalJoins(), (Names{"Power On", "Spare", "Power Off", "Menu"}));
    EXPECT_EQ(analogJoins(), (Names{"Volume", "Level"}));
    EXPECT_EQ(pnlGetJoinValue("Power Off"), 2);
    EXPECT_EQ(pnlGetJoinValue("Spare"), 0) << "a digital join numbered 0 is passed over";
    EXPECT_EQ(pnlGetJoinValue("Level"), 2) << "found among the analog joins";
    EXPECT_EQ(pnlGetJoinValue("menu"), 0) << "names compare exactly";
    EXPECT_EQ(description(3, 0), "Menu");
    EXPECT_EQ(description(2, 7), "Level") << "every kind but 0 is analog";
    // In this format type 1 searches the digital joins and other types the analog ones. Join 3 is
    // digital only, so it is found with type 1 and not with type 0.
    EXPECT_EQ(pnlIsReservedJoin(3, 1), 1);
    EXPECT_EQ(pnlIsReservedJoin(3, 0), 0) << "type 0 searches the analog joins";
    EXPECT_EQ(pnlIsReservedJoin(1, 0), 1);
    EXPECT_EQ(analogRange(1), "0;255");
    EXPECT_EQ(pnlGetResAnalogFlag(1), 1);
    EXPECT_EQ(analogRange(2), "-100;100");
    EXPECT_EQ(pnlGetResAnalogFlag(2), 2);
    // Join 3 is no analog join and therefore has no range.
    EXPECT_EQ(analogRange(3), "-");
    // "0;255" has five characters, so a length of 4 refuses it.
    EXPECT_EQ(callText([](char *b, int l) { return pnlGetResAnalogValue(1, b, l); }, 4).result, 0) << "does not fit";
    const TextResult other = callText([](char *b, int l) { return pnlGetJoinDescriptionForPanel("TALL \"Q\" 7", b, l, 7, 0); });
    EXPECT_EQ(other.text, "Quote Join");

    // The name holding a double quote selects its own rows only.
    ASSERT_EQ(pnlSetCurrentPanelType("TALL \"Q\" 7"), 0);
    EXPECT_EQ(digitalJoins(), Names{"Quote Join"});
    EXPECT_EQ(analogJoins(), Names{});

    // A panel without rows keeps no entry, so a later question reads again.
    ASSERT_EQ(pnlSetCurrentPanelType("LORVEX-3"), 0);
    EXPECT_EQ(digitalJoins(), Names{});
    execute(scratch.path(), "INSERT INTO \"Digital Reserved Joins\" VALUES ('LORVEX-3', 5, 'Added')");
    // The row was added after the list had come back empty, so finding it proves the second read.
    EXPECT_EQ(digitalJoins(), Names{"Added"});
}

TEST_F(Vorpex32Test, JoinEnumerationsShareOneContinuationFlag)
{
    // Old format, library-wide positions: after the end, Next starts at position 1.
    ASSERT_EQ(loadFrom(oldFormatFolder()), 0);
    ASSERT_EQ(pnlSetCurrentPanelType("LORVEX-1"), 0);
    // The names stand at positions 0, 1 and 2. The refusal at position 3 clears the flag, and the
    // next call then answers position 1, "Power Off", instead of the first name.
    EXPECT_EQ(callText(pnlGetFirstDigitalJoinDescription).text, "Power On");
    EXPECT_EQ(callText(pnlGetNextDigitalJoinDescription).text, "Power Off");
    EXPECT_EQ(callText(pnlGetNextDigitalJoinDescription).text, "Menu");
    EXPECT_EQ(callText(pnlGetNextDigitalJoinDescription).result, 0);
    EXPECT_EQ(callText(pnlGetNextDigitalJoinDescription).text, "Power Off");

    // New format: a First of the other kind starts the digital Next again.
    ASSERT_EQ(loadNewFormat(), 0);
    ASSERT_EQ(pnlSetCurrentPanelType("LORVEX-1"), 0);
    EXPECT_EQ(callText(pnlGetFirstDigitalJoinDescription).text, "Power On");
    EXPECT_EQ(callText(pnlGetNextDigitalJoinDescription).text, "Spare");
    // The digital run stood at position 2. This analog First resets the shared flag, so the
    // digital Next gives position 1, "Spare", a second time.
    EXPECT_EQ(callText(pnlGetFirstAnalogJoinDescription).text, "Volume");
    EXPECT_EQ(callText(pnlGetNextDigitalJoinDescription).text, "Spare");
    EXPECT_EQ(callText(pnlGetNextDigitalJoinDescription).text, "Power Off");

    // A name that does not fit ends the run: the following Next starts at position 1.
    const TextResult tooShort = callText(pnlGetNextDigitalJoinDescription, 3);
    EXPECT_EQ(tooShort.result, 0);
    EXPECT_EQ(tooShort.text.front(), '#');
    EXPECT_EQ(callText(pnlGetNextDigitalJoinDescription).text, "Spare");
}

TEST_F(Vorpex32Test, DovrekCompilerPanelsReadTheReservedJoinLists)
{
    ASSERT_EQ(loadFrom(oldFormatFolder()), 0);
    ASSERT_EQ(pnlSetCurrentPanelType("DOVREK"), 0);
    // This has to come before the first enumeration. "Level" is join 22 once the lists exist, as
    // checked below, but this question alone does not build them.
    EXPECT_EQ(pnlGetJoinValue("Level"), 0) << "only the other questions build the lists";

    // Interlock (with a run), momentary-to-analog, momentary (named in the family's
    // column) and toggle rows, in this order.
    EXPECT_EQ(digitalJoins(), (Names{"A", "B", "C", "Source 1", "Source 2", "Source 3", "Source 4", "Up", "Level",
                                     "Dovrek Mute", "Power"}));
    // The numbers follow from different row kinds. "Source 3" is a name produced by the run, and
    // it still has its own join, 33.
    const std::pair<const char *, int> numbers[] = {{"A", 11},     {"C", 13},           {"Source 3", 33}, {"Up", 21},
                                                    {"Level", 22}, {"Dovrek Mute", 41}, {"Power", 51}};
    for (const auto &[name, join] : numbers)
        EXPECT_EQ(pnlGetJoinValue(name), join) << name;
    EXPECT_EQ(pnlIsReservedJoin(41, 1), 1);
    EXPECT_EQ(pnlIsReservedJoin(91, 1), 0) << "not public for DOVREK";
    EXPECT_EQ(analogJoins(), (Names{"Volume", "Bass"})) << "join 0 is no join";
    // Kind 1 is analog here, while pnlIsReservedJoin uses type 2 for the same joins.
    EXPECT_EQ(description(6, 1), "Bass");
    EXPECT_EQ(pnlIsReservedJoin(6, 2), 1);
    // Of two rows for join 5 the later gives the range and the flag.
    EXPECT_EQ(analogRange(5), "0;255");
    EXPECT_EQ(pnlGetResAnalogFlag(5), 3);
    EXPECT_EQ(analogRange(6), "-10;10");

    // "WIMBEL(Public)" comes before "LORVEX-2(Public)": the family's list and names.
    ASSERT_EQ(pnlSetCurrentPanelType("LORVEX-2"), 0);
    // The change of panel replaces the lists: "A", "B" and "C" are gone, and the momentary names
    // now come from the WIMBEL column.
    EXPECT_EQ(digitalJoins(), (Names{"Source 1", "Source 2", "Source 3", "Source 4", "Wimbel Left", "Wimbel Right", "Power"}));
    EXPECT_EQ(pnlGetJoinValue("Wimbel Right"), 62);
    EXPECT_EQ(analogJoins(), (Names{"Volume", "Wimbel Treble"}));
}

TEST_F(Vorpex32Test, TheKeyboardJoinsPassOverOtherTypes)
{
    EXPECT_EQ(keyboardNext(0).result, -1) << "nothing loaded";
    // Both formats must give the same keyboard joins.
    for (const QString &folder : {oldFormatFolder(), newFormatFolder()}) {
        // Without the reset the second pass could find the list held from the first, and the check
        // that Next never reads would prove nothing.
        CVorpex32App::ResetForTests();
        ASSERT_EQ(loadFrom(folder), 0);
        EXPECT_EQ(keyboardNext(0).result, -1) << "Next never reads";
        // First reads the list and stands at position 0, a digital key. The following calls pass
        // position 1 (analog), 2 ("Key Space"), 3 (serial) and then the end.
        EXPECT_EQ(keyboardFirst(0), 1);
        EXPECT_EQ(keyboardNext(0).result, 0) << "the analog key";
        EXPECT_EQ(keyboardNext(0).text, "Key Space");
        EXPECT_EQ(keyboardNext(0).result, 0) << "the serial key";
        EXPECT_EQ(keyboardNext(0).result, -1);

        // The row numbered 0 left no gap: the analog key is at position 1.
        EXPECT_EQ(keyboardFirst(1), 0);
        EXPECT_EQ(keyboardNext(1).text, "Key Level");
        // Type 2 is serial. The same number asked with type 0 finds nothing, so number and type
        // must both match.
        const TextResult found = callText([](char *b, int l) { return pnlGetKeyboardJoinDescription(b, l, 1004, 2); });
        EXPECT_EQ(found.text, "Key Text");
        EXPECT_EQ(callText([](char *b, int l) { return pnlGetKeyboardJoinDescription(b, l, 1004, 0); }).result, 0);
        EXPECT_EQ(pnlGetKeyboardJoinValue("Key Space", 0), 1003);
        EXPECT_EQ(pnlGetKeyboardJoinValue("Key Space", -7), 1003) << "the second argument is not read";
        EXPECT_EQ(pnlGetKeyboardJoinValue("Key Unused", 0), 0);
        EXPECT_EQ(pnlIsKeyboardJoin(1002, 1), 1);
        EXPECT_EQ(pnlIsKeyboardJoin(1002, 0), 0);
    }
}

TEST_F(Vorpex32Test, WithoutAJoinsFileBesideTheDatabaseTheFileBesideTheProgramServes)
{
    // Only the database is copied. Without the joins file beside it, the keyboard list and the
    // reserved join lists both have to come from the other file.
    const ScratchDatabase withoutJoins(oldFormatFolder());
    ASSERT_EQ(loadFrom(withoutJoins.folder()), 0);
    ASSERT_EQ(pnlSetCurrentPanelType("DOVREK"), 0);
    EXPECT_EQ(keyboardFirst(0), 1);
    EXPECT_EQ(callText(pnlGetFirstDigitalJoinDescription).text, "A");
}

TEST_F(Vorpex32Test, AnEngineErrorOfTheJoinsDatabaseIsShown)
{
    // The application is handed a pointer to this object, so it has to live as long as questions
    // may report errors.
    ScriptedMessageService messages;
    ScratchDatabase scratch(oldFormatFolder());
    QFile broken(scratch.filePath(kJoinsFile));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    // The file exists but is no database. Its presence matters: if it were absent, the file beside
    // the program would serve and no error would arise.
    broken.write(QByteArray(4096, 'x'));
    broken.close();
    // The load succeeds despite the broken joins file, so the error appears only with the
    // questions below.
    ASSERT_EQ(loadFrom(scratch.folder()), 0);
    CVorpex32App::instance().SetMessageService(&messages);
    ASSERT_EQ(pnlSetCurrentPanelType("DOVREK"), 0);

    // Each of the three questions tries the file again and shows its own box, which gives the
    // count of 3. The callers get their ordinary refusal besides.
    EXPECT_EQ(callText(pnlGetFirstDigitalJoinDescription).result, 0);
    EXPECT_EQ(keyboardFirst(0), -1);
    EXPECT_EQ(analogRange(5), "-");
    ASSERT_EQ(messages.shown.size(), 3u);
    for (const ScriptedMessageService::Shown &box : messages.shown) {
        EXPECT_FALSE(box.text.isEmpty());
        EXPECT_EQ(box.buttons, MessageButtons::Ok);
    }
}

// Rows an edited joins file may hold: each is the only public row for DOVREK.
TEST_F(Vorpex32Test, HostileReservedJoinRowsKeepNamesAndNumbersPaired)
{
    // In interlock rows every second number is a join: "1;0;2" holds joins 1 and 2. A name "*n"
    // continues the name before it by counting up, so "Source 1" leads to "Source 2" and "Source
    // 3", and the joins at hand bound the run even for a huge n. A run whose count is negative,
    // missing or not a number gives no entry for the whole row. Otherwise the shorter of the two
    // lists decides, and surplus names or joins are dropped.
    const struct
    {
        const char *table;
        const char *joins;
        const char *names;
        // A pair with number 0 is still listed by name. Its value check cannot tell it from an
        // unknown name, so the comparison of the lists is what proves it.
        std::vector<std::pair<std::string, int>> pairs;
    } cases[] = {
        {"Interlock Reserved Joins", "1;0;2;0;3;0", "Source 1;*2147483647", {{"Source 1", 1}, {"Source 2", 2}, {"Source 3", 3}}},
        {"Interlock Reserved Joins", "1;0;2", "Run 1;*-3", {}},
        {"Interlock Reserved Joins", "1;0;2", "Run 1;*", {}},
        {"Interlock Reserved Joins", "1;0;2", "Run 1;*x", {}},
        {"Interlock Reserved Joins", "1;0;2", "A;B;C", {{"A", 1}, {"B", 2}}},
        {"Interlock Reserved Joins", "1;0;2;0;3", "A", {{"A", 1}}},
        {"MomentarToAnalog Reserved Joins", "21", "Up;Level", {{"Up", 21}}},
        {"MomentarToAnalog Reserved Joins", "21;22;23", "Up;Level;Extra", {{"Up", 21}, {"Level", 22}}},
        {"Toggle Reserved Joins", "", "Power", {}},
        {"Toggle Reserved Joins", "abc", "Power", {{"Power", 0}}},
    };
    for (const auto &c : cases) {
        // A fresh copy for each case keeps the row of one case out of the next.
        ScratchDatabase scratch(oldFormatFolder(), {kJoinsFile});
        const QString joins = scratch.filePath(kJoinsFile);
        // Existing rows are hidden from DOVREK in all four tables, or their names would mix with
        // those of the added row.
        for (const char *table : {"Interlock Reserved Joins", "MomentarToAnalog Reserved Joins", "Momentary Reserved Joins",
                                  "Toggle Reserved Joins"})
            execute(joins, QStringLiteral("UPDATE \"%1\" SET \"DOVREK(Public)\" = 0").arg(QLatin1String(table)).toUtf8().constData());
        // -1 is the engine's True. The texts are put between single quotes as they are, so a case
        // must not contain a single quote.
        execute(joins, QStringLiteral("INSERT INTO \"%1\" (\"Join\", \"Join Name\", \"DOVREK(Public)\") VALUES ('%2', '%3', -1)")
                           .arg(QLatin1String(c.table), QLatin1String(c.joins), QLatin1String(c.names))
                           .toUtf8()
                           .constData());
        // Drops what the previous case left in memory, so that the lists are built from this copy.
        CVorpex32App::ResetForTests();
        ASSERT_EQ(loadFrom(scratch.folder()), 0);
        ASSERT_EQ(pnlSetCurrentPanelType("DOVREK"), 0);
        Names expected;
        for (const auto &[name, join] : c.pairs)
            expected.push_back(name);
        // This enumeration has to come before the values are asked, because it builds the lists
        // and pnlGetJoinValue does not.
        EXPECT_EQ(digitalJoins(), expected) << c.names;
        for (const auto &[name, join] : c.pairs)
            EXPECT_EQ(pnlGetJoinValue(name.c_str()), join) << c.names << " " << name;
    }
}

TEST_F(Vorpex32Test, HostileJoinNumbersReadAsTheirColumnTypeSays)
{
    ScratchDatabase scratch(oldFormatFolder(), {kJoinsFile});
    // 70000 - 65536 = 4464 is what remains of the first number. "abc" reads as 0, and a definition
    // numbered 0 gives no entry, so "Menu" disappears.
    execute(scratch.path(), "UPDATE \"Digital Join Definitions\" SET \"LORVEX-1\" = 70000 WHERE \"Join Function\" = 'Power On';"
                            "UPDATE \"Digital Join Definitions\" SET \"LORVEX-1\" = 'abc' WHERE \"Join Function\" = 'Menu'");
    // Keyboard rows are tested for 0 by their low 16 bits but keep the whole number. 65536 has 0
    // there and is left out; 65537 has 1 there and stays 65537, not 1.
    execute(scratch.filePath(kJoinsFile), "INSERT INTO \"Internal Keyboard Reserved Joins\" VALUES "
                                          "('Key Wide', 65536, 'Digital'), ('Key Wider', 65537, 'Digital')");
    ASSERT_EQ(loadFrom(scratch.folder()), 0);
    ASSERT_EQ(pnlSetCurrentPanelType("LORVEX-1"), 0);
    EXPECT_EQ(digitalJoins(), (Names{"Power On", "Power Off"}));
    EXPECT_EQ(pnlGetJoinValue("Power On"), 4464) << "the low 16 bits of 70000";
    EXPECT_EQ(pnlIsKeyboardJoin(65536, 0), 0) << "0 in its low 16 bits";
    EXPECT_EQ(pnlGetKeyboardJoinValue("Key Wide", 0), 0);
    EXPECT_EQ(pnlGetKeyboardJoinValue("Key Wider", 0), 65537);
}

} // namespace
