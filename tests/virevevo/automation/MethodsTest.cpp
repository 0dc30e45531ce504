/*
 * Drives the automation methods on a served document and reads the effects back from doc, from the
 * methods' own answers and from a scripted sink. serve() has to come first, because methods()
 * reaches through the server; givePanel(), ProjectNew() or ProjectOpen() then puts a panel into
 * the document. Some calls travel over the bus through automation(), others go straight to the
 * object. Two scripted panels stand for the special model families and record what reaches them,
 * while the tests set ClassID or PanelName to choose the family.
 */
#include "AutomationFixture.h"

#include "virevevo/document/ProgramVersion.h"
#include "virevevo/panel/capabilities/CombinableButtons.h"
#include "virevevo/panel/capabilities/ConfigurablePositions.h"
#include "virevevo/panel/capabilities/SingleRowPositions.h"
#include "virevevo/panel/capabilities/TwoColumnPanel.h"

#include <QTemporaryDir>

#include <functional>

namespace {

// A two-column model that records the part sizes it is switched to.
class ColumnsPanel : public PlainPanel, public ITwoColumnPanel
{
public:
    using PlainPanel::PlainPanel;

    int GetLeftColumnType() const override { return 6; }
    int GetRightColumnType() const override { return 6; }
    void OnSwitchParts(std::uint32_t partSizes) override { switched.push_back(partSizes); }

