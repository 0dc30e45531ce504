#include "GroupTitleFixture.h"

namespace {

using GroupTitlePanelDrawing = GroupTitleFixture;

const QColor Bezel(0, 120, 255);

// NISKEL-1 from a file without titles: "ZONE 1" over the first row, "ZONE 2" over the
// second row's first two buttons, on a blue bezel that shows where the text's box is.
class TitledNiskel : public GroupTitlePanelDrawing
{
protected:
    void SetUp() override
    {
        openWithoutTitleTable(QStringLiteral("NISKEL-1"));
        doc->m_rgbBezel = {Bezel.red(), Bezel.green(), Bezel.blue()};
    }

    QImage printed(int dpi)
    {
        QImage sheet = page(dpi);
        QPainter painter(&sheet);
        PaintContext dc(painter, PaintContext::Device::Printer, dpi, dpi);
        dc.setMapping(PaintContext::Mapping::HiEnglish);
        panel().DrawAreasText(dc, RECT{0, 0, 8500, -11000});
        return sheet;
    }
};

// On the screen a title is its text in capitals on a box of the bezel colour, over a
// line across the title; the text is trimmed for drawing only.
TEST_F(TitledNiskel, ATitleIsDrawnInCapitalsOnABoxOverALine)
{
    CAreaVirevevo &first = *title(0).m_pArea;
    first.TextLine1 = QStringLiteral("  zone 1 ");
    const QImage typed = render(QStringLiteral("niskel1-titles"));
    EXPECT_EQ(first.TextLine1, "  zone 1 ");
    first.TextLine1 = QStringLiteral("ZONE 1");
    EXPECT_EQ(render(), typed);

    // Title 1 spans x 25..355 and y 40..70: the line runs through its middle, the box
    // hides it behind the text.
    EXPECT_GT(countNear(typed, QRect(28, 54, 60, 3), Qt::black, 60), 50);
    EXPECT_GT(countNear(typed, QRect(150, 41, 80, 28), Bezel, 30), 600);
    EXPECT_GT(countNear(typed, QRect(150, 41, 80, 28), Qt::black, 90), 40);
    EXPECT_EQ(countNear(typed, QRect(28, 42, 60, 8), Bezel, 30), 0);
}

// A blank title draws nothing but its outline, and that only while Show Areas is on;
// picked buttons are framed solid in the selection's black, the others dotted in the
// finish's grey.
TEST_F(TitledNiskel, ABlankTitleIsOnlyOutlinedAndPickedButtonsAreFramedSolid)
{
    title(1).m_pArea->TextLine1 = QStringLiteral("   ");
    const QImage shown = render(QStringLiteral("niskel1-blank-title"));
    // Title 2 spans x 25..195 and y 125..155.
    EXPECT_EQ(countNear(shown, QRect(30, 127, 160, 26), Bezel, 30), 0);
    EXPECT_EQ(countNear(shown, QRect(30, 138, 160, 5), Qt::black, 90), 0);

    ScriptedViewOptions options;
    doc->SetViewOptions(&options);
    area(7).IsSelected = area(8).IsSelected = 1;
    const QImage outlined = frames();
    keepTestPicture(outlined, QStringLiteral("niskel1-frames"));
    EXPECT_GT(countNear(outlined, QRect(40, 125, 120, 1), Grey, 10), 20);
    EXPECT_EQ(countNear(outlined, QRect(215, 124, 50, 3), Qt::black, 10), 150);
    EXPECT_EQ(countNear(outlined, QRect(305, 124, 50, 3), Qt::black, 10), 150);
    // Button 5, a member, at y 155..185: dotted.
    const int dotted = countNear(outlined, QRect(35, 184, 50, 3), Grey, 10);
    EXPECT_GT(dotted, 10);
    EXPECT_LT(dotted, 60);
    options.areas = false;
    EXPECT_EQ(countNear(frames(), QRect(0, 0, 400, 300), Qt::white, 0), 400 * 300);
}

// On a 600-dpi printer the title has the panel's real size: capitals on the box, the
// line beside it.
TEST_F(TitledNiskel, APrintedTitleHasItsRealSize)
{
    title(0).m_pArea->TextLine1 = QStringLiteral("zone 1");
    const QImage sheet = printed(600);
    keepTestPicture(sheet.copy(0, 0, 2400, 1800), QStringLiteral("niskel1-titles-600dpi"));
    title(0).m_pArea->TextLine1 = QStringLiteral("ZONE 1");
    EXPECT_EQ(printed(600), sheet);
    // Title 1: x 250..3550, y 400..699 thousandths, 0.6 pixel each; its line at 550.
    EXPECT_GT(countNear(sheet, QRect(160, 326, 150, 8), Qt::black, 60), 600);
    EXPECT_GT(countNear(sheet, QRect(900, 240, 480, 180), Bezel, 30), 5000);
    EXPECT_GT(countNear(sheet, QRect(900, 240, 480, 180), Qt::black, 90), 500);
}

} // namespace

