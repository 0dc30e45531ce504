/*
 * Checks how a panel measures, shortens and formats the text of its areas. Sizes are in
 * thousandths of an inch, and expectations are mostly relations between measurements or values
 * worked out from the text height, so few of them depend on exact glyph widths. Tests share a
 * three-area panel, with area 1 as the one measured, and fontIn() and width() supply the font
 * record and the measurement. The truncation cases take their limits from that same width(), and
 * one test compares a measured width with the ink actually drawn.
 */
#include "TextFixture.h"

#include "GuiEnvironment.h"
#include "virevevo/panel/text/TextFaces.h"


namespace {

LOGFONT fontIn(const QString &face, int height = 80)
{
    // Starts from the default record, so tests differ only in face and height.
    LOGFONT font = DefaultLogFont();
    font.lfFaceName = face;
    font.lfHeight = height;
    return font;
}

class TextMeasureTest : public TextFixture
{
protected:
    void SetUp() override
    {
        // A failed assertion here keeps the test body from running, so nothing is measured in a
        // substitute for a missing font.
        ASSERT_TRUE(ProgramFontsRegistered());
        makePanel(3);
        area(1).Rect = {0, 0, 2000, -500};
    }

    int width(const QString &text, const QString &face = TextFaces::Arial)
    {
        // The record's height of 80 does not set the size here: the measure takes the text height
        // from the area's millimetre setting for the face.
        return panel().MeasureTextWithFont(&area(1), text, fontIn(face)).cx;
    }
};

TEST_F(TextMeasureTest, AnEmptyTextHasNoWidthAndTheEmOfTheArea)
{
    // 100 is the area's own em, not the 80 of the font record.
    EXPECT_EQ(panel().MeasureTextWithFont(&area(1), QString(), fontIn(TextFaces::Arial)), (SIZE{0, 100}));
    area(1).TalvorinFontHeightMM = 5;
    // 5 mm / 25.4 * 1000 = 196.85 thousandths of an inch, cut to 196.
    EXPECT_EQ(panel().MeasureTextWithFont(&area(1), QString(), fontIn(TextFaces::Transport)), (SIZE{0, 196}));
    // The current area when none is selected is the spare entry 0.
    EXPECT_EQ(panel().MeasureAreaText(QString(), fontIn(TextFaces::Arial)), (SIZE{0, 100}));
}

TEST_F(TextMeasureTest, WidthFollowsTheTextNotTheAlignmentOrTheArea)
{
    const int one = width(QStringLiteral("W"));
    EXPECT_GT(one, 0);
    EXPECT_GT(width(QStringLiteral("WW")), width(QStringLiteral("W")));
    EXPECT_GT(width(QStringLiteral("W")), width(QStringLiteral("i")));
    // Trailing spaces are measured.
    EXPECT_GT(width(QStringLiteral("W ")), one);
    // 7 is no alignment code and must not change the width either.
    for (const int horz : {0, 1, 2, 7}) {
        area(1).JustificationHorz = horz;
        area(1).Rect = {300, -100, 400, -150}; // far narrower than the text
        EXPECT_EQ(width(QStringLiteral("W")), one) << horz;
    }
    // Widths scale with the text height.
    const QString ten = QStringLiteral("WWWWWWWWWW");
    const int normal = width(ten);
    // 5.08 mm is 200 thousandths of an inch, twice the em of 100 that the area starts with. The
    // tolerance of 2 leaves room for rounding.
    area(1).ArialFontHeightMM = 5.08;
    EXPECT_NEAR(width(ten), 2 * normal, 2);
}

// What is measured is what is drawn: on paper at 1000 DPI a layout unit is a pixel, and the
// ink of a line of H's is as wide as its measure less the side bearings.
TEST_F(TextMeasureTest, MeasuredWidthIsTheDrawnWidth)
{
    const QString text = QStringLiteral("HHHHHHHH");
    CAreaVirevevo &a = textArea(1, {0, -200, 3000, -800}, text, TextFaces::Arial);
    a.JustificationHorz = 0;
    const int measured = panel().MeasureTextWithFont(&a, text, a.LogFont1).cx;

    // The paper is wider than the area's 3000 units, so no ink is lost at its edge.
    const QImage paper = paintPaper(1000, QSize(3200, 1000), [&](PaintContext &dc) {
        panel().DrawTextLinePrint(dc, text, a.LogFont1, &a, Qt::black);
    });
    const QRect ink = inkBounds(paper);
    EXPECT_NEAR(ink.width(), measured, measured / 20);
    // The blank at either side of the letters belongs to the measure but leaves no ink, so the ink
    // has to be strictly narrower.
    EXPECT_LT(ink.width(), measured);
}

// The limit is the measure of the text's first `limitChars` characters and `beyond` more.
struct TruncateCase
{
    const char *name;
    QString text;
    qsizetype limitChars;
    float beyond;
    QString expected;
};

// The cases run on the measuring fixture, so limits and results use the same font and the same
// area.
class TruncateTest : public TextMeasureTest, public ::testing::WithParamInterface<TruncateCase>
{
};

TEST_P(TruncateTest, StopsAtTheFirstWidthBelowTheLimit)
{
    const TruncateCase &c = GetParam();
    QString text = c.text;
    // The limit is built from a measured width, so the cases hold whatever the glyph widths are.
    // For "abcdefgh" with 3 and 1 it is one unit above the width of "abc"; "abcd" is wider than
    // that, so "abc" remains.
    const float limit = static_cast<float>(width(c.text.left(c.limitChars))) + c.beyond;
    // The text is shortened in place. When the limit is 0 or negative no width is below it, and
    // the cutting ends at the empty text.
    panel().TruncateTextToWidth(&area(1), text, fontIn(TextFaces::Arial), limit);
    EXPECT_EQ(text, c.expected) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TruncateTest,
    ::testing::Values(
        TruncateCase{.name = "narrower stays", .text = "abcde", .limitChars = 5, .beyond = 1, .expected = "abcde"},
        TruncateCase{.name = "equal is too wide", .text = "abcde", .limitChars = 5, .beyond = 0, .expected = "abcd"},
        TruncateCase{.name = "cut to fit", .text = "abcdefgh", .limitChars = 3, .beyond = 1, .expected = "abc"},
        TruncateCase{.name = "no room", .text = "abc", .limitChars = 0, .beyond = 0, .expected = ""},
        TruncateCase{.name = "below no room", .text = "abc", .limitChars = 0, .beyond = -5, .expected = ""},
        TruncateCase{.name = "empty", .text = "", .limitChars = 0, .beyond = 10, .expected = ""}));

TEST_F(TextMeasureTest, TruncatingRealTextLeavesWhatFits)
{
    const QString three = QStringLiteral("WWW");
    QString text = QStringLiteral("WWWWWWWW");
    // One unit is added because a text exactly as wide as the limit is still cut.
    panel().TruncateTextToWidth(&area(1), text, fontIn(TextFaces::Arial), static_cast<float>(width(three) + 1));
    EXPECT_EQ(text, three);
}

// A model that measures every text, the lone space too, as 25 units, and remembers the
// height it was asked for.
class SpacedPanel : public PlainPanel
{
public:
    using PlainPanel::PlainPanel;
    // Replaces the base's measure, which gives a lone space no width and so no allowance.
    SIZE MeasureAreaTextExtent(const QString &, const LOGFONT &font, PaintContext *) const override
    {
        askedHeight = font.lfHeight;
        return {25, font.lfHeight};
    }
    int GetMaxTextHeight(int) const override { return 120; }

