/*
 * Checks how a panel's texts and red exclusion marks are drawn, using devices that record each
 * text with its box, colour and family. The first fixture runs whole passes, on screen or on
 * paper, after a test has changed the area or the document. Where a box is expected, it comes from
 * a second drawing set up by hand, so no font metrics are written down here. The second fixture
 * draws a single area and turns the record into a short string to compare. Rounds of a loop share
 * one document and area, so each sets or restores what it depends on.
 */
#include "TextFixture.h"

#include "RecordingPaintDevice.h"
#include "virevevo/panel/text/TextFaces.h"

namespace {

using Recorded = QList<RecordingPaintDevice::Text>;

// Left, top, right, bottom in thousandths of an inch, with y growing upwards, so places down the
// panel are negative. The screen shows ten units as one pixel, which puts this area at 100 to 200
// across and 100 to 150 down, inside the 500 by 300 update the passes are given.
const RECT onScreen{1000, -1000, 2000, -1500};
// At ten units a pixel this starts at 900, 900, well past the update's far corner at 500, 300.
const RECT offScreen{9000, -9000, 9500, -9500};
// The two helpers below tell marks from texts by this colour alone, so a test must not draw an
// area text in it.
const QColor markRed(225, 0, 0);

// The area texts drawn: every text but the red marks of excluded areas.
QStringList areaTexts(const Recorded &drawn)
{
    QStringList texts;
    for (const auto &t : drawn)
        if (t.color != markRed)
            texts << t.text;
    return texts;
}

Recorded marks(const Recorded &drawn)
{
    Recorded found;
    for (const auto &t : drawn)
        if (t.color == markRed)
            found << t;
    return found;
}

// The pass drawn onto recording devices: the screen at 96 DPI, paper at 600 DPI under
// the printer's mapping.
class TextPassTest : public TextFixture
{
protected:
    // Three areas exist but one has a text, so a pass yields a single area text until a test adds
    // another.
    void SetUp() override
    {
        makePanel(3);
        textArea(1, onScreen, QStringLiteral("One"), TextFaces::Arial).TabOrder = 1;
    }

    // The copy the pass draws of an area at index 1, under the model's rules for the device.
    CAreaVirevevo asDrawn(const CAreaVirevevo &a, bool printing)
    {
        return panel().AreaAsDrawn(a, panel().TextPassRulesFor(printing));
    }

    // Read the result before the next screen pass, which clears the recorder it refers to. Paper
    // has a recorder of its own, so a screen result outlives a paper pass.
    const Recorded &passOnScreen()
    {
        screen.clear();
        QPainter painter(&screen);
        PaintContext dc(painter, PaintContext::Device::Screen, 96, 96);
        panel().DrawAreasText(dc, {0, 0, 500, 300});
        return screen.texts();
    }

    const Recorded &passOnPaper()
    {
        paper.clear();
        QPainter painter(&paper);
        PaintContext dc(painter, PaintContext::Device::Printer, 600, 600);
        // Must come before the drawing: it makes 1000 units an inch, which is 600 dots here, so x
        // 1000 to 2000 lands at 600 to 1200.
        dc.setMapping(PaintContext::Mapping::HiEnglish);
        // The same update as on the screen, so that a test can show paper taking no notice of it.
        panel().DrawAreasText(dc, {0, 0, 500, 300});
        return paper.texts();
    }

    // Where the one area text of a pass lands.
    static QRectF onlyTextBox(const Recorded &drawn)
    {
        // EXPECT, because ASSERT cannot be used in a function that returns a value. If nothing was
        // drawn the test has failed by now, and the null box merely lets it run on.
        EXPECT_EQ(areaTexts(drawn).size(), 1);
        // The first record is taken whatever its colour, so the area must not be one that gets a
        // mark.
        return drawn.isEmpty() ? QRectF() : drawn.front().box;
    }