    // One entry for each call, in call order, holding the whole word, so a call that should not
    // have happened shows as an extra entry.
    std::vector<std::uint32_t> switched;
};

// The same model with the capabilities of the configurable keypad and of the
// combinable-buttons panel: it records what the automation asks of them.
class FamilyScriptedPanel : public PlainPanel,
                            public IConfigurablePositions,
                            public ISingleRowPositions,
                            public ICombinableButtons
{
public:
    using PlainPanel::PlainPanel;

    // The queries give fixed answers that the tests look for: IsEngravableProgrammingArea's true
    // becomes a 1, and GetProgramConfigType's 2 is handed on as it is.
    bool IsSpacer(int) const override { return false; }
    bool IsNormalShingle(int) const override { return false; }
    bool IsEngravableProgrammingArea(int) const override { return true; }
    int GetProgramConfigType(int) const override { return 2; }
    int GetPositionAreaId(int, bool, bool) const override { return 0; }
    int GetPositionHeight(int) const override { return 0; }
    void SetProgramConfigType(int areaId, int type) override
    {
        calls << QStringLiteral("SetProgramConfigType %1 %2").arg(areaId).arg(type);
    }
    void UpdateButtonConfigurations() override {}
    void SetMode(int) override {}
    void SetEngraveConfigType(int, int) override {}
    void SetNormalShingle(int, bool) override {}
    void SetSpacer(int, bool) override {}
    void SetDigitalFeedback(int position, bool on) override
    {
        // The flag is written as a number, so position 5 switched on reads "SetDigitalFeedback 5
        // 1".
        calls << QStringLiteral("SetDigitalFeedback %1 %2").arg(position).arg(int(on));
    }

    int GetSelectedCount() const override { return 1; }
    CombineRefusal WhyNotCombinable() const override { return CombineRefusal::None; }
    SCombinableButtonInfo GetButtonRecord(int) const override { return {}; }
    // A splittable key that is no piece of a split one is enough for CanSplit to answer 1 below,
    // although CanSplitButton says false here.
    bool IsSplittableKey(int) const override { return true; }
    bool IsPieceOfSplitKey(int) const override { return false; }
    bool CanSplitButton(int) const override { return false; }
    bool CanUnsplitButton(int) const override { return false; }
    void SplitButton(int areaIndex) override { calls << QStringLiteral("SplitButton %1").arg(areaIndex); }
    void UnsplitButton(int) override {}

    // Holds the calls of SetProgramConfigType, SetDigitalFeedback and SplitButton in order. The
    // setters with empty bodies leave no trace, so a test can't tell from this list whether they
    // ran.
    QStringList calls;
};

class MethodsTest : public AutomationTest
{
protected:
    // Needs a prior serve(), which provides the server; the reference belongs to that server.
    CAutomationMethods &methods() { return server->Methods(); }
};

TEST_F(MethodsTest, AnEmbeddedDocumentWaitsForAProjectButAnswersItsModeAtOnce)
{
    serve(true);
    CAutomationMethods &m = methods();
    // With no panel yet, the methods answer with fixed values instead of failing: one text line,
    // -1 for the configuration type, 0 for the selection.
    EXPECT_EQ(m.GetPanelName(), QString());
    EXPECT_EQ(m.GetNumTextLines(1), 1);
    EXPECT_TRUE(m.IsTwoSeperateLines(1));
    EXPECT_EQ(m.GetBOMItems(), QStringLiteral("Test"));
    EXPECT_EQ(m.GetButtonConfigType(1), -1);
    EXPECT_EQ(m.GetMode(), 11);
    EXPECT_EQ(m.GetSelectedAreaNum(), 0);

    EXPECT_TRUE(automation(QStringLiteral("ProjectOpen"), {sampleLayout()}).toBool());
    EXPECT_EQ(m.GetPanelName(), QStringLiteral("KORVAN-1"));
    EXPECT_EQ(m.GetAreaText(1, 1), QStringLiteral("Lobby"));
    // A line number past the second gives an empty text, just as an area number past the last one
    // does.
    EXPECT_EQ(m.GetAreaText(1, 3), QString());
    EXPECT_EQ(m.GetAreaText(7, 1), QString()) << "the sample has six areas";

    // A missing file leaves the project that was open.
    EXPECT_FALSE(m.ProjectOpen(sampleLayout() + QStringLiteral(".missing")));
    EXPECT_EQ(m.GetPanelName(), QStringLiteral("KORVAN-1"));
}

// No installer registers the program's version here: the program's own answers, as
// About shows it, unless a version is registered.
TEST_F(MethodsTest, TheVersionIsTheRegisteredOneOrTheProgramsOwn)
{
    serve(false);
    // Three states follow in turn: no key at all, a key without a version, and a key with one. The
    // delete makes sure that the first state really holds.
    RegistryKey::deleteKey(RegistryHive::LocalMachine, RegistryPaths::Program);
    EXPECT_EQ(automation(QStringLiteral("GetVirevevoVersion")).toString(), ProgramVersionText());
    // The program's key without a version, as the run command leaves it.
    RegistryKey key = RegistryKey::create(RegistryHive::LocalMachine, RegistryPaths::Program);
    EXPECT_EQ(automation(QStringLiteral("GetVirevevoVersion")).toString(), ProgramVersionText());
    // The value is written while the document is already being served, and the next call has to
    // see it, so the version can't be remembered from an earlier answer.
    key.setValue(QStringLiteral("Version"), QStringLiteral("5.04.021"));
    EXPECT_EQ(automation(QStringLiteral("GetVirevevoVersion")).toString(), QStringLiteral("5.04.021"));
}

TEST_F(MethodsTest, ANewProjectIsMadeForANewPanelNameOnly)
{
    serve(false);
    CAutomationMethods &m = methods();
    EXPECT_FALSE(m.ProjectNew(QStringLiteral("KORVAN-1"))) << "a model name, not a new panel name";
    // The refused name must not leave a half-made project behind.
    EXPECT_FALSE(m.GetPanelName().size());
    EXPECT_TRUE(m.ProjectNew(QStringLiteral("KORVAN-1 Touch")));
    EXPECT_EQ(m.GetPanelName(), QStringLiteral("KORVAN-1"));
    EXPECT_EQ(doc->m_PanelInfo.FilePath, QStringLiteral("Untitled"));
    EXPECT_GT(doc->m_PanelInfo.NumButtons, 0);

    // This model starts from the program's own template layout.
    doc->m_strProgramFolder = programDir() + QLatin1Char('/');
    // The same document takes a second project, so the name and the twelve buttons have to replace
    // those of the first.
    EXPECT_TRUE(m.ProjectNew(QStringLiteral("BEXOL-4 Keypad")));
    EXPECT_EQ(m.GetPanelName(), QStringLiteral("BEXOL-4"));
    EXPECT_EQ(doc->m_PanelInfo.NumButtons, 12);
}

// A new project made from the program's own template is modified at once, and the host
// hears so; a new project of any other model is left unmodified, and nothing is said.
TEST_F(MethodsTest, ANewProjectFromTheTemplateIsModifiedAtOnce)
{
    serve(true);
    doc->m_strProgramFolder = programDir() + QLatin1Char('/');
    // Advised before the first project is made, so that no event of either round can be missed.
    ScriptedSink &sink = advise(QStringLiteral("/Sink"));
    for (const auto &[model, fromTemplate] : {std::pair{"KORVAN-1 Touch", false}, {"BEXOL-4 Keypad", true}}) {
        SCOPED_TRACE(model);
        // The sink keeps the events of earlier rounds, so each round compares with the count at
        // its start.
        const qsizetype heard = sink.events().count(QStringLiteral("OnDocumentModified"));
        ASSERT_TRUE(automation(QStringLiteral("ProjectNew"), {QString::fromLatin1(model)}).toBool());
        EXPECT_EQ(doc->IsModified(), fromTemplate);
        // For the template one or more new events will do; for the other model there must be none
        // at all.
        EXPECT_EQ(sink.events().count(QStringLiteral("OnDocumentModified")) > heard, fromTemplate);
    }
}

TEST_F(MethodsTest, AnOpenedLayoutIsEditedAndSavedThroughTheBus)
{
    serve(true);
    ScriptedSink &sink = advise(QStringLiteral("/Sink"));
    ASSERT_TRUE(automation(QStringLiteral("ProjectOpen"), {sampleLayout()}).toBool());
    // The answer 0 means that the text was taken. It is stored in capitals, unlike with
    // SetAreaTextLines, which keeps lower case.
    EXPECT_EQ(automation(QStringLiteral("SetAreaTextLong"), {2, QStringLiteral("front door"), QString(), 1, false, 0, 0})
                  .toInt(),
              0);
    EXPECT_EQ(automation(QStringLiteral("GetAreaText"), {2, 1}).toString(), QStringLiteral("FRONT DOOR"));
    // Setting a text must not select the area as a side effect.
    EXPECT_EQ(doc->m_nSelectedArea, 0);
    QTemporaryDir folder;
    const QString saved = folder.filePath(QStringLiteral("Edited.egr"));
    EXPECT_TRUE(automation(QStringLiteral("SaveProject"), {saved}).toBool());
    EXPECT_TRUE(QFileInfo::exists(saved));
    EXPECT_TRUE(sink.events().contains(QStringLiteral("OnDocumentModified")));
    // The host hears of a save that could not be made.
    EXPECT_FALSE(automation(QStringLiteral("SaveProject"), {folder.filePath(QStringLiteral("missing/Edited.egr"))})
                     .toBool());

    // Reopening the saved file shows that the text reached the disk and was not just still held by
    // the document.
    ASSERT_TRUE(automation(QStringLiteral("ProjectOpen"), {saved}).toBool());
    EXPECT_EQ(methods().GetAreaText(2, 1), QStringLiteral("FRONT DOOR"));
}

TEST_F(MethodsTest, SelectingAnAreaClicksItsCentre)
{
    serve(false);
    givePanel(3);
    CAutomationMethods &m = methods();
    // Both strings start with a text that no cue has, so a method that leaves them alone can be
    // told from one that clears them.
    QString in = QStringLiteral("untouched"), out = QStringLiteral("untouched");
    m.GetSelectButtonCues(&in, &out);
    EXPECT_EQ(in, QStringLiteral("untouched")) << "nothing selected";
    m.SetSelectedArea(2);
    EXPECT_EQ(m.GetSelectedAreaNum(), 2);
    m.GetSelectButtonCues(&in, &out);
    EXPECT_EQ(in, QStringLiteral("in2"));
    EXPECT_EQ(out, QStringLiteral("out2"));
    // The panel has three areas; a number past the end keeps the earlier selection instead of
    // clearing it.
    m.SetSelectedArea(4);
    EXPECT_EQ(m.GetSelectedAreaNum(), 2) << "no such area";
}

TEST_F(MethodsTest, SetAreaTextStoresUpperCaseAndTheFontsOfTheCodes)
{
    serve(false);
    givePanel(2);
    // The last two arguments are the font codes of line one and line two: code 1 gives the plain
    // face, code 7 the outline one.
    methods().SetAreaText(1, QStringLiteral("up"), QStringLiteral("down"), 2, true, 1, 7);
    const CAreaVirevevo &area = *doc->m_pPanel->Area(1);
    EXPECT_EQ(area.TextLine1, QStringLiteral("UP"));
    EXPECT_EQ(area.TextLine2, QStringLiteral("DOWN"));
    EXPECT_EQ(area.LogFont1.lfFaceName, QStringLiteral("Talvorin Transport"));
    EXPECT_EQ(area.LogFont2.lfFaceName, QStringLiteral("Talvorin Transport Outline"));
    EXPECT_EQ(area.LogFont2.lfCharSet, 2);
    // Codes don't make a round trip: line two was set with 7 and reads back as 2.
    EXPECT_EQ(methods().GetAreaFontLong(1, 2), 2);
    EXPECT_TRUE(doc->IsModified());
}

// BEXOL-5's twelve keys carry fixed legends: the text setters answer as usual but the
// legends stay.
TEST_F(MethodsTest, TheTextSettersKeepTheFixedLegendsOfANumericKeypad)
{
    serve(false);
    CAutomationMethods &m = methods();
    ASSERT_TRUE(m.ProjectNew(QStringLiteral("BEXOL-5 Numeric")));
    const CAreaVirevevo &key = *doc->m_pPanel->Area(3);
    // If area 3 did not start with the legend "1", finding "1" after each setter would prove
    // nothing.
    ASSERT_EQ(key.TextLine1, QStringLiteral("1"));
    const QString typed = QStringLiteral("a");

    m.SetAreaText(3, typed, QString(), 1, false, 0, 0);
    EXPECT_EQ(m.GetAreaText(3, 1), QStringLiteral("1"));
    EXPECT_EQ(key.LogFont1.lfHeight, 70);

    // The 0 speaks of the fit alone; a caller can't learn from it that the legend stayed.
    EXPECT_EQ(m.SetAreaTextLong(3, typed, QString(), 1, false, 0, 0), 0) << "the text fits";
    EXPECT_EQ(m.GetAreaText(3, 1), QStringLiteral("1"));

    QString line1 = typed, line2;
    // Here too the answer and the text handed back are those of an ordinary area: 1 and "a", while
    // the area keeps "1".
    EXPECT_EQ(m.SetAreaTextLines(3, &line1, 0, &line2, 0, false), 1);
    EXPECT_EQ(line1, typed);
    EXPECT_EQ(m.GetAreaText(3, 1), QStringLiteral("1"));
    EXPECT_EQ(key.LogFont1.lfHeight, 70);
    // The document counts as modified although no legend changed.
    EXPECT_TRUE(doc->IsModified());
}

TEST_F(MethodsTest, SetAreaTextLinesShortensTheTextsToTheAreaAndHandsThemBack)
{
    // The area is 800 units wide, or just wider than "ABC", or a unit short of "ABC", a
    // space and an "x".
    enum class Width { Full, FirstOnly, ShortOfALetter };
    struct Case
    {
        const char *name;
        const char *line1;
        const char *line2;
        bool twoSeparate;
        int maxLines;
        Width width;
        // What the area holds afterwards. The number of lines can be 2 with an empty second line,
        // as when a too wide first line drops "second".
        const char *stored1;
        const char *stored2;
        int lines;
        // What the caller gets back as line two: the text as shortened, also when the
        // area does not keep it.
        const char *back2;
    };
    // WIDE is a line of W's far wider than the area; shortened, the most of them that fit
    // alone, or beside the first line and a space.
    const QString wide(200, QLatin1Char('W'));
    // An area of one line given two separate texts ends up with just the second. In the stacked
    // cases the first line has priority and the second gets the room that is left.
    const Case cases[] = {
        {"one line only keeps line two", "first", "second", true, 1, Width::Full, "", "second", 1, "second"},
        {"stacked lines", "first", "second", true, 2, Width::Full, "first", "second", 2, "second"},
        {"first alone too wide drops the second", "WIDE", "second", false, 2, Width::Full, "WIDE", "", 2, "second"},
        {"the second gives way to the first", "ABC", "WIDE", false, 2, Width::Full, "ABC", "WIDE", 2, "WIDE"},
        {"no room beside the first ends the second", "ABC", "xy", false, 2, Width::FirstOnly, "ABC", "", 2, ""},
        {"the space beside the first counts", "ABC", "xy", false, 2, Width::ShortOfALetter, "ABC", "", 2, ""},
        {"lower case kept", "low", "", false, 2, Width::Full, "low", "", 1, ""},
    };
    // The lines are set in the fonts of the codes 0 and 1.
    constexpr int code1 = 0;
    // The codes differ on purpose: the first line and the space after it are measured in one font,
    // the second line in the other, and mixing them up would shift the limits.
    constexpr int code2 = 1;
    serve(false);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh panel for each case, so that no width, text or line count carries over.
        CPanelVirevevo &panel = givePanel(1);
        CAreaVirevevo &area = *panel.Area(1);
        area.MaxTextLines = c.maxLines;
        // Widths come from the panel's own measuring, not from fixed numbers, so the limits hold
        // whatever fonts the machine has.
        const auto measure = [&](const QString &text, int code) {
            LOGFONT font = DefaultLogFont();
            font.lfFaceName = CAutomationMethods::FontCodeToName(code);
            return panel.MeasureTextWithFont(&area, text, font).cx;
        };
        // Say "ABC" measures 60, the space 10 and "x" 12. FirstOnly makes the area 61 wide, so
        // "ABC" fits and nothing fits after it. ShortOfALetter makes it 60 + 10 + 12 - 1 = 81,
        // which leaves 11 for an "x" of 12. If the space were forgotten, 21 would be left and the
        // "x" would wrongly stay.
        if (c.width == Width::FirstOnly)
            area.Rect.right = area.Rect.left + measure(QStringLiteral("ABC"), code1) + 1;
        else if (c.width == Width::ShortOfALetter)
            area.Rect.right =
                area.Rect.left + measure(QStringLiteral("ABC "), code1) + measure(QStringLiteral("x"), code2) - 1;
        // Taken after the adjustment above, so that it is the width the method works with.
        const int width = area.Rect.right - area.Rect.left;
        // The longest run of W's that is strictly narrower than the room; a text exactly as wide
        // as the room does not fit.
        const auto fitting = [&](int code, int room) {
            qsizetype n = 0;
            while (n < wide.size() && measure(wide.left(n + 1), code) < room)
                ++n;
            // If all 200 letters fitted, the case would not test any shortening.
            EXPECT_LT(n, wide.size());
            return wide.left(n);
        };
        // "WIDE" in the table is a marker for the long line; other texts stand for themselves.
        const auto expand = [&](const char *text) {
            return QString::fromLatin1(text) == "WIDE" ? wide : QString::fromLatin1(text);
        };
        QString line1 = expand(c.line1);
        QString line2 = expand(c.line2);
        // Both strings are passed by address and overwritten with the shortened texts, which is
        // why they are compared again below.
        EXPECT_EQ(methods().SetAreaTextLines(1, &line1, code1, &line2, code2, c.twoSeparate), 1);
        const auto shortened1 = [&](const char *text) {
            return QString::fromLatin1(text) == "WIDE" ? fitting(code1, width) : QString::fromLatin1(text);
        };
        // The second line's room is the area less the first line and a space: 800 wide with "ABC "
        // at 70 leaves 730. The first line is measured as the table writes it, so a case with a
        // wide second line needs a first line that is not the marker.
        const auto shortened2 = [&](const char *text) {
            const int beside = measure(QString::fromLatin1(c.line1) + QLatin1Char(' '), code1);
            return QString::fromLatin1(text) == "WIDE" ? fitting(code2, width - beside) : QString::fromLatin1(text);
        };
        const QString stored1 = shortened1(c.stored1);
        const QString stored2 = shortened2(c.stored2);
        EXPECT_EQ(area.TextLine1, stored1);
        EXPECT_EQ(area.TextLine2, stored2);
        EXPECT_EQ(area.NumTextLines, c.lines);
        EXPECT_EQ(line1, stored1) << "the caller learns what was stored";
        EXPECT_EQ(line2, shortened2(c.back2));
    }
    // The last round's panel is still in place. With two empty texts the answer is 0, not the 1 of
    // the rounds above.
    QString empty1, empty2;
    EXPECT_EQ(methods().SetAreaTextLines(1, &empty1, 0, &empty2, 0, false), 0);
}