    // Mutable because the const measuring method records into it.
    mutable int askedHeight = 0;
};

TEST_F(TextMeasureTest, TheBaseAllowsNoSpaceBetweenSideBySideLines)
{
    EXPECT_EQ(panel().GetSpaceAllowance(area(1), nullptr), 0);
    EXPECT_EQ(panel().MeasureAreaTextExtent(QStringLiteral(" "), fontIn(TextFaces::Arial, 90), nullptr),
              (SIZE{0, 90}));
}

TEST(SpaceAllowance, FollowsTheModelsMeasureOfASpace)
{
    FakePanelDocument doc;
    doc.m_PanelInfo.NumButtons = 1;
    SpacedPanel panel(PanelContext{&doc});
    // One and a half times the space's 25 units is 37.5, cut to 37.
    EXPECT_EQ(panel.GetSpaceAllowance(*panel.Area(1), nullptr), 37);
    // The space is measured at the model's greatest text height, not at the height of the area's
    // font.
    EXPECT_EQ(panel.askedHeight, 120);
}

TEST_F(TextMeasureTest, ExtentsOfOtherTextsAreMeasuredInThousandthsOfAnInch)
{
    const LOGFONT font = fontIn(TextFaces::Arial, 80);
    // Only the lone space measures 0; two spaces do have a width.
    EXPECT_GT(panel().MeasureAreaTextExtent(QStringLiteral("  "), font, nullptr).cx, 0);
    const SIZE letter = panel().MeasureAreaTextExtent(QStringLiteral("A"), font, nullptr);
    EXPECT_GT(panel().MeasureAreaTextExtent(QStringLiteral(" A"), font, nullptr).cx, letter.cx);
    // Here the height is the font record's own 80, unlike MeasureTextWithFont, which takes the
    // area's em.
    EXPECT_EQ(letter.cy, 80);
    // An 8-point capital is about a tenth of an inch wide on any device.
    EXPECT_GT(letter.cx, 60);
    EXPECT_LT(letter.cx, 120);
    const SIZE doubled = panel().MeasureAreaTextExtent(QStringLiteral("A"), fontIn(TextFaces::Arial, 160), nullptr);
    EXPECT_NEAR(doubled.cx, 2 * letter.cx, 3);
}

TEST_F(TextMeasureTest, CharWidthsReadTheRecordHeightAsThePlatformDoes)
{
    const auto charWidth = [&](char c, int height) {
        return panel().MeasureCharWidth(c, fontIn(TextFaces::Arial, height));
    };
    EXPECT_GT(charWidth('W', -100), charWidth('i', -100));
    // A negative height is the em: Arial's W is 0.94 of it.
    EXPECT_NEAR(charWidth('W', -100), 94, 2);
    // A positive one is the whole cell, taller than the em, so the letter is narrower.
    EXPECT_LT(charWidth('W', 100), charWidth('W', -100));
    // Height 0 gives no width instead of falling back to some default size.
    EXPECT_EQ(charWidth('W', 0), 0);
}

struct FontScaleCase
{
    QString face;
    int height;
    int scale;
};

TEST_F(TextMeasureTest, FontScaleByFaceAndHeight)
{
    // The scales fit two whole-number divisions. For height 80, 1000 / 80 = 12, then 40 / 12 = 3
    // for Arial and 400 / 12 = 33 for Talvorin Transport. At 1001 the first quotient would be 0,
    // hence the limit at 1000. Face names are compared with case, so "arial" has no scale.
    const FontScaleCase cases[] = {
        {.face = "Arial", .height = 80, .scale = 3},
        {.face = "RomanD", .height = 80, .scale = 3},
        {.face = "Talvorin Transport", .height = 80, .scale = 33},
        {.face = "Talvorin Transport Outline", .height = 120, .scale = 50},
        {.face = "Arial", .height = 100, .scale = 4},
        {.face = "Tahoma", .height = 80, .scale = 0},
        {.face = "arial", .height = 80, .scale = 0},
        {.face = "Arial", .height = 1000, .scale = 40},
        {.face = "Arial", .height = -80, .scale = -3},
        {.face = "Talvorin Transport", .height = -1000, .scale = -400},
        // No height, or one beyond 1000 either way, has no scale and no division by 0.
        {.face = "Arial", .height = 0, .scale = 0},
        {.face = "Talvorin Transport", .height = 1001, .scale = 0},
        {.face = "Arial", .height = -1001, .scale = 0},
    };
    for (const FontScaleCase &c : cases)
        EXPECT_EQ(panel().GetFontScale(fontIn(c.face, c.height)), c.scale) << c.face.toStdString() << " " << c.height;
}

TEST_F(TextMeasureTest, FormatsFollowTheAlignmentCodes)
{
    area(1).JustificationHorz = 1;
    area(1).JustificationVert = 4;
    // The alignment codes stand in the value as they are: 0x920 + 1 + 4.
    EXPECT_EQ(panel().GetDrawTextFormat(&area(1)), 0x925u);

    const struct
    {
        int horz;
        int vert;
        Qt::Alignment alignment;
    } cases[] = {
        {.horz = 0, .vert = 0, .alignment = Qt::AlignLeft | Qt::AlignTop},
        {.horz = 1, .vert = 4, .alignment = Qt::AlignHCenter | Qt::AlignVCenter},
        {.horz = 2, .vert = 8, .alignment = Qt::AlignRight | Qt::AlignBottom},
        // Not alignment codes: the format keeps near.
        {.horz = 3, .vert = 2, .alignment = Qt::AlignLeft | Qt::AlignTop},
    };
    for (const auto &c : cases) {
        area(1).JustificationHorz = c.horz;
        area(1).JustificationVert = c.vert;
        const QTextOption format = panel().CreateStringFormat(&area(1));
        EXPECT_EQ(format.alignment(), c.alignment) << c.horz << " " << c.vert;
        // The line must neither wrap nor lose its trailing spaces, in agreement with the measure,
        // which counts them.
        EXPECT_EQ(format.wrapMode(), QTextOption::NoWrap);
        EXPECT_TRUE(format.flags() & QTextOption::IncludeTrailingSpaces);
    }
}

TEST_F(TextMeasureTest, DpiScaleIsAgainst96)
{
    QImage device(1, 1, QImage::Format_RGB32);
    QPainter painter(&device);
    const PaintContext dc(painter, PaintContext::Device::Printer, 600, 120);
    // Horizontal first: 96 / 600 = 0.16 and 96 / 120 = 0.8.
    EXPECT_EQ(panel().GetDpiScale(dc), std::make_pair(0.16f, 0.8f));
}

TEST_F(TextMeasureTest, TrimmingTakesOffSpacesOnlyAndLeavesPellanTextsAlone)
{
    area(1).TextLine1 = QStringLiteral("  Up \t ");
    area(1).TextLine2 = QStringLiteral("\tDown  ");
    panel().TrimAreaText(&area(1));
    // Trimming stops at the tab: the spaces outside it go, the one between "Up" and the tab stays.
    EXPECT_EQ(area(1).TextLine1, QStringLiteral("Up \t"));
    EXPECT_EQ(area(1).TextLine2, QStringLiteral("\tDown"));

    doc.m_PanelInfo.PanelName = QStringLiteral("PELLAN-1");
    area(1).TextLine1 = QStringLiteral(" Up ");
    panel().TrimAreaText(&area(1));
    EXPECT_EQ(area(1).TextLine1, QStringLiteral(" Up "));
}

TEST_F(TextMeasureTest, OnlyButtonsInTheLayoutAndNotExcludedCountAsHavingText)
{
    const struct
    {
        int isButton;
        int isVisible;
        int isHidden;
        QString line1;
        QString line2;
        bool counts;
    } cases[] = {
        {.isButton = 1, .isVisible = 1, .isHidden = 0, .line1 = "A", .line2 = "", .counts = true},
        {.isButton = 1, .isVisible = 1, .isHidden = 0, .line1 = "", .line2 = "B", .counts = true},
        {.isButton = 1, .isVisible = 1, .isHidden = 0, .line1 = "", .line2 = "", .counts = false},
        {.isButton = 0, .isVisible = 1, .isHidden = 0, .line1 = "A", .line2 = "B", .counts = false},
        {.isButton = 1, .isVisible = 0, .isHidden = 0, .line1 = "A", .line2 = "B", .counts = false},
        {.isButton = 1, .isVisible = 1, .isHidden = 1, .line1 = "A", .line2 = "B", .counts = false},
    };
    for (const auto &c : cases) {
        // Every field is written for each case, so none carries over. Areas 1 and 3 are given no
        // text, which leaves the answer for the whole panel to area 2.
        CAreaVirevevo &a = area(2);
        a.IsButton = c.isButton;
        a.IsVisible = c.isVisible;
        a.IsHidden = c.isHidden;
        a.TextLine1 = c.line1;
        a.TextLine2 = c.line2;
        EXPECT_EQ(panel().CheckAreasHaveText(), c.counts)
            << c.isButton << c.isVisible << c.isHidden << c.line1.toStdString() << c.line2.toStdString();
    }
}

} // namespace