    RecordingPaintDevice screen;
    RecordingPaintDevice paper{5000, 3000, 600};
};

// All three areas share one rectangle inside the update, so position cannot explain which are
// drawn. The second is out of the layout but has a tab order; the third is out of it and keeps the
// tab order it was made with, and is left out.
TEST_F(TextPassTest, DrawsAreasInTheLayoutOrCountedThatMeetTheUpdate)
{
    CAreaVirevevo &counted = textArea(2, onScreen, QStringLiteral("Two"), TextFaces::Arial);
    counted.IsVisible = 0;
    counted.TabOrder = 2; // counted in the plain mode though not in the layout
    CAreaVirevevo &neither = textArea(3, onScreen, QStringLiteral("Three"), TextFaces::Arial);
    neither.IsVisible = 0;
    EXPECT_EQ(areaTexts(passOnScreen()), QStringList({QStringLiteral("One"), QStringLiteral("Two")}));
}

TEST_F(TextPassTest, TheScreenSkipsAreasOutsideTheUpdateButPaperDoesNot)
{
    area(1).Rect = offScreen;
    // Being hidden earns the area a mark, which shows that the update test applies to the text and
    // not to the mark.
    area(1).IsHidden = 1;
    const Recorded &shown = passOnScreen();
    EXPECT_TRUE(areaTexts(shown).isEmpty());
    // The mark of an excluded area is drawn all the same.
    EXPECT_EQ(marks(shown).size(), 1);

    EXPECT_EQ(areaTexts(passOnPaper()), QStringList(QStringLiteral("One")));
}

// A module strip aligns each text by its tab order, as an area of that alignment on
// another model is drawn.
TEST_F(TextPassTest, PellanModelsAlignByTabOrder)
{
    // Centred to begin with, so tab orders 17 and 45 have to override the area's own alignment to
    // reach 2 (right) and 0 (left).
    area(1).JustificationHorz = 1;
    // The first pair gives the list its element type; the plain braces after it could not be
    // deduced by themselves.
    for (const auto &[tabOrder, expected] : {std::pair{17, 2}, {30, 1}, {45, 0}}) {
        SCOPED_TRACE(tabOrder);
        doc.m_PanelInfo.PanelName = QStringLiteral("PELLAN-2");
        area(1).TabOrder = tabOrder;
        const QRectF aligned = onlyTextBox(passOnScreen());
        EXPECT_EQ(area(1).JustificationHorz, 1) << "the live area keeps its alignment";

        // Without a model name the area's own alignment counts, so the same text drawn with the
        // expected code gives the box to compare with.
        doc.m_PanelInfo.PanelName.clear();
        area(1).JustificationHorz = expected;
        EXPECT_EQ(aligned, onlyTextBox(passOnScreen()));
        // Back to centred, or the next tab order would start from this round's expected value.
        area(1).JustificationHorz = 1;
    }
}

// Real-size models print their texts where a panel of 0.55 its size has them, at the
// fonts' 0.55, but in the laser rasters and on the screen.
TEST_F(TextPassTest, RealSizeModelsPrintAt055ExceptInLaserRasters)
{
    // Each edge of the on-screen rectangle times 0.55: 1000 becomes 550, 2000 becomes 1100 and
    // -1500 becomes -825.
    const RECT scaled{550, -550, 1100, -825};
    // The text heights shrink with the rectangle: the default 2.54 mm becomes 1.397 mm.
    const double defaultHeight = 2.54;
    // Sets everything the box depends on except the print mode, so the two calls inside one
    // EXPECT_EQ may run in either order. A height of 0 stands for the default of 2.54 mm, which is
    // why 0 on one side is matched by an explicit height on the other.
    const auto printedBox = [&](const char *model, const RECT &rect, double heightMM) {
        doc.m_PanelInfo.PanelName = QString::fromLatin1(model);
        area(1).Rect = rect;
        area(1).ArialFontHeightMM = area(1).TalvorinFontHeightMM = heightMM;
        return onlyTextBox(passOnPaper());
    };
    EXPECT_EQ(printedBox("LORVEX-6", onScreen, 0), printedBox("", scaled, 0.55 * defaultHeight));
    // In this mode the real-size model has to match an unscaled area at the full default height.
    doc.printMode = PrintMode::LaserRasters;
    EXPECT_EQ(printedBox("LORVEX-6", onScreen, 0), printedBox("", onScreen, defaultHeight));

    // Model and rectangle are set again because either of the two calls above may have run last.
    doc.m_PanelInfo.PanelName = QStringLiteral("LORVEX-6");
    area(1).Rect = onScreen;
    area(1).NumTextLines = 2;
    area(1).LogFont2.lfHeight = 100;
    doc.printMode = PrintMode::Plain;
    const CAreaVirevevo printed = asDrawn(area(1), true);
    // The first line's font starts at 80, and 80 x 0.55 = 44; the second starts at 100 and gives
    // 55.
    EXPECT_EQ(printed.LogFont1.lfHeight, 44);
    EXPECT_EQ(printed.LogFont2.lfHeight, 55);
    EXPECT_EQ(printed.Rect, scaled);
    // The calls above leave the height at 0 or at 2.54, depending on which ran last. Both come out
    // as 1.397, since 0 is replaced by the default before scaling.
    EXPECT_NEAR(printed.ArialFontHeightMM, 0.55 * defaultHeight, 1e-6);
    EXPECT_EQ(asDrawn(area(1), false).LogFont1.lfHeight, 80);
    doc.printMode = PrintMode::LaserRasters;
    EXPECT_EQ(asDrawn(area(1), true).LogFont1.lfHeight, 80);
}

// The larger size takes a transport face, a single character and a single line together; the cases
// drop one condition at a time and fall back to 80. The symbol gains 20 units: 80 becomes 100, and
// in the laser mode 80 is first doubled to 160 and then becomes 180, where a factor of 1.25 would
// give 200.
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
        doc.m_nMode = c.mode;
        CAreaVirevevo &a = textArea(1, onScreen, c.text, c.face);
        a.NumTextLines = c.lines;
        // The height is read from the copy, so the area keeps its 80 and the rounds do not build
        // on each other.
        EXPECT_EQ(asDrawn(a, false).LogFont1.lfHeight, c.height)
            << c.face.toStdString() << " " << c.text.toStdString();
    }
}