TEST_F(MethodsTest, FeedbackValuesAreCheckedAndStored)
{
    serve(false);
    givePanel(2);
    CAutomationMethods &m = methods();
    const CAreaVirevevo &area = *doc->m_pPanel->Area(2);
    // Values from 0 to 65535 are accepted and stored as a percentage: 32768 of 65535 is just over
    // 50 percent and is kept as 50. The neighbours on either side, 65536 and -1, are refused.
    const std::tuple<int, bool, int> analog[] = {{32768, true, 50}, {65535, true, 100}, {0, true, 0},
                                                 {65536, false, 0}, {-1, false, 0}};
    for (const auto &[value, accepted, shade] : analog) {
        EXPECT_EQ(m.SetAreaFeedbackAnalog(QStringLiteral("in2"), value), accepted) << value;
        if (accepted) {
            EXPECT_EQ(area.AnalogFeedback, shade) << value;
        }
    }
    EXPECT_FALSE(m.SetAreaFeedbackAnalog(QStringLiteral("nowhere"), 5));
    doc->m_PanelInfo.IndicatorIntensity = 40;
    // This name reaches the panel's own intensity, not an area, and the value isn't scaled: 5
    // turns the 40 into 100.
    EXPECT_TRUE(m.SetAreaFeedbackAnalog(QStringLiteral("Indicator_Intensity"), 5));
    EXPECT_EQ(doc->m_PanelInfo.IndicatorIntensity, 100);

    // Digital feedback lands in the same field as analog feedback, with "on" stored as the full
    // 100.
    EXPECT_TRUE(m.SetAreaFeedbackDigital(QStringLiteral("in2"), true));
    EXPECT_EQ(area.AnalogFeedback, 100);
    EXPECT_TRUE(m.SetAreaFeedbackSerial(QStringLiteral("in2"), QStringLiteral("text")));
    EXPECT_FALSE(m.SetAreaFeedbackSerial(QStringLiteral("nowhere"), QStringLiteral("text")));
    // A press finds its area by the output cue, where the feedback calls go by the input cue.
    EXPECT_TRUE(m.SetAreaPress(QStringLiteral("out2"), true, QStringLiteral("ON")));
    EXPECT_EQ(area.DigitalFeedback, 1);
    EXPECT_EQ(area.FeedbackText, QStringLiteral("ON"));
}

