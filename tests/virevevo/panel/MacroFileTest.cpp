/*
 * Writes macro files for small panels into a temporary directory and checks them line by line. The
 * fixture prepares a document and a panel, a test sets the area's text, font and placement, and
 * body() writes the file, reads it back and drops the header. What remains is three lines for each
 * character: font, position and the character itself. A fixed-width measure and a fixed spacing
 * allowance make the expected positions computable by hand.
 */
#include "FakePanelDocument.h"
#include "PlainPanel.h"

#include "virevevo/panel/order/MacroFile.h"
#include "virevevo/panel/text/ButtonTextFit.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QPoint>
#include <QTemporaryDir>

namespace {

// Lines are placed as if every character were 100 units wide whatever its font; the
// characters of a line then advance by their real widths.
class FixedWidthMeasure : public ITextMeasure
{
public:
    SIZE MeasureAreaText(const QString &text, const LOGFONT &font) const override
    {
        return {static_cast<std::int32_t>(text.size()) * 100, font.lfHeight};
    }
    int GetMaxTextHeight(int) const override { return 0; }
    // Half of the gap lies on each side of the middle in a stacked pair. With height 80 and middle
    // 2200, the first line starts at 2200 - 10 - 80 = 2110 and the second at 2200 + 10 = 2210.
    int GetLineGap() const override { return 20; }
};

// A side-by-side pair is pushed apart by the model's allowance.
class SpacedPanel : public PlainPanel
{
public:
    using PlainPanel::PlainPanel;

    int GetSpaceAllowance(const CAreaVirevevo &, PaintContext *) const override { return 40; }
};

class MacroFileTest : public ::testing::Test
{
protected:
    MacroFileTest()
    {
        doc.m_PanelInfo.NumButtons = 1;
        doc.m_PanelInfo.PanelName = QStringLiteral("QUAVIN-3");
        doc.m_PanelInfo.BezelFinishName = QStringLiteral("Black");
        doc.m_PanelInfo.FilePath = dir.filePath(QStringLiteral("Hall.egr"));
        panel = std::make_unique<SpacedPanel>(PanelContext{&doc});
        CAreaVirevevo &a = area();
        a.IsButton = 1;
        // A single line of height 80 is centred on the middle, so it starts at 2200 - 40 = 2160.
        a.CutPath = {1000, 2000, 2000, 2400}; // mid 2200
        a.LogFont1.lfFaceName = QStringLiteral("Arial");
        a.LogFont2.lfFaceName = QStringLiteral("Arial");
    }

    CAreaVirevevo &area() { return *panel->Area(1); }

    // The lines after the seven of the header.
    QStringList body(bool buttons = true)
    {
        QString error;
        EXPECT_TRUE(panel->WriteMacroFile(measure, buttons, macroPath(), &error)) << error.toStdString();
        return lines().mid(7);
    }

    // Where the engraver commands write the macro file of a saved layout.
    QString macroPath() const { return doc.m_PanelInfo.FilePath + QStringLiteral(".xem"); }

    QStringList lines()
    {
        // Opened without text translation, so that the CR LF pairs reach the split below unchanged
        // on every platform.
        QFile file(macroPath());
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        QStringList result = QString::fromLatin1(file.readAll()).split(QStringLiteral("\r\n"));
        // Text that ends in CR LF leaves one empty piece after the split; taking it off both
        // checks the ending and keeps it out of the line counts.
        EXPECT_EQ(result.takeLast(), "") << "every line ends in CR LF";
        return result;
    }

    // Every third line from `first`: the font, position or character lines.
    static QStringList every3(const QStringList &lines, int first)
    {
        QStringList picked;
        // With the header gone, a start of 0 picks the font lines, 1 the positions and 2 the
        // characters.
        for (qsizetype i = first; i < lines.size(); i += 3)
            picked << lines[i];
        return picked;
    }

