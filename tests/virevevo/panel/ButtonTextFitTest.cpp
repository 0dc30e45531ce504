/*
 * Tests the class that checks and trims a button's text while it is being edited. Most tests use a
 * fake measure with fixed character widths, so each limit can be worked out by hand, and a
 * feedback object that records warnings, questions and sounds. A test fills in the lines, faces
 * and area, calls the check or the update for a line, and then reads the text, the message and the
 * recorded feedback. The last tests repeat the basic case with real fonts.
 */
#include "FakePanelDocument.h"
#include "GuiEnvironment.h"
#include "PlainPanel.h"

#include "virevevo/panel/text/ButtonTextFit.h"
#include "virevevo/panel/text/TextFaces.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

const QString arial = TextFaces::Arial;
const QString transport = TextFaces::Transport;
const QString outline = TextFaces::TransportOutline;

// Every character, the space too, is 10 units wide in Arial, 20 in Transport and 30 in
// Transport Outline, but for the full stop, 5 wide in Arial; every line is 100 high.
class FakeMeasure : public ITextMeasure
{
public:
    SIZE MeasureAreaText(const QString &text, const LOGFONT &font) const override
    {
        // A face that is neither of the Transport ones, an empty name included, is measured as
        // Arial.
        const int perChar = font.lfFaceName == outline ? 30 : font.lfFaceName == transport ? 20 : 10;
        std::int32_t width = 0;
        for (const QChar c : text)
            width += c == QLatin1Char('.') && perChar == 10 ? 5 : perChar;
        return {width, 100};
    }
    // The height from which the tests expect the font heights to be worked out.
    int GetMaxTextHeight(int) const override { return 80; }
    int GetLineGap() const override { return lineGap; }

    // Added between stacked lines, so two of them need 100 + 10 + 100 = 210.
    int lineGap = 10;
};

// Warnings and questions go to separate lists, because one test depends on which of the two boxes
// was used for the same text.
class RecordingFeedback : public IButtonTextFeedback
{
public:
    void ShowWarning(const QString &text) override { warnings << text; }
    void AskQuestion(const QString &text) override { questions << text; }
    void PlayErrorSound() override { ++sounds; }

    QStringList warnings;
    QStringList questions;
    int sounds = 0;
};

// The defaults let a test name just a text, or a text and its face, and get a single line.
struct Lines
{
    QString line1 = {};
    QString face1 = arial;
    QString line2 = {};
    QString face2 = arial;
    // Two lines and how they are shown; one line otherwise.
    bool fieldTwo = false;
    // Matters when there are two lines: true puts them side by side, false stacks them.
    bool oneLine = false;
};

class ButtonTextFitTest : public ::testing::Test
{
protected:
    // Replaces the previous object, so a reference from an earlier call must not be used after the
    // next one. The height is negated because an area's bottom lies below its top at 0.
    CButtonTextFit &make(const Lines &l, int width, int height, int pixelsPerInch = 96)
    {
        fit = std::make_unique<CButtonTextFit>(measure, feedback, 1, pixelsPerInch);
        fit->m_area.Rect = {0, 0, width, -height};
        fit->m_strLine1 = l.line1;
        fit->m_strFont1 = l.face1;
        fit->m_strLine2 = l.line2;
        fit->m_strFont2 = l.face2;
        fit->m_bFieldTwo = l.fieldTwo;
        fit->m_bDisplayOneLine = l.oneLine;
        return *fit;
    }

    // The measure and the feedback are declared before the object built on them, so they are
    // destroyed after it.
    FakeMeasure measure;
    RecordingFeedback feedback;
    std::unique_ptr<CButtonTextFit> fit;
};

struct CheckCase
{
    const char *name;
    Lines lines;
    int width;
    int height;
    bool tooBig;
    // What the user is told: the message line, the warning boxes, the question boxes.
    QString message;
    QStringList warnings;
    QStringList questions = {};
    // Whether the user has just chosen to show both lines as one; it turns the box for a bad fit
    // into a question.
    bool oneLineChosen = false;
};

class FitCheckTest : public ButtonTextFitTest, public ::testing::WithParamInterface<CheckCase>
{
};

const QString lineOneWide = QStringLiteral("The text in Line One is too wide");
const QString lineTwoWide = QStringLiteral("The text in Line Two is too wide");
const QString tooTall = QStringLiteral("The text is too tall");
const QString combinedWide = QStringLiteral("The horizontally combined text is too wide.");
const QString combinedTall = QStringLiteral("The horizontally combined text is too tall");
const QString combinedBoth = QStringLiteral("The horizontally combined text is too wide and too tall");
const QString pair = QStringLiteral("There may only be a single Talvorin Transport type for both fields");