TEST_F(MethodsTest, TheConfigurableKeypadTakesDigitalFeedbackByPosition)
{
    serve(false);
    FamilyScriptedPanel &panel = givePanel<FamilyScriptedPanel>(6);
    doc->m_PanelInfo.ClassID = 5;
    CAutomationMethods &m = methods();
    // The digits after "LED" are the position: "LED05" is 5. The panel has six, so "LED07" is past
    // the end, and "LEDAB" holds no number.
    EXPECT_TRUE(m.SetAreaFeedbackDigital(QStringLiteral("LED05"), true));
    EXPECT_FALSE(m.SetAreaFeedbackDigital(QStringLiteral("LED07"), true));
    EXPECT_FALSE(m.SetAreaFeedbackDigital(QStringLiteral("LEDAB"), true));
    // A single entry shows that the two refused names never reached the panel.
    EXPECT_EQ(panel.calls, QStringList{QStringLiteral("SetDigitalFeedback 5 1")});
    EXPECT_FALSE(m.Combine(1)) << "its buttons are not combinable through this method";
}

// The family's model by its type, but a panel without the family's capability: the
// method answers its failure value; with the capability the family's operation runs.
TEST_F(MethodsTest, AModelWithoutTheFamilysCapabilityAnswersTheFailureValue)
{
    const struct
    {
        const char *name;
        int type;
        // Wrapped to return int, so that methods answering bool and methods answering int share
        // one table.
        std::function<int(CAutomationMethods &)> call;
        // The failure value is not the same for all: reading the configuration answers -1, since
        // the other methods' 0 would not stand out as a failure there, and the rest answer 0.
        int without;
        int with;
        QStringList calls;
    } cases[] = {
        {"digital feedback", 5,
         [](CAutomationMethods &m) { return int(m.SetAreaFeedbackDigital(QStringLiteral("LED05"), true)); }, 0, 1,
         {"SetDigitalFeedback 5 1"}},
        {"read the configuration", 5, [](CAutomationMethods &m) { return m.GetButtonConfigType(1); }, -1, 2, {}},
        {"configure", 5, [](CAutomationMethods &m) { return int(m.SetButtonConfigType(1, 2)); }, 0, 1,
         {"SetProgramConfigType 1 2"}},
        {"engravable", 5, [](CAutomationMethods &m) { return int(m.IsEngravable(QStringLiteral("out1"))); }, 0, 1, {}},
        {"can split", 100, [](CAutomationMethods &m) { return m.CanSplit(1); }, 0, 1, {}},
        {"split", 100, [](CAutomationMethods &m) { return m.Split(1); }, 0, 1, {"SplitButton 1"}},
    };
    serve(false);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case runs twice with the same type number, and just the panel's class differs, so a
        // changed answer comes from the capability alone.
        givePanel<PlainPanel>(2);
        doc->m_PanelInfo.ClassID = c.type;
        EXPECT_EQ(c.call(methods()), c.without);
        // A new panel for each case starts with an empty list, so the calls compared below are
        // this case's own.
        FamilyScriptedPanel &panel = givePanel<FamilyScriptedPanel>(2);
        doc->m_PanelInfo.ClassID = c.type;
        EXPECT_EQ(c.call(methods()), c.with);
        EXPECT_EQ(panel.calls, c.calls);
    }
}

