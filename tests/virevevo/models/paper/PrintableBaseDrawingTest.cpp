#include "PaperFixture.h"
#include "RecordingPaintDevice.h"

#include "virevevo/models/paper/PaperModels.h"
#include "virevevo/panel/text/TextFaces.h"

namespace {

using PrintableBaseDrawingTest = PaperFixture;


// HULVAN-4's first label, in display units: its frame's top edge.
constexpr int FrameTop = 40;

// The finish that names no picture shows the program's bitmap; the one naming ".emf"
// files draws its metafile. The screen shows the picture alone: no caps, no bezel.
TEST_F(PrintableBaseDrawingTest, ThePictureComesFromTheBitmapOrTheMetafile)
{
    loadPaper(QStringLiteral("HULVAN-4"), 3301);
    QImage shown = render(QStringLiteral("hulvan4-white"), false);
    EXPECT_EQ(countNear(shown, QRect(0, 100, 1, 100), Qt::black, 30), 100);
    EXPECT_EQ(countNear(shown, QRect(30, 45, 50, 50), Qt::white, 5), 50 * 50);
    EXPECT_GT(countNear(shown, QRect(25, 45, 1, 50), QColor(150, 150, 150), 10), 45);

    loadPaper(QStringLiteral("HULVAN-4"), 3302);
    shown = render(QStringLiteral("hulvan4-grey"), false);
    EXPECT_GT(countNear(shown, QRect(95, 20, 10, 10), Qt::black, 30), 90);
    EXPECT_GT(countNear(shown, QRect(40, 55, 30, 30), Grey, 30), 850);
}

// On paper the picture has the panel's real size at any resolution, at the page's top
// left; the metafile's too.
TEST_F(PrintableBaseDrawingTest, APrintedPictureMeasuresThePanel)
{
    for (const int finish : {3301, 3302}) {
        loadPaper(QStringLiteral("HULVAN-4"), finish);
        for (const int dpi : {300, 600}) {
            QImage sheet = page(dpi);
            {
                QPainter painter(&sheet);
                PaintContext dc(painter, PaintContext::Device::Printer, dpi, dpi);
                panel().DrawFaceplateMetafile(dc);
            }
            const QRect expected(0, 0, 2 * dpi, 3 * dpi);
            const QRect box = inkBox(sheet);
            if (finish == 3301) {
                EXPECT_EQ(box, expected) << dpi;
            } else {
                EXPECT_NEAR(box.left(), 0, dpi / 50) << dpi;
                EXPECT_NEAR(box.right(), expected.right(), dpi / 50) << dpi;
                EXPECT_NEAR(box.bottom(), expected.bottom(), dpi / 50) << dpi;
            }
        }
    }
}

// Outlines are dotted, in the area colour of a database after 3.000.000, else black, or
// white on black caps; the selected one is solid and 3 wide in the selection's black or
// white whatever the area colour, which may be the paper's; none without Show Areas.
TEST_F(PrintableBaseDrawingTest, FramesAreDottedAndTheSelectedOneSolid)
{
    loadPaper(QStringLiteral("HULVAN-4"), 3301);
    ScriptedViewOptions options;
    doc->SetViewOptions(&options);
    doc->m_nSelectedArea = 2;
    QImage shown = frames();
    keepTestPicture(shown, QStringLiteral("paper-frames"));
    const int dots = countNear(shown, QRect(30, FrameTop, 50, 1), Grey, 10);
    EXPECT_GT(dots, 15);
    EXPECT_LT(dots, 35);
    EXPECT_EQ(countNear(shown, QRect(115, FrameTop - 1, 50, 3), Qt::black, 10), 150);

    options.areas = false;
    EXPECT_EQ(countNear(frames(), QRect(0, 0, 200, 300), Qt::white, 0), 200 * 300);
    options.areas = true;

    const auto old = deviceCopy("INSERT INTO \"Database Versions\" VALUES (18, '3.000.000', -1)");
    loadPaper(QStringLiteral("HULVAN-4"), 3301, old->folder());
    doc->SetViewOptions(&options);
    EXPECT_GT(countNear(frames(), QRect(30, FrameTop, 50, 1), Qt::black, 10), 15);
    doc->m_rgbCap = {0, 0, 0};
    EXPECT_GT(countNear(frames(Qt::black), QRect(30, FrameTop, 50, 1), Qt::white, 10), 15);
}

// An excluded label with text carries the cross on the screen and on paper, but not in
// the raster print mode.
TEST_F(PrintableBaseDrawingTest, TheExclusionCrossIsLeftOutOfTheRasters)
{
    loadPaper(QStringLiteral("HULVAN-4"), 3301);
    area(1).IsHidden = 1;
    area(1).IsVisible = 1;
    const QColor red(225, 0, 0);
    EXPECT_GT(countNear(render(QStringLiteral("hulvan4-excluded")), QRect(20, 35, 75, 70), red, 40), 30);
    doc->m_nPrintMode = PrintMode::LaserRasters;
    EXPECT_EQ(countNear(render(), QRect(20, 35, 75, 70), red, 40), 0);
}

// A one-character label in a transport face is sized 20 higher; the same in Arial, or two
// characters, are not. Drawing the labels sizes copies: the panel's own areas keep their fonts.
TEST_F(PrintableBaseDrawingTest, ALoneTransportSymbolIsDrawnHigher)
{
    loadPaper(QStringLiteral("HULVAN-4"), 3301);
    const std::tuple<QString, QString, int> cases[] = {{QString(TextFaces::Transport), "A", 80},
                                                       {QString(TextFaces::TransportOutline), "A", 80},
                                                       {QString(TextFaces::Arial), "A", 60},
                                                       {QString(TextFaces::Transport), "AB", 60}};
    int i = 0;
    for (const auto &[face, text, height] : cases) {
        CAreaVirevevo &live = area(++i);
        live.TextLine1 = text;
        live.NumTextLines = 1;
        live.LogFont1.lfFaceName = face;
        live.LogFont1.lfHeight = 60;
        CAreaVirevevo a = live;
        panel().SizeFontsAsDrawn(a);
        EXPECT_EQ(a.LogFont1.lfHeight, height) << face.toStdString() << " " << text.toStdString();
    }
    RecordingPaintDevice screen;
    {
        QPainter painter(&screen);
        PaintContext dc(painter, PaintContext::Device::Screen, 96, 96);
        panel().DrawAreasText(dc, RECT{0, 0, 500, 300});
    }
    EXPECT_EQ(screen.texts().size(), static_cast<qsizetype>(std::size(cases)));
    for (int j = 1; j <= i; ++j)
        EXPECT_EQ(area(j).LogFont1.lfHeight, 60) << j;
}

// A finish with an engraved label says so in the panel's bottom 0.18 inch, on the screen
// and on paper.
TEST_F(PrintableBaseDrawingTest, TheEngravedLabelCaptionSitsAtThePanelsBottom)
{
    loadPaper(QStringLiteral("HULVAN-4"), 3303);
    const QImage shown = render(QStringLiteral("hulvan4-label"));
    EXPECT_GT(countNear(shown, QRect(40, 283, 120, 16), Qt::black, 60), 40);
    EXPECT_EQ(countNear(shown, QRect(20, 240, 160, 40), Qt::black, 60), 0);

    QImage sheet = page(300);
    {
        QPainter painter(&sheet);
        PaintContext dc(painter, PaintContext::Device::Printer, 300, 300);
        dc.setMapping(PaintContext::Mapping::HiEnglish);
        panel().DrawAreasText(dc, RECT{0, 0, 8500, -11000});
    }
    const QRect caption = inkBox(sheet);
    ASSERT_FALSE(caption.isNull());
    EXPECT_GE(caption.top(), 900 - 54);
    EXPECT_LE(caption.bottom(), 900);
    EXPECT_NEAR(caption.center().x(), 300, 10);
}

// The shipping label's picture (DrawPanelOnDC) holds the picture and the texts.
TEST_F(PrintableBaseDrawingTest, ThePictureOfTheShippingLabelHoldsTheTexts)
{
    loadPaper(QStringLiteral("HULVAN-4"), 3301);
    doc->SetPanelView(nullptr);
    ASSERT_EQ(doc->CreatePanelByType(33), PanelFactory::Result::Created);
    ASSERT_TRUE(panel().InitNewLayout());
    area(1).TextLine1 = QStringLiteral("HALL");
    QImage picture(displaySize(), QImage::Format_RGB32);
    picture.fill(Qt::white);
    {
        QPainter painter(&picture);
        PaintContext dc(painter, PaintContext::Device::Screen, 96, 96);
        panel().DrawPanelOnDC(dc, *doc, RECT{0, 0, picture.width(), picture.height()});
    }
    keepTestPicture(picture, QStringLiteral("paper-shipping-label"));
    EXPECT_EQ(countNear(picture, QRect(0, 100, 1, 100), Qt::black, 30), 100);
    EXPECT_GT(countNear(picture, QRect(30, 60, 55, 30), Qt::black, 80), 20);
    EXPECT_EQ(countNear(picture, QRect(115, 60, 55, 30), Qt::black, 80), 0);
}

// Text is measured in the device's logical units, and a lone blank like any text.
TEST_F(PrintableBaseDrawingTest, TextIsMeasuredInTheDevicesUnits)
{
    loadPaper(QStringLiteral("HULVAN-4"), 3301);
    LOGFONT font = DefaultLogFont();
    font.lfHeight = 100;
    QImage sheet = page(300);
    QPainter painter(&sheet);
    PaintContext dc(painter, PaintContext::Device::Printer, 300, 300);
    const SIZE pixels = panel().MeasureAreaTextExtent(QStringLiteral("WIDE"), font, &dc);
    dc.setMapping(PaintContext::Mapping::HiEnglish);
    const SIZE thousandths = panel().MeasureAreaTextExtent(QStringLiteral("WIDE"), font, &dc);
    EXPECT_NEAR(thousandths.cx, pixels.cx * 1000 / 300, 4);
    EXPECT_NEAR(thousandths.cy, pixels.cy * 1000 / 300, 4);
    EXPECT_GT(panel().MeasureAreaTextExtent(QStringLiteral(" "), font, &dc).cx, 0);
    const SIZE screen = panel().MeasureAreaTextExtent(QStringLiteral("WIDE"), font, nullptr);
    EXPECT_NEAR(screen.cx, pixels.cx * 96 / 300, 2);
}

} // namespace