// Along with the result this checks the way of telling: a line that is too wide sets the message
// line and plays a sound, while text that is too tall or a mixed pair of faces opens a box without
// one.
TEST_P(FitCheckTest, ReportsWhatDoesNotFit)
{
    const CheckCase &c = GetParam();
    CButtonTextFit &f = make(c.lines, c.width, c.height);
    f.m_bOneLineChosen = c.oneLineChosen;
    EXPECT_EQ(f.IsTextTooBig(true), c.tooBig) << c.name;
    EXPECT_EQ(f.m_strMessage, c.message) << c.name;
    EXPECT_EQ(feedback.warnings, c.warnings) << c.name;
    EXPECT_EQ(feedback.questions, c.questions) << c.name;
    EXPECT_EQ(feedback.sounds, c.message.isEmpty() ? 0 : 1) << c.name;
}

// The result must be the same as in the reporting check, but without a message, box or sound.
TEST_P(FitCheckTest, ReportsNothingWhenSilent)
{
    const CheckCase &c = GetParam();
    CButtonTextFit &f = make(c.lines, c.width, c.height);
    f.m_bOneLineChosen = c.oneLineChosen;
    EXPECT_EQ(f.IsTextTooBig(false), c.tooBig) << c.name;
    EXPECT_TRUE(f.m_strMessage.isEmpty());
    EXPECT_TRUE(feedback.warnings.isEmpty() && feedback.questions.isEmpty());
    EXPECT_EQ(feedback.sounds, 0);
    // A silent check must not use up the one-line choice, or the question would never be asked by
    // the next reporting one.
    EXPECT_EQ(f.m_bOneLineChosen, c.oneLineChosen);
}

const Lines abc{QStringLiteral("ABC")};
const Lines elevenChars{QStringLiteral("ABCDEFGHIJK")};

// Limits are inclusive: ten characters fill 100 units and fit, eleven need 110 and do not. Side by
// side, ABC and ABC take 30 + 10 + 30 = 70 with the space between them, and no space is added when
// line one already ends with one. That space is as wide as the wider face makes it: ABC with an
// outline A needs 30 + 30 + 30 = 90 and fails at 89, while a transport A needs 30 + 20 + 20 = 70.
// Too wide and too tall together give one box and no message line.
INSTANTIATE_TEST_SUITE_P(
    Cases, FitCheckTest,
    ::testing::Values(
        CheckCase{"one line fits", abc, 100, 150, false, {}, {}},
        CheckCase{"one line wider than the area", elevenChars, 100, 150, true, lineOneWide, {}},
        CheckCase{"a line as wide as the area fits", {QStringLiteral("ABCDEFGHIJ")}, 100, 150, false, {}, {}},
        CheckCase{"a single character is never too wide", {QStringLiteral("W")}, 5, 150, false, {}, {}},
        CheckCase{"one line taller than the area", abc, 100, 90, true, {}, {tooTall}},
        CheckCase{"stacked lines with their gap are too tall", {abc.line1, arial, abc.line1, arial, true}, 100, 209,
                  true, {}, {tooTall}},
        CheckCase{"stacked lines fit with their gap", {abc.line1, arial, abc.line1, arial, true}, 100, 210, false,
                  {}, {}},
        CheckCase{"line two wider than the area", {abc.line1, arial, elevenChars.line1, arial, true}, 100, 300,
                  true, lineTwoWide, {}},
        CheckCase{"line two is not tested after line one failed",
                  {elevenChars.line1, arial, elevenChars.line1, arial, true}, 100, 300, true, lineOneWide, {}},
        CheckCase{"stacked transport faces mixed", {QStringLiteral("A"), transport, QStringLiteral("B"), outline, true},
                  100, 300, true, {}, {pair}},
        CheckCase{"side by side: a space between the lines", {abc.line1, arial, abc.line1, arial, true, true}, 70,
                  150, false, {}, {}},
        CheckCase{"side by side: the space makes it too wide", {abc.line1, arial, abc.line1, arial, true, true}, 69,
                  150, true, combinedWide, {}},
        CheckCase{"side by side: line one ends with a space",
                  {QStringLiteral("ABC "), arial, abc.line1, arial, true, true}, 70, 150, false, {}, {}},
        CheckCase{"side by side: the outline face's space counts",
                  {abc.line1, arial, QStringLiteral("A"), outline, true, true}, 89, 150, true, combinedWide, {}},
        CheckCase{"side by side: the transport face's space counts",
                  {abc.line1, arial, QStringLiteral("A"), transport, true, true}, 70, 150, false, {}, {}},
        CheckCase{"side by side too tall", {abc.line1, arial, abc.line1, arial, true, true}, 100, 90, true, {},
                  {combinedTall}},
        CheckCase{"side by side too wide and tall", {abc.line1, arial, abc.line1, arial, true, true}, 50, 90, true,
                  {}, {combinedBoth}},
        CheckCase{"too wide and tall just after the one-line choice asks",
                  {abc.line1, arial, abc.line1, arial, true, true}, 50, 90, true, {}, {}, {combinedBoth}, true},
        CheckCase{"side by side transport faces mixed",
                  {QStringLiteral("A"), transport, QStringLiteral("B"), outline, true, true}, 500, 150, true, {},
                  {pair}}));