// The mark is drawn over the area widened by 50 on every side: as the mark of that
// rectangle is drawn.
TEST_F(TextPassTest, ExcludedMarksReachBeyondTheArea)
{
    // Heights are negative, so growing the area moves the top from -1000 up to -950 and the bottom
    // from -1500 down to -1550.
    const RECT marked{950, -950, 2050, -1550};
    RecordingPaintDevice expected;
    {
        QPainter painter(&expected);
        PaintContext dc(painter, PaintContext::Device::Screen, 96, 96);
        panel().DrawExcludedMark(dc, marked);
    }
    // Stops here if there is no reference mark, as the loop reads the first element.
    ASSERT_EQ(expected.texts().size(), 1);
    // An obsolete area needs a text to be marked, while a hidden one is marked even when empty,
    // except in the laser raster mode.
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
        CAreaVirevevo &a = area(1);
        a.IsObsolete = c.obsolete;
        a.IsHidden = c.hidden;
        a.IsVisible = c.visible;
        a.TextLine1 = c.text;
        doc.printMode = c.printMode;
        const Recorded drawn = marks(passOnScreen());
        // ASSERT rather than EXPECT, so that front() below is not called on an empty list.
        ASSERT_EQ(drawn.size(), c.mark ? 1 : 0) << c.name;
        if (c.mark) {
            EXPECT_EQ(drawn.front().box, expected.texts().front().box) << c.name;
        }
    }
}

