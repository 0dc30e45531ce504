#include "TextFixture.h"

#include "virevevo/panel/text/TextFaces.h"

#include <vector>

namespace {

// Keeps what the text pass hands on instead of drawing it.
class RecordingPanel : public PlainPanel
{
public:
    using PlainPanel::PlainPanel;

    void DrawArea(PaintContext &dc, CAreaVirevevo area) override
    {
        drawn.push_back(area);
        textColors.push_back(dc.textColor());
    }
    void DrawExcludedMark(PaintContext &, RECT layoutRect) override { marks.push_back(layoutRect); }

    std::vector<CAreaVirevevo> drawn;
    std::vector<QColor> textColors;
    std::vector<RECT> marks;
};

const RECT onScreen{1000, -1000, 2000, -1500};
const RECT offScreen{9000, -9000, 9500, -9500};

class TextPassTest : public TextFixtureOf<RecordingPanel>
{
protected:
    void SetUp() override
    {
        makePanel(3);
        textArea(1, onScreen, QStringLiteral("One"), TextFaces::Arial).TabOrder = 1;
    }

    void passOnScreen()
    {
        paintScreen([&](PaintContext &dc) { panel().DrawAreasText(dc, {0, 0, 500, 300}); });
    }

    void passOnPaper()
    {
        QPainter painter(&image);
        PaintContext dc(painter, PaintContext::Device::Printer, 600, 600);
        dc.setMapping(PaintContext::Mapping::HiEnglish);
        panel().DrawAreasText(dc, {0, 0, 500, 300});
    }