TEST_F(ButtonTextFitTest, TheQuestionIsAskedOnceAfterTheOneLineChoice)
{
    CButtonTextFit &f = make({abc.line1, arial, abc.line1, arial, true, true}, 50, 90);
    // The first reporting check asks its question and clears this flag, so the second gives a
    // plain warning with the same text.
    f.m_bOneLineChosen = true;
    f.IsTextTooBig(true);
    f.IsTextTooBig(true);
    EXPECT_EQ(feedback.questions, QStringList{combinedBoth});
    EXPECT_EQ(feedback.warnings, QStringList{combinedBoth});
    EXPECT_FALSE(f.m_bOneLineChosen);
}

TEST_F(ButtonTextFitTest, TheCheckSetsLinesAndFonts)
{
    // The last argument makes the view 120 pixels per inch, so the height becomes 80 * 96 / 120 =
    // 64.
    CButtonTextFit &f = make({abc.line1, outline, abc.line1, arial, true, false}, 500, 500, 120);
    // Set to the opposite of what stacked lines need, so the check itself has to correct it.
    f.m_area.IsVertical = 0;
    f.IsTextTooBig(false);
    EXPECT_EQ(f.m_nLines, 2);
    EXPECT_EQ(f.m_area.NumTextLines, 2);
    EXPECT_EQ(f.m_area.IsVertical, 1);
    // The panel's 80 at 96 pixels per inch, scaled to the view's 120.
    EXPECT_EQ(f.m_area.LogFont1, (LOGFONT{64, 0, 0, 0, 800, 0, 0, 0, 2, 7, 0, 3, 2, outline}));
    // Each line has its own style: Arial takes weight 400 and character set 0, where the outline
    // face above takes 800 and 2.
    EXPECT_EQ(f.m_area.LogFont2, (LOGFONT{64, 0, 0, 0, 400, 0, 0, 0, 0, 7, 0, 3, 0x22, arial}));

    f.m_strFont2 = transport;
    // With one line shown, the font of line two is still brought up to date, as the weight and
    // character set below prove.
    f.m_bFieldTwo = false;
    f.IsTextTooBig(false);
    EXPECT_EQ(f.m_nLines, 1);
    EXPECT_EQ(f.m_area.IsVertical, 1);
    EXPECT_EQ(f.m_area.LogFont2.lfWeight, 800);
    EXPECT_EQ(f.m_area.LogFont2.lfCharSet, 0);
}

// What was typed, what should remain of it, and the sounds and warnings that this costs.
struct TypingCase
{
    const char *name;
    QString typed;
    QString face;
    int width;
    QString kept;
    int sounds;
    QStringList warnings;
};

class TypingTest : public ButtonTextFitTest, public ::testing::WithParamInterface<TypingCase>
{
};

TEST_P(TypingTest, KeepsWhatTheFaceShowsAndTheAreaHolds)
{
    const TypingCase &c = GetParam();
    // A height of 150 holds the single line of 100, so nothing but the width can cut the text.
    CButtonTextFit &f = make({c.typed, c.face}, c.width, 150);
    f.ProcessLineChange(1);
    EXPECT_EQ(f.m_strLine1, c.kept) << c.name;
    EXPECT_EQ(feedback.sounds, c.sounds) << c.name;
    EXPECT_EQ(feedback.warnings, c.warnings) << c.name;
}

const QString extended = QStringLiteral("Dovizero does not support extended ASCII characters!");