// While the pass runs the device's text colour is the one model families draw their own
// text in; the pass puts the caller's back.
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
        doc.m_PanelInfo.PanelName = QString::fromLatin1(c.model);
        EXPECT_EQ(panel().FamilyTextColor(c.printing), c.color) << c.model << " " << c.printing;
        // The screen recorder serves the printing cases too: the kind of device is told by the
        // context, and the recorded texts are not looked at here.
        QPainter painter(&screen);
        PaintContext dc(painter, c.printing ? PaintContext::Device::Printer : PaintContext::Device::Screen, 96, 96);
        panel().DrawAreasText(dc, {0, 0, 500, 300});
        // A new context starts out black. Three of the four cases use another colour during the
        // pass, so one left behind would show here.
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
    // Three different near-blacks, none of them pure black, so the result tells which source the
    // colour came from.
    doc.m_rgbText = {1, 1, 1};
    doc.m_rgbPrintText = {2, 2, 2};
    doc.m_rgbBezel = {3, 3, 3};
    // Printing from a database later than 2.007.002 takes the print colour, and the screen takes
    // the text colour. Printing from that version or an older one goes by panel type, and a
    // paper-cut finish changes the outcome: type 30 gets the bezel colour without it and the text
    // colour with it.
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
        // Any letter other than t, p or b ends up as black.
        const QColor expected = c.expected == 't' ? QColor(1, 1, 1)
            : c.expected == 'p'                   ? QColor(2, 2, 2)
            : c.expected == 'b'                   ? QColor(3, 3, 3)
                                                  : QColor(Qt::black);
        EXPECT_EQ(panel().GetTextColor(c.printing), expected) << c.name;
    }
}

struct DispatchCase
{
    const char *name;
    int lines;
    int vertical;
    QString text1;
    QString text2;
    bool printing;
    // Lines as "text face" joined by a bar, then how a pair stands, as in "A Arial|B RomanD
    // under"; empty when nothing is drawn.
    QString expected;
};

// The lines drawn, each as its text and face, and how a pair stands: line two beside
// line one or under it. Every line lies in the area's box on the device.
QString described(const Recorded &drawn, const QRectF &areaBox)
{
    QStringList lines;
    for (const auto &t : drawn) {
        // The centre is tested, so a box may reach over the area's edge without failing.
        EXPECT_TRUE(areaBox.contains(t.box.center())) << t.text.toStdString() << " lies outside the area";
        lines << t.text.trimmed() + QLatin1Char(' ') + t.family;
    }
    QString text = lines.join(QLatin1Char('|'));
    if (drawn.size() == 2) {
        // Relies on line one being drawn first. Device y grows downwards, so a step of (60, 5) is
        // beside and (5, 60) is under; (-60, 5), with line two to the left, is elsewhere, as is an
        // exact diagonal.
        const QPointF step = drawn[1].box.center() - drawn[0].box.center();
        text += step.x() > std::abs(step.y()) ? QStringLiteral(" beside")
            : step.y() > std::abs(step.x())   ? QStringLiteral(" under")
                                              : QStringLiteral(" elsewhere");
    }
    return text;
}

// One area of two inches by one, drawn on the screen at 96 DPI or on paper at 600 DPI.
class DispatchTest : public TextFixture, public ::testing::WithParamInterface<DispatchCase>
{
protected:
    void SetUp() override
    {
        makePanel(1);
        area(1).Rect = {1000, -1000, 3000, -2000};
        // Line one stays in Arial, so the face in the description tells which line's font was
        // used.
        area(1).LogFont2.lfFaceName = QStringLiteral("RomanD");
    }

    // What the drawing puts on the device, described, with where the area lies on it.
    template <class Draw>
    QString drawnOn(bool printing, Draw draw)
    {
        RecordingPaintDevice device(5000, 3000, printing ? 600 : 96);
        {
            // The inner block ends the painter before the recorded texts are read.
            QPainter painter(&device);
            PaintContext dc(painter, printing ? PaintContext::Device::Printer : PaintContext::Device::Screen,
                            device.logicalDpiX(), device.logicalDpiY());
            if (printing)
                dc.setMapping(PaintContext::Mapping::HiEnglish);
            draw(dc);
        }
        // The area is 2000 by 1000 units, an inch in from the left and top. At 600 dots an inch
        // that is 1200 by 600 from 600, 600; at ten units a pixel it is 200 by 100 from 100, 100.
        return described(device.texts(), printing ? QRectF(600, 600, 1200, 600) : QRectF(100, 100, 200, 100));
    }
};