namespace {

// The insert of the group-title panel without pictures of its own is its finish's: on
// the screen and on paper each label's window is drawn on the label's area, and the
// paper shows the insert's edge and the lines to cut along.
TEST_F(GroupTitlePanelDrawing, TheInsertIsDrawnAndPrintedOnItsAreas)
{
    loadTitled(QStringLiteral("PAPER-72"));
    const QImage screen = render(QStringLiteral("paper72-insert"), false);
    const QImage paper = print(QStringLiteral("paper72-insert"));
    for (const QImage &picture : {screen, paper}) {
        // The insert's left edge.
        EXPECT_GE(countNear(picture, QRect(0, 100, 4, 100), Qt::black, 120), 100);
        for (int i = 1; i <= panel().LastAreaIndex(); ++i) {
            SCOPED_TRACE(i);
            RECT r = area(i).Rect;
            panel().ScaleRectForDisplay(&r);
            const QRect shown = QRect(QPoint(r.left, r.top), QPoint(r.right, r.bottom)).normalized();
            // The window's left and right edges run along the area's, its inside is blank.
            const int run = shown.height() - 30;
            EXPECT_GE(countNear(picture, QRect(shown.left() - 1, shown.top() + 15, 3, run), Qt::black, 120), run);
            EXPECT_GE(countNear(picture, QRect(shown.right() - 1, shown.top() + 15, 3, run), Qt::black, 120), run);
            EXPECT_EQ(countNear(picture, shown.adjusted(10, 10, -10, -10), Qt::white, 10),
                      (shown.width() - 20) * (shown.height() - 20));
        }
    }
}

// A picked window is framed solid in black on the white paper, over the window's own
// edge, while the outlines keep the finish's area colour; its neighbour is not framed.
TEST_F(GroupTitlePanelDrawing, APickedWindowIsFramedInAColourThePaperShows)
{
    loadTitled(QStringLiteral("PAPER-72"));
    ScriptedViewOptions options;
    doc->SetViewOptions(&options);
    const auto shownRect = [&](int i) {
        RECT r = area(i).Rect;
        panel().ScaleRectForDisplay(&r);
        return QRect(QPoint(r.left, r.top), QPoint(r.right, r.bottom)).normalized();
    };
    const QRect window = shownRect(1);
    click({window.center().x(), window.center().y()});
    ASSERT_EQ(doc->m_nSelectedArea, 1);
    const QImage picked = render(QStringLiteral("paper72-picked"), true, true);
    // The frame is three pixels wide along the whole of each edge, not only at corners.
    const QRect edges[] = {
        QRect(window.left() - 1, window.top() + 3, 3, window.height() - 6),
        QRect(window.right() - 1, window.top() + 3, 3, window.height() - 6),
        QRect(window.left() + 3, window.top() - 1, window.width() - 6, 3),
        QRect(window.left() + 3, window.bottom() - 1, window.width() - 6, 3),
    };
    for (const QRect &edge : edges)
        EXPECT_GE(countNear(picked, edge, Qt::black, 60), edge.width() * edge.height() * 9 / 10)
            << edge.x() << "," << edge.y();
    const QRect neighbour = shownRect(2);
    const QRect neighbourEdge(neighbour.left() - 1, neighbour.top() + 3, 3, neighbour.height() - 6);
    EXPECT_LT(countNear(picked, neighbourEdge, Qt::black, 60), neighbourEdge.width() * neighbourEdge.height() / 2);
}

} // namespace