// Filtering plays one sound however many characters go: Q and Z leave together, and two accented
// letters give two warnings but one sound. Cutting for width sounds for each letter: twelve
// letters need 120 units, so two are taken off to reach 100 and two sounds are played. Spaces
// around a removed letter stay, which is why "B Z P" keeps two of them.
INSTANTIATE_TEST_SUITE_P(
    Cases, TypingTest,
    ::testing::Values(
        TypingCase{"plain text stays", QStringLiteral("AB 12"), arial, 100, QStringLiteral("AB 12"), 0, {}},
        TypingCase{"trailing spaces stay while typing", QStringLiteral("AB  "), arial, 100, QStringLiteral("AB  "),
                   0, {}},
        TypingCase{"leading spaces go", QStringLiteral("  AB"), arial, 100, QStringLiteral("AB"), 1, {}},
        TypingCase{"transport keeps A to P and spaces", QStringLiteral("AQB Z P"), transport, 500,
                   QStringLiteral("AB  P"), 1, {}},
        TypingCase{"an unoffered face filters as transport", QStringLiteral("A1"), QString(), 500,
                   QStringLiteral("A"), 1, {}},
        TypingCase{"accented letters leave Arial", QStringLiteral("CAF\u00C9 \u00D1"), arial, 500,
                   QStringLiteral("CAF "), 1, {extended, extended}},
        TypingCase{"a line too wide is cut from its end", QStringLiteral("ABCDEFGHIJKL"), arial, 100,
                   QStringLiteral("ABCDEFGHIJ"), 2, {}},
        TypingCase{"an empty line is left alone", QString(), transport, 10, QString(), 0, {}}));

TEST_F(ButtonTextFitTest, UpdatingALineCutsItAndSaysSo)
{
    CButtonTextFit &f = make({QStringLiteral("ABCDEFGHIJKL")}, 100, 150);
    // A leftover text, to show that the update replaces the message instead of keeping it.
    f.m_strMessage = QStringLiteral("old");
    f.UpdateLine(1);
    EXPECT_EQ(f.m_strLine1, QStringLiteral("ABCDEFGHIJ"));
    EXPECT_TRUE(f.m_bTextCut);
    EXPECT_EQ(f.m_strMessage, lineOneWide);

    // The line now fits, so a second update clears both the cut flag and the message.
    f.UpdateLine(1);
    EXPECT_FALSE(f.m_bTextCut);
    EXPECT_TRUE(f.m_strMessage.isEmpty());
}

TEST_F(ButtonTextFitTest, TypingInLineTwoCutsLineTwoOnly)
{
    CButtonTextFit &f = make({QStringLiteral("ABCDE"), arial, QStringLiteral("FGHIJKL"), arial, true, true}, 100, 150);
    // ABCDE and the space take 60 of the 100 units, which leaves room for four letters of line
    // two. Line one is not shortened to make room.
    f.UpdateLine(2);
    EXPECT_EQ(f.m_strLine1, QStringLiteral("ABCDE"));
    EXPECT_EQ(f.m_strLine2, QStringLiteral("FGHI"));
}