    const CAreaVirevevo &drawn(std::size_t i = 0) { return panel().drawn.at(i); }
};

TEST_F(TextPassTest, DrawsAreasInTheLayoutOrCountedThatMeetTheUpdate)
{
    CAreaVirevevo &counted = textArea(2, onScreen, QStringLiteral("Two"), TextFaces::Arial);
    counted.IsVisible = 0;
    counted.TabOrder = 2; // counted in the plain mode though not in the layout
    CAreaVirevevo &neither = textArea(3, onScreen, QStringLiteral("Three"), TextFaces::Arial);
    neither.IsVisible = 0;
    passOnScreen();
    ASSERT_EQ(panel().drawn.size(), 2u);
    EXPECT_EQ(drawn(0).TextLine1, QStringLiteral("One"));
    EXPECT_EQ(drawn(1).TextLine1, QStringLiteral("Two"));
}

TEST_F(TextPassTest, TheScreenSkipsAreasOutsideTheUpdateButPaperDoesNot)
{
    area(1).Rect = offScreen;
    area(1).IsHidden = 1;
    passOnScreen();
    EXPECT_TRUE(panel().drawn.empty());
    // The mark of an excluded area is drawn all the same.
    EXPECT_EQ(panel().marks.size(), 1u);

    passOnPaper();
    EXPECT_EQ(panel().drawn.size(), 1u);
}

TEST_F(TextPassTest, PellanModelsAlignByTabOrder)
{
    doc.m_PanelInfo.PanelName = QStringLiteral("PELLAN-2");
    for (const auto &[tabOrder, expected] : {std::pair{17, 2}, {30, 1}, {45, 0}}) {
        panel().drawn.clear();
        area(1).TabOrder = tabOrder;
        passOnScreen();
        ASSERT_EQ(panel().drawn.size(), 1u);
        EXPECT_EQ(drawn().JustificationHorz, expected) << tabOrder;
        EXPECT_EQ(area(1).JustificationHorz, 1) << "the live area keeps its alignment";
    }
}

TEST_F(TextPassTest, RealSizeModelsPrintAt055ExceptInLaserRasters)
{
    doc.m_PanelInfo.PanelName = QStringLiteral("LORVEX-6");
    area(1).NumTextLines = 2;
    area(1).LogFont2.lfHeight = 100;
    passOnPaper();
    EXPECT_EQ(drawn().LogFont1.lfHeight, 44);
    EXPECT_EQ(drawn().LogFont2.lfHeight, 55);
    EXPECT_EQ(drawn().Rect, (RECT{550, -550, 1100, -825}));

    panel().drawn.clear();
    doc.printMode = PrintMode::LaserRasters;
    passOnPaper();
    EXPECT_EQ(drawn().LogFont1.lfHeight, 80);
    EXPECT_EQ(drawn().Rect, onScreen);

    panel().drawn.clear();
    doc.printMode = PrintMode::Plain;
    passOnScreen();
    EXPECT_EQ(drawn().LogFont1.lfHeight, 80);
}

TEST_F(TextPassTest, ASingleTransportSymbolIsDrawnLarger)
{
    const struct
    {
        QString face;
        QString text;
        int lines;
        int mode;
        int height;
    } cases[] = {
        {.face = "Talvorin Transport", .text = "B", .lines = 1, .mode = EngravingMode::Plain, .height = 100},
        {.face = "Talvorin Transport Outline", .text = "B", .lines = 1, .mode = EngravingMode::Plain, .height = 100},
        {.face = "Talvorin Transport", .text = "BC", .lines = 1, .mode = EngravingMode::Plain, .height = 80},
        {.face = "Arial", .text = "B", .lines = 1, .mode = EngravingMode::Plain, .height = 80},
        {.face = "Talvorin Transport", .text = "B", .lines = 2, .mode = EngravingMode::Plain, .height = 80},
        // The laser modes size the fonts to the embedded extent first (twice, here).
        {.face = "Talvorin Transport", .text = "B", .lines = 1, .mode = EngravingMode::LaserVectors, .height = 180},
        {.face = "Arial", .text = "B", .lines = 1, .mode = EngravingMode::LaserRasters, .height = 160},
    };
    for (const auto &c : cases) {
        panel().drawn.clear();
        doc.m_nMode = c.mode;
        CAreaVirevevo &a = textArea(1, onScreen, c.text, c.face);
        a.NumTextLines = c.lines;
        passOnScreen();
        ASSERT_EQ(panel().drawn.size(), 1u);
        EXPECT_EQ(drawn().LogFont1.lfHeight, c.height) << c.face.toStdString() << " " << c.text.toStdString();
        EXPECT_EQ(area(1).LogFont1.lfHeight, 80) << "the live area keeps its font";
    }
}

TEST_F(TextPassTest, ExcludedMarksReachBeyondTheArea)
{
    const RECT marked{950, -950, 2050, -1550};
    const struct
    {
        const char *name;
        int obsolete;
        int hidden;
        int visible;
        QString text;
        int printMode;
        bool mark;
    } cases[] = {
        {.name = "obsolete with text", .obsolete = 1, .hidden = 0, .visible = 1, .text = "A", .printMode = 2, .mark = true},
        {.name = "obsolete, no text", .obsolete = 1, .hidden = 0, .visible = 1, .text = "", .printMode = 2, .mark = false},
        {.name = "excluded in the layout", .obsolete = 0, .hidden = 1, .visible = 1, .text = "", .printMode = 2, .mark = true},
        {.name = "excluded, laser rasters", .obsolete = 0, .hidden = 1, .visible = 1, .text = "", .printMode = 12, .mark = false},
        {.name = "plain", .obsolete = 0, .hidden = 0, .visible = 1, .text = "A", .printMode = 2, .mark = false},
    };
    for (const auto &c : cases) {
        panel().marks.clear();
        CAreaVirevevo &a = area(1);
        a.IsObsolete = c.obsolete;
        a.IsHidden = c.hidden;
        a.IsVisible = c.visible;
        a.TextLine1 = c.text;
        doc.printMode = c.printMode;
        passOnScreen();
        ASSERT_EQ(panel().marks.size(), c.mark ? 1u : 0u) << c.name;
        if (c.mark) {
            EXPECT_EQ(panel().marks.front(), marked) << c.name;
        }
    }
}

TEST_F(TextPassTest, PlatformTextColourDuringThePass)
{
    doc.m_rgbText = {10, 20, 30};
    const QColor text(10, 20, 30);
    const struct
    {
        const char *model;
        bool printing;
        QColor color;
    } cases[] = {
        {.model = "BEXOL-1", .printing = false, .color = text},
        {.model = "BEXOL-1", .printing = true, .color = Qt::black},
        {.model = "HULVAN-13", .printing = true, .color = Qt::white},
        {.model = "HULVAN-2", .printing = true, .color = text},
    };
    for (const auto &c : cases) {
        panel().textColors.clear();
        doc.m_PanelInfo.PanelName = QString::fromLatin1(c.model);
        QPainter painter(&image);
        PaintContext dc(painter, c.printing ? PaintContext::Device::Printer : PaintContext::Device::Screen, 96, 96);
        panel().DrawAreasText(dc, {0, 0, 500, 300});
        ASSERT_EQ(panel().textColors.size(), 1u) << c.model;
        EXPECT_EQ(panel().textColors.front(), c.color) << c.model << " " << c.printing;
        EXPECT_EQ(dc.textColor(), QColor(Qt::black)) << "restored";
    }
}

struct ColorCase
{
    const char *name;
    QString version;
    bool printing;
    bool paperCut;
    int panelType;
    char expected; // t text, p print text, b bezel, k black
};

TEST_F(TextPassTest, TextColourByDatabaseFinishAndPanelType)
{
    doc.m_rgbText = {1, 1, 1};
    doc.m_rgbPrintText = {2, 2, 2};
    doc.m_rgbBezel = {3, 3, 3};
    const ColorCase cases[] = {
        {.name = "later db, print", .version = "2.007.003", .printing = true, .paperCut = false, .panelType = 5, .expected = 'p'},
        {.name = "later db, screen", .version = "3.0", .printing = false, .paperCut = false, .panelType = 5, .expected = 't'},
        {.name = "same db, screen", .version = "2.007.002", .printing = false, .paperCut = false, .panelType = 5, .expected = 't'},
        {.name = "same db, print, type 5", .version = "2.007.002", .printing = true, .paperCut = false, .panelType = 5, .expected = 'k'},
        {.name = "old db, print, type 30", .version = "2.0", .printing = true, .paperCut = false, .panelType = 30, .expected = 'b'},
        {.name = "old db, print, type 66", .version = "2.0", .printing = true, .paperCut = false, .panelType = 66, .expected = 't'},
        {.name = "old db, print, type 70", .version = "2.0", .printing = true, .paperCut = false, .panelType = 70, .expected = 't'},
        {.name = "paper-cut, type 12", .version = "2.0", .printing = true, .paperCut = true, .panelType = 12, .expected = 'b'},
        {.name = "paper-cut, type 160", .version = "2.0", .printing = true, .paperCut = true, .panelType = 160, .expected = 'b'},
        {.name = "paper-cut, type 30", .version = "2.0", .printing = true, .paperCut = true, .panelType = 30, .expected = 't'},
    };
    for (const ColorCase &c : cases) {
        doc.version.Version = c.version;
        doc.finish.IsPaperCut = c.paperCut;
        doc.m_PanelInfo.PanelTypeId = c.panelType;
        const QColor expected = c.expected == 't' ? QColor(1, 1, 1)
            : c.expected == 'p'                   ? QColor(2, 2, 2)
            : c.expected == 'b'                   ? QColor(3, 3, 3)
                                                  : QColor(Qt::black);
        EXPECT_EQ(panel().GetTextColor(c.printing), expected) << c.name;
    }
}

// Keeps which line operation an area is handed to, and with what.
class LinePanel : public PlainPanel
{
public:
    using PlainPanel::PlainPanel;