    QTemporaryDir dir;
    // Declared before the panel, which holds a pointer to it, so that the panel is destroyed
    // first.
    FakePanelDocument doc;
    std::unique_ptr<CPanelVirevevo> panel;
    FixedWidthMeasure measure;
};

TEST(MacroCoordinate, InchesWithThreeDecimalsAndNoLeadingZero)
{
    // The fraction is padded to three digits, so 7 gives .007. A value between -1 and 0 inches
    // still needs its sign although no whole part is written: -500 gives -.500.
    const std::pair<int, const char *> cases[] = {
        {1250, "1.250"}, {50, ".050"}, {7, ".007"}, {0, ".000"}, {1000, "1.000"},
        {-7, "-.007"}, {-500, "-.500"}, {-1500, "-1.500"}, {12345, "12.345"},
    };
    for (const auto &[units, text] : cases)
        EXPECT_EQ(MacroFile::Coordinate(units), text) << units;
}

TEST_F(MacroFileTest, FontLinesFollowEachCharacter)
{
    struct Case
    {
        const char *text, *face;
        int height;
        QStringList fontLines;
    };
    // The number after the font name is the height divided by ten with the rest dropped: 95 gives
    // 9 and 125 gives 12. The lone transport symbol goes from 80 to 100 and gives 10. Letters and
    // digits of an Arial area are written in RomanD, while -, @ and + take Arial even when the
    // area's own font is RomanD.
    const Case cases[] = {
        // A lone transport symbol is written 20 higher.
        {"A", "Talvorin Transport", 80, {";;Trans10"}},
        {"AB", "Talvorin Transport Outline", 95, {";;Trans9", ";;Trans9"}},
        {"A", "Arial", 80, {";;RomanD8"}},
        {"1-2", "Arial", 80, {";;RomanD8", ";;Arial8", ";;RomanD8"}},
        {"@+", "RomanD", 125, {";;Arial12", ";;Arial12"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        area().TextLine1 = QString::fromLatin1(c.text);
        area().LogFont1.lfFaceName = QString::fromLatin1(c.face);
        area().LogFont1.lfHeight = c.height;
        EXPECT_EQ(every3(body(), 0), c.fontLines);
    }
}

TEST_F(MacroFileTest, EachOfTheThreePlacementsByAlignment)
{
    struct Case
    {
        const char *name;
        int lines, vertical, alignment;
        // Where "A" and, on a second line, "C" start.
        QPoint a, c;
    };
    // "AB" and "C" at height 80 in the cut path 1000..2000, mid 2200, placed as 100 units a
    // character; a side-by-side pair is pushed 20 apart each way, a stacked pair stands 10
    // either side of the middle.
    const Case cases[] = {
        {"single, left", 1, 0, 0, {1005, 2160}, {}},
        {"single, right", 1, 0, 2, {1795, 2160}, {}},
        {"single, other value centres", 1, 0, 4, {1400, 2160}, {}},
        {"side by side, left", 2, 0, 0, {980, 2160}, {1220, 2160}},
        {"side by side, right", 2, 0, 2, {1680, 2160}, {1920, 2160}},
        {"side by side, centre", 2, 0, 1, {1330, 2160}, {1570, 2160}},
        {"stacked, centre", 2, 1, 1, {1400, 2110}, {1450, 2210}},
        {"stacked, right", 2, 1, 2, {1795, 2110}, {1895, 2210}},
        {"stacked, other value at the left", 2, 1, 4, {1005, 2110}, {1005, 2210}},
    };
    // "B" follows "A" by A's width in the engraver's font and the letter spacing of that font.
    LOGFONT engraved = area().LogFont1;
    // The area is set in Arial but its letters are written in RomanD, so the advance must be
    // measured in RomanD.
    engraved.lfFaceName = QStringLiteral("RomanD");
    const int advance = panel->MeasureCharWidth('A', engraved) + panel->GetFontScale(engraved);
    // With a spacing of zero the positions could not show whether the spacing is added at all.
    ASSERT_GT(panel->GetFontScale(engraved), 0);
    const auto at = [](QPoint p) { return MacroFile::Coordinate(p.x()) + ", " + MacroFile::Coordinate(p.y()); };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The outer blanks must be trimmed before measuring: the expected positions count two
        // characters, not four.
        area().TextLine1 = QStringLiteral(" AB ");
        area().TextLine2 = QStringLiteral("C");
        area().NumTextLines = c.lines;
        area().IsVertical = c.vertical;
        area().JustificationHorz = c.alignment;
        const QStringList lines = body();
        QStringList positions{at(c.a), at(c.a + QPoint(advance, 0))};
        if (c.lines == 2)
            positions << at(c.c);
        EXPECT_EQ(every3(lines, 1), positions);
        EXPECT_EQ(every3(lines, 2), c.lines == 1 ? QStringList({"A", "B"}) : QStringList({"A", "B", "C"}));
    }
}

TEST_F(MacroFileTest, OnlyTheAskedKindOfAreaWithTextIsWritten)
{
    doc.m_PanelInfo.NumButtons = 5;
    // Built again after the count was raised, so that areas 1 to 5 exist.
    panel = std::make_unique<SpacedPanel>(PanelContext{&doc});
    const auto setUp = [&](int i, bool button, const char *text) {
        CAreaVirevevo &a = *panel->Area(i);
        a.IsButton = button;
        a.TextLine1 = QString::fromLatin1(text);
        a.CutPath = {0, 0, 1000, 400};
        return &a;
    };
    setUp(1, true, "1");
    // Hidden, obsolete and empty buttons are all left out, which leaves button 1 for the first
    // call and the text area 5 for the second.
    setUp(2, true, "2")->IsHidden = 1;
    setUp(3, true, "3")->IsObsolete = 1;
    setUp(4, true, "");
    setUp(5, false, "5");
    EXPECT_EQ(every3(body(true), 2), QStringList({"1"}));
    EXPECT_EQ(every3(body(false), 2), QStringList({"5"}));
}

TEST_F(MacroFileTest, ControlCharactersCannotBreakTheLines)
{
    doc.m_PanelInfo.PanelName = QStringLiteral("QUAVIN\r\n-3");
    doc.m_OrderInfo.DealerName = QStringLiteral("North\nwind");
    doc.m_OrderInfo.TalvorinOrderNumber = QStringLiteral("T\r55");
    area().TextLine1 = QStringLiteral("A\nB");
    QString error;
    ASSERT_TRUE(panel->WriteMacroFile(measure, true, macroPath(), &error));
    const QStringList all = lines();
    // Each control character becomes one blank, so CR LF turns into two.
    EXPECT_EQ(all.mid(0, 4), QStringList({"QUAVIN  -3", "Black", "North wind", "T 55"}));
    // Seven header lines plus three for each of A, the blank and B; the line break inside the text
    // still counts as a character.
    EXPECT_EQ(all.size(), 7 + 3 * 3);
    EXPECT_EQ(every3(all.mid(7), 2), QStringList({"A", " ", "B"}));
}

TEST_F(MacroFileTest, AFileThatCannotBeWrittenIsReported)
{
    area().TextLine1 = QStringLiteral("A");
    // macroPath() is derived from this path, so the file now lies in a directory that does not
    // exist, and writing must fail instead of creating it.
    doc.m_PanelInfo.FilePath = dir.filePath(QStringLiteral("missing/Hall.egr"));
    QString error;
    EXPECT_FALSE(panel->WriteMacroFile(measure, true, macroPath(), &error));
    EXPECT_FALSE(error.isEmpty());
}

} // namespace