TEST_P(DispatchTest, ChoosesTheLayoutByLinesTextsAndDevice)
{
    const DispatchCase &c = GetParam();
    CAreaVirevevo a = area(1);
    a.NumTextLines = c.lines;
    a.IsVertical = c.vertical;
    a.TextLine1 = c.text1;
    a.TextLine2 = c.text2;
    EXPECT_EQ(drawnOn(c.printing, [&](PaintContext &dc) { panel().DrawArea(dc, a); }), c.expected) << c.name;
}

// With one line the second text is ignored. With two, a blank text leaves the other to be drawn
// alone, and the vertical flag chooses between stacked and side by side when both have content.
// Counts of 0 and 3 draw nothing even though texts are set.
INSTANTIATE_TEST_SUITE_P(
    Cases, DispatchTest,
    ::testing::Values(
        DispatchCase{.name = "one line", .lines = 1, .vertical = 0, .text1 = " A\t", .text2 = "B", .printing = false, .expected = "A Arial"},
        DispatchCase{.name = "one line printed", .lines = 1, .vertical = 0, .text1 = "A", .text2 = "", .printing = true, .expected = "A Arial"},
        DispatchCase{.name = "one empty line", .lines = 1, .vertical = 0, .text1 = "  ", .text2 = "B", .printing = false, .expected = ""},
        DispatchCase{.name = "only line two", .lines = 2, .vertical = 0, .text1 = "   ", .text2 = "B", .printing = false, .expected = "B RomanD"},
        DispatchCase{.name = "only line one", .lines = 2, .vertical = 1, .text1 = "A", .text2 = "", .printing = true, .expected = "A Arial"},
        DispatchCase{.name = "side by side", .lines = 2, .vertical = 0, .text1 = "A ", .text2 = " B", .printing = false, .expected = "A Arial|B RomanD beside"},
        DispatchCase{.name = "side by side printed", .lines = 2, .vertical = 0, .text1 = "A", .text2 = "B", .printing = true, .expected = "A Arial|B RomanD beside"},
        DispatchCase{.name = "stacked", .lines = 2, .vertical = 1, .text1 = "A", .text2 = "B", .printing = false, .expected = "A Arial|B RomanD under"},
        DispatchCase{.name = "stacked printed", .lines = 2, .vertical = 1, .text1 = "A", .text2 = "B", .printing = true, .expected = "A Arial|B RomanD under"},
        DispatchCase{.name = "no lines", .lines = 0, .vertical = 0, .text1 = "A", .text2 = "B", .printing = false, .expected = ""},
        DispatchCase{.name = "three lines", .lines = 3, .vertical = 0, .text1 = "A", .text2 = "B", .printing = false, .expected = ""}));

// Runs once and without a parameter, so GetParam must not be called here.
TEST_F(DispatchTest, TheOneLineFormDrawsALoneLineTwoOnlyOnTheScreen)
{
    CAreaVirevevo a = area(1);
    a.NumTextLines = 2;
    a.TextLine1 = QStringLiteral(" ");
    a.TextLine2 = QStringLiteral("B");
    EXPECT_EQ(drawnOn(false, [&](PaintContext &dc) { panel().DrawAreasTextGdip(dc, a, 0, 0); }),
              QStringLiteral("B RomanD"));
    // A null QString equals an empty one, so this expects that nothing was drawn.
    EXPECT_EQ(drawnOn(true, [&](PaintContext &dc) { panel().DrawAreasTextGdip(dc, a, 0, 0); }), QString());
    // Stays set for the last check too, which shows that a vertical area with one line is still
    // drawn.
    a.IsVertical = 1;
    EXPECT_EQ(drawnOn(false, [&](PaintContext &dc) { panel().DrawAreasTextGdip(dc, a, 0, 0); }), QString());
    a.NumTextLines = 1;
    a.TextLine1 = QStringLiteral("A");
    EXPECT_EQ(drawnOn(true, [&](PaintContext &dc) { panel().DrawAreasTextGdip(dc, a, 0, 0); }),
              QStringLiteral("A Arial"));
}

} // namespace