// Once a line's end has refused a letter, what is typed there is refused too, even a
// narrower letter that would fit: the line keeps the start of the word, never a word
// with letters missing. Deleting from the line, or typing in the other, ends it.
TEST_F(ButtonTextFitTest, AFullEndRefusesLettersUntilTheDealerEditsElsewhere)
{
    // At 95 units nine letters take 90 and fit, and a tenth makes 100 and does not; a full stop of
    // 5 would fill the area exactly.
    CButtonTextFit &f = make({QStringLiteral("ABCDEFGHI"), arial, QStringLiteral("X"), arial, true}, 95, 300);
    // Acts as the edit field does: the whole new text is put in, the line is updated, and a copy
    // of what remains is returned.
    const auto type = [&](int line, const QString &text) {
        f.Line(line) = text;
        f.UpdateLine(line);
        return f.Line(line);
    };
    EXPECT_EQ(type(1, QStringLiteral("ABCDEFGHIJ")), QStringLiteral("ABCDEFGHI"));
    const int sounds = feedback.sounds;
    // The text would measure exactly 95, so the refusal comes from the earlier refused letter and
    // not from the width.
    EXPECT_EQ(type(1, QStringLiteral("ABCDEFGHI.")), QStringLiteral("ABCDEFGHI")) << "a full stop would fit";
    EXPECT_TRUE(f.m_bTextCut);
    EXPECT_EQ(f.m_strMessage, lineOneWide);
    // A refused character plays a sound just as a cut one does.
    EXPECT_EQ(feedback.sounds, sounds + 1);

    // Typing in the other line frees the end.
    type(2, QStringLiteral("XY"));
    EXPECT_EQ(type(1, QStringLiteral("ABCDEFGHI.")), QStringLiteral("ABCDEFGHI."));

    // So does deleting from the line.
    EXPECT_EQ(type(1, QStringLiteral("ABCDEFGHI.J")), QStringLiteral("ABCDEFGHI."));
    // The J before it was refused, so the end is closed again until this shorter text opens it.
    EXPECT_EQ(type(1, QStringLiteral("ABCDEFGH")), QStringLiteral("ABCDEFGH"));
    EXPECT_TRUE(f.m_strMessage.isEmpty());
    EXPECT_EQ(type(1, QStringLiteral("ABCDEFGH.")), QStringLiteral("ABCDEFGH."));
    // Eight letters and two stops take 80 + 10 = 90, which leaves 5 units free.
    EXPECT_EQ(type(1, QStringLiteral("ABCDEFGH..")), QStringLiteral("ABCDEFGH.."));

    // A letter typed inside a full line is taken, and the end gives way to it.
    EXPECT_EQ(type(1, QStringLiteral("ABCDEFGH..K")), QStringLiteral("ABCDEFGH.."));
    // The end has just refused K, but this change lies inside the line. Nine letters and two stops
    // need 100, so the last stop is dropped and 95 remain.
    EXPECT_EQ(type(1, QStringLiteral("AZBCDEFGH..")), QStringLiteral("AZBCDEFGH."));
}

TEST(FilterTransportChars, KeepsOnlyTheTransportLetters)
{
    // The hyphen, both letters Q and the accented letter go, and the three spaces stay. The small
    // q is removed, not turned into a capital.
    QString line = QStringLiteral("A-P q Q\u00C1 P");
    CButtonTextFit::FilterTransportChars(line);
    EXPECT_EQ(line, QStringLiteral("AP   P"));
}

// Measured with the program's fonts, as the panel measures them: the area's default
// text height of 2.54 mm in an area 600 units wide.
class RealFontFitTest : public ::testing::TestWithParam<QString>
{
protected:
    void SetUp() override
    {
        // Without the program's fonts the widths would be those of a substitute; a failure here
        // keeps the test body from running.
        ASSERT_TRUE(ProgramFontsRegistered());
        doc.m_PanelInfo.NumButtons = 1;
        doc.m_nEditedArea = 1;
        panel = std::make_unique<PlainPanel>(PanelContext{&doc});
        measure = std::make_unique<PanelTextMeasure>(*panel);
        fit = std::make_unique<CButtonTextFit>(*measure, feedback, 1, 96);
        // Set before the area is assigned to the fit object below, which takes the values as they
        // are at that moment.
        panel->Area(1)->Rect = {0, 0, 600, -1000};
        fit->m_area = *panel->Area(1);
        fit->m_strFont1 = GetParam();
    }

    // Each of these is used by one declared after it, so the order also keeps them alive until
    // their users are destroyed.
    FakePanelDocument doc;
    std::unique_ptr<PlainPanel> panel;
    std::unique_ptr<PanelTextMeasure> measure;
    RecordingFeedback feedback;
    std::unique_ptr<CButtonTextFit> fit;
};

TEST_P(RealFontFitTest, AShortLegendFitsAndALongOneIsCut)
{
    fit->m_strLine1 = QStringLiteral("AB");
    EXPECT_FALSE(fit->IsTextTooBig(true));

    // The letters A to P are those a Transport face keeps, so in each of the three faces the width
    // alone shortens the line.
    fit->m_strLine1 = QStringLiteral("ABCDEFGHIJKLMNOP");
    EXPECT_TRUE(fit->IsTextTooBig(true));
    EXPECT_EQ(fit->m_strMessage, lineOneWide);
    fit->UpdateLine(1);
    EXPECT_TRUE(fit->m_bTextCut);
    // Real widths differ between the faces, so the length is held between bounds: longer than the
    // AB that fitted, shorter than the sixteen letters typed.
    EXPECT_GT(fit->m_strLine1.size(), 2);
    EXPECT_LT(fit->m_strLine1.size(), 16);
    // What the cut leaves must pass the same check that rejected the full text.
    EXPECT_FALSE(fit->IsTextTooBig(false));
}

INSTANTIATE_TEST_SUITE_P(Faces, RealFontFitTest, ::testing::Values(arial, transport, outline));

} // namespace