TEST_F(MethodsTest, ExclusionTogglesAndTheLayoutCountsAsChanged)
{
    serve(false);
    givePanel(2);
    CAutomationMethods &m = methods();
    // Area 9 does not exist on a panel of two, yet the answer is true; the modified flag is what
    // tells whether anything was toggled.
    EXPECT_TRUE(m.ToggleExcluded(9));
    EXPECT_FALSE(doc->IsModified()) << "nothing changed";
    EXPECT_TRUE(m.ToggleExcluded(2));
    EXPECT_TRUE(m.IsExcluded(2));
    EXPECT_TRUE(doc->IsModified());
    EXPECT_TRUE(m.ToggleExcluded(2));
    EXPECT_FALSE(m.IsExcluded(2));
}

// The handheld keypad's keys are excluded a set at a time, and any number names a set by
// its parity: -1 the odd keys, 0 the even ones.
TEST_F(MethodsTest, TheHandheldKeypadTogglesTheSetOfAnyNumber)
{
    serve(false);
    ASSERT_TRUE(automation(QStringLiteral("ProjectNew"), {QStringLiteral("ZOLVAR-1 Handheld")}).toBool());
    // Reads the ten keys back one at a time over the bus, as a host would.
    const auto excluded = [this] {
        QList<int> keys;
        for (int i = 1; i <= 10; ++i) {
            if (automation(QStringLiteral("IsExcluded"), {i}).toBool())
                keys << i;
        }
        return keys;
    };
    // In C++ -1 % 2 is -1, not 1, so a parity test written as "equals 1" would take this number
    // for an even one.
    EXPECT_TRUE(automation(QStringLiteral("ToggleExcluded"), {-1}).toBool());
    EXPECT_EQ(excluded(), (QList<int>{1, 3, 5, 7, 9}));
    EXPECT_TRUE(doc->IsModified());
    EXPECT_TRUE(automation(QStringLiteral("ToggleExcluded"), {0}).toBool());
    EXPECT_EQ(excluded(), (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    // Each call toggles its set and leaves the other alone: after -1 and 0 all ten keys are
    // excluded, and 11, being odd, brings the odd ones back.
    EXPECT_TRUE(automation(QStringLiteral("ToggleExcluded"), {11}).toBool());
    EXPECT_EQ(excluded(), (QList<int>{2, 4, 6, 8, 10}));
}

TEST_F(MethodsTest, OrdinaryPanelsHaveNoFamilyFeatures)
{
    serve(false);
    givePanel<PlainPanel>(2);
    CAutomationMethods &m = methods();
    // Filled beforehand to show that the method clears both strings; GetSelectButtonCues, by
    // contrast, leaves them alone when nothing is selected.
    QString names = QStringLiteral("x"), values = QStringLiteral("y");
    m.GetAvailableButtonConfigTypes(1, &names, &values);
    EXPECT_TRUE(names.isEmpty() && values.isEmpty());
    EXPECT_EQ(m.GetButtonConfigType(1), -1);
    EXPECT_EQ(m.CanSplit(1), 0);
    EXPECT_EQ(m.Split(1), 0);
    EXPECT_EQ(m.IsCombinable(1), 0);
    EXPECT_EQ(m.PanelHasFont(QStringLiteral("Arial")), 1);
    // Font names are matched with their exact case, unlike method names and the sides of
    // SwitchParts.
    EXPECT_EQ(m.PanelHasFont(QStringLiteral("arial")), 0);
    // Nothing to switch, and nothing fails.
    m.SwitchParts(QStringLiteral("right"), 3);
}

// The side names the column, in any case; the count goes to its half of the word.
TEST_F(MethodsTest, SwitchPartsReachesTheTwoColumnPanel)
{
    serve(false);
    // The model is given by its name here, where the keypad tests above set ClassID.
    doc->m_PanelInfo.PanelName = QStringLiteral("BEXOL-10");
    ColumnsPanel &panel = givePanel<ColumnsPanel>(2);
    CAutomationMethods &m = methods();
    m.SwitchParts(QStringLiteral("right"), 3);
    m.SwitchParts(QStringLiteral("LEFT"), 2);
    m.SwitchParts(QStringLiteral("middle"), 2);
    // The right column's count goes to the upper 16 bits, 3 * 65536 = 196608, and the left one's
    // to the lower, giving 2. "middle" names no column and adds no entry.
    EXPECT_EQ(panel.switched, (std::vector<std::uint32_t>{196608, 2}));
}

TEST_F(MethodsTest, ASidewaysFinishTurnsThePanelOnlyWhenTheSideChanges)
{
    serve(false);
    givePanel(2);
    SPanelInfo &info = doc->m_PanelInfo;
    info.BezelFinishGroupId = 20;
    info.PanelWidth = 3000;
    info.PanelHeight = 5000;
    CAutomationMethods &m = methods();
    EXPECT_TRUE(m.SetBezelInlay(QStringLiteral("Almond Sideways")));
    // The second call must not turn the panel again: the first made the width 5000, and another
    // turn would bring back 3000.
    EXPECT_TRUE(m.SetBezelInlay(QStringLiteral("Almond Sideways")));
    EXPECT_EQ(info.PanelWidth, 5000);
    EXPECT_EQ(info.BezelFinishId, 2002);
    EXPECT_TRUE(doc->IsModified());
    // Setting the same finish by its id follows the same rule, so the width stays.
    EXPECT_TRUE(m.SetBezelInlayWithID(2002));
    EXPECT_EQ(info.PanelWidth, 5000);
    // Finish 2001 is upright, so the side changes and the panel turns back to its first width.
    EXPECT_TRUE(m.SetBezelInlayWithID(2001));
    EXPECT_EQ(info.PanelWidth, 3000);
    EXPECT_EQ(info.NewBezelFinishName, QStringLiteral("Almond Matte"));
    EXPECT_FALSE(m.SetBezelInlay(QStringLiteral("No Such Finish")));
}

// A finish set by the host brings everything a finish chosen in the dialog brings: its
// pictures and what the device database says of it, read at once.
TEST_F(MethodsTest, AFinishSetByTheHostBringsItsPicturesAndFacts)
{
    serve(false);
    givePanel(2);
    SPanelInfo &info = doc->m_PanelInfo;
    CAutomationMethods &m = methods();
    // The group is set before the finish that is chosen from it; the steps below move to another
    // group the same way.
    info.BezelFinishGroupId = 10;
    EXPECT_TRUE(m.SetBezelInlayWithID(1002));
    EXPECT_EQ(info.BezelImageFileName, QStringLiteral("korvan1-white.png"));
    EXPECT_EQ(info.BezelPrintImageFileName, QStringLiteral("korvan1-white-print.png"));
    EXPECT_EQ(info.NewModelId, QStringLiteral("KV1-W2"));

    info.BezelFinishGroupId = 30;
    EXPECT_TRUE(m.SetBezelInlayWithID(3002));
    EXPECT_TRUE(m.IsEngraveOnBezelOnly());
    // The finish is now set by name, and the fact read for 3002 must not linger.
    EXPECT_TRUE(m.SetBezelInlay(QStringLiteral("Grey Matte")));
    EXPECT_FALSE(m.IsEngraveOnBezelOnly());
    // This finish has no picture, so the field has to end up empty and not keep an earlier
    // finish's file name.
    EXPECT_TRUE(info.BezelImageFileName.isEmpty());
}

} // namespace