    void DrawTextLine(PaintContext &, const QString &text, const LOGFONT &font, const CAreaVirevevo *,
                      const QColor &) override
    {
        calls << QStringLiteral("line ") + text + QLatin1Char(' ') + font.lfFaceName;
    }
    void DrawTextLinePrint(PaintContext &, const QString &text, const LOGFONT &font, const CAreaVirevevo *,
                           const QColor &) override
    {
        calls << QStringLiteral("print ") + text + QLatin1Char(' ') + font.lfFaceName;
    }
    void DrawTwoLines(PaintContext &, const QColor &, const CAreaVirevevo *a) override { two("side", a); }
    void DrawTwoLinesPrint(PaintContext &, const QColor &, const CAreaVirevevo *a) override { two("side print", a); }
    void DrawTwoSeparateLines(PaintContext &, const QColor &, const CAreaVirevevo *a) override { two("stacked", a); }
    void DrawTwoSeparateLinesPrint(PaintContext &, const QColor &, const CAreaVirevevo *a) override
    {
        two("stacked print", a);
    }

    QStringList calls;

private:
    void two(const char *layout, const CAreaVirevevo *a)
    {
        calls << QString::fromLatin1(layout) + QLatin1Char(' ') + a->TextLine1 + QLatin1Char('/') + a->TextLine2;
    }
};

struct DispatchCase
{
    const char *name;
    int lines;
    int vertical;
    QString text1;
    QString text2;
    bool printing;
    QString expected;
};

class DispatchTest : public TextFixtureOf<LinePanel>, public ::testing::WithParamInterface<DispatchCase>
{
};

TEST_P(DispatchTest, ChoosesTheLayoutByLinesTextsAndDevice)
{
    makePanel(1);
    const DispatchCase &c = GetParam();
    CAreaVirevevo a = area(1);
    a.NumTextLines = c.lines;
    a.IsVertical = c.vertical;
    a.TextLine1 = c.text1;
    a.TextLine2 = c.text2;
    a.LogFont2.lfFaceName = QStringLiteral("RomanD");
    QPainter painter(&image);
    PaintContext dc(painter, c.printing ? PaintContext::Device::Printer : PaintContext::Device::Screen, 96, 96);
    panel().DrawArea(dc, a);
    EXPECT_EQ(panel().calls.join(QLatin1Char('|')), c.expected) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DispatchTest,
    ::testing::Values(
        DispatchCase{.name = "one line", .lines = 1, .vertical = 0, .text1 = " A\t", .text2 = "B", .printing = false, .expected = "line A Arial"},
        DispatchCase{.name = "one line printed", .lines = 1, .vertical = 0, .text1 = "A", .text2 = "", .printing = true, .expected = "print A Arial"},
        DispatchCase{.name = "one empty line", .lines = 1, .vertical = 0, .text1 = "  ", .text2 = "B", .printing = false, .expected = ""},
        DispatchCase{.name = "only line two", .lines = 2, .vertical = 0, .text1 = "   ", .text2 = "B", .printing = false, .expected = "line B RomanD"},
        DispatchCase{.name = "only line one", .lines = 2, .vertical = 1, .text1 = "A", .text2 = "", .printing = true, .expected = "print A Arial"},
        DispatchCase{.name = "side by side", .lines = 2, .vertical = 0, .text1 = "A ", .text2 = " B", .printing = false, .expected = "side A/B"},
        DispatchCase{.name = "side by side printed", .lines = 2, .vertical = 0, .text1 = "A", .text2 = "B", .printing = true, .expected = "side print A/B"},
        DispatchCase{.name = "stacked", .lines = 2, .vertical = 1, .text1 = "A", .text2 = "B", .printing = false, .expected = "stacked A/B"},
        DispatchCase{.name = "stacked printed", .lines = 2, .vertical = 1, .text1 = "A", .text2 = "B", .printing = true, .expected = "stacked print A/B"},
        DispatchCase{.name = "no lines", .lines = 0, .vertical = 0, .text1 = "A", .text2 = "B", .printing = false, .expected = ""},
        DispatchCase{.name = "three lines", .lines = 3, .vertical = 0, .text1 = "A", .text2 = "B", .printing = false, .expected = ""}));

TEST_F(DispatchTest, TheOneLineFormDrawsALoneLineTwoOnlyOnTheScreen)
{
    makePanel(1);
    CAreaVirevevo a = area(1);
    a.NumTextLines = 2;
    a.TextLine1 = QStringLiteral(" ");
    a.TextLine2 = QStringLiteral("B");
    a.LogFont2.lfFaceName = QStringLiteral("RomanD");
    QPainter painter(&image);
    PaintContext screen(painter, PaintContext::Device::Screen, 96, 96);
    PaintContext paper(painter, PaintContext::Device::Printer, 96, 96);
    panel().DrawAreasTextGdip(screen, a, 0, 0);
    panel().DrawAreasTextGdip(paper, a, 0, 0);
    a.IsVertical = 1;
    panel().DrawAreasTextGdip(screen, a, 0, 0);
    a.NumTextLines = 1;
    a.TextLine1 = QStringLiteral("A");
    panel().DrawAreasTextGdip(paper, a, 0, 0);
    EXPECT_EQ(panel().calls.join(QLatin1Char('|')), QStringLiteral("line B RomanD|print A Arial"));
}

} // namespace
