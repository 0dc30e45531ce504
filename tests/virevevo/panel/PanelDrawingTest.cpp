/*
 * Draws panels into an image and samples pixels, or counts a colour within a region, to show what
 * each drawing method painted. One fixture gives a 3 by 2 inch panel two areas and fixed colours;
 * the other sets up a faceplate picture from the sample images. The document is read when a method
 * draws, so a test changes a field and paints again on the same panel. Paint stays in the image,
 * so tests that paint repeatedly fill it afresh before each pass.
 */
#include "PanelFixtureWithView.h"

#include "TestEnvironment.h"
#include "virevevo/panel/drawing/ProgramBitmaps.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

const RECT wholeView{0, 0, 640, 400};
// This and the inlay colour must equal the document colours that SetUp sets, since pixels are
// compared exactly.
const QColor bezel(20, 30, 40);
const QColor inlay(200, 190, 100);

class PanelDrawingTest : public ViewedPanelFixture
{
protected:
    void SetUp() override
    {
        // 3 by 2 inches: display (0, 0) to (300, 200), the inlay (10, 10) to (290, 190).
        makePanel(2);
        doc.m_rgbBezel = {20, 30, 40};
        doc.m_rgbInlay = {200, 190, 100};
        doc.m_rgbCap = {0, 0, 200};
        // Area rectangles are in thousandths of an inch, with y negative going down, and 1000 of
        // them make 100 pixels: this one covers (100, 50) to (150, 100), and area 2 covers (200,
        // 50) to (250, 100).
        area(1).Rect = {1000, -500, 1500, -1000};
        area(1).IsButton = 1;
        area(1).IsVisible = 1;
        area(1).TabOrder = 1;
        area(2).TabOrder = 2;
        area(2).Rect = {2000, -500, 2500, -1000};
        area(2).IsVisible = 1;
    }
};

TEST_F(PanelDrawingTest, BezelInlayAndCapsAreFilled)
{
    paintScreen([&](PaintContext &dc) { panel().DrawPanel(dc, doc, wholeView); });
    EXPECT_EQ(at(5, 5), bezel);
    EXPECT_EQ(at(295, 195), bezel);
    EXPECT_EQ(at(300, 100), QColor(Qt::white)) << "nothing beyond the panel";
    EXPECT_EQ(at(150, 150), inlay);
    EXPECT_EQ(at(125, 75), QColor(0, 0, 200)) << "cap";
}

struct InlayCase
{
    const char *name;
    int group;
    bool embedded;
    QColor hatch;   // none: a plain inlay
    QColor outline; // at the inlay's left edge
};

TEST_F(PanelDrawingTest, InlayGroupsEightAndFifteenAreHatchedUnlessEmbedded)
{
    const InlayCase cases[] = {
        {.name = "plain", .group = 3, .embedded = false, .hatch = {}, .outline = inlay},
        {.name = "group 8", .group = 8, .embedded = false, .hatch = {192, 192, 192}, .outline = Qt::white},
        {.name = "group 15", .group = 15, .embedded = false, .hatch = {150, 0, 0}, .outline = {150, 0, 0}},
        {.name = "group 8 embedded", .group = 8, .embedded = true, .hatch = {}, .outline = inlay},
        {.name = "group 15 embedded", .group = 15, .embedded = true, .hatch = {}, .outline = inlay},
    };
    // Lies inside the inlay and below both areas, which end at y 100. It holds 60 * 40 = 2400
    // pixels, so a hatch must colour more than 120 of them.
    const QRect field(150, 140, 60, 40);
    for (const InlayCase &c : cases) {
        SCOPED_TRACE(c.name);
        image.fill(Qt::white);
        doc.m_PanelInfo.InlayColorGroupId = c.group;
        doc.embedded = c.embedded;
        paintScreen([&](PaintContext &dc) { panel().DrawBezelAndInlay(dc, doc, wholeView); });
        EXPECT_EQ(at(10, 100), c.outline);
        EXPECT_EQ(at(5, 100), bezel);
        if (!c.hatch.isValid()) {
            EXPECT_EQ(count(field, inlay), field.width() * field.height());
            continue;
        }
        const int hatched = count(field, c.hatch);
        const int white = count(field, Qt::white);
        EXPECT_GT(hatched, field.width() * field.height() / 20);
        // The two counts add up only if no blended shade occurs, so smoothed hatch lines would
        // fail here.
        EXPECT_EQ(hatched + white, field.width() * field.height()) << "white between the hatch lines";
    }
}

TEST_F(PanelDrawingTest, ExcludedButtonShowsTheRedX)
{
    area(1).IsHidden = 1;
    paintScreen([&](PaintContext &dc) { panel().DrawPanel(dc, doc, wholeView); });
    EXPECT_GT(count({100, 50, 50, 50}, QColor(225, 0, 0)), 20);
}

// Document settings with the frame colours expected for an ordinary and for the selected area. In
// these cases the selected frame follows the cap colour alone: white on black caps, black
// otherwise. The ordinary frame does the same until a real-size model turns it light grey; with
// version 3.000.001 the document's own area colour replaces both rules.
struct FrameCase
{
    const char *name;
    const char *version;
    RgbColor cap;
    const char *model;
    QColor frame;
    QColor selectedFrame;
};

TEST_F(PanelDrawingTest, FrameColoursFollowCapColourModelAndDatabaseVersion)
{
    const RgbColor black{0, 0, 0};
    const RgbColor grey{90, 90, 90};
    const FrameCase cases[] = {
        {.name = "black caps", .version = "3.000.000", .cap = black, .model = "", .frame = Qt::white,
         .selectedFrame = Qt::white},
        {.name = "other caps", .version = "3.000.000", .cap = grey, .model = "", .frame = Qt::black,
         .selectedFrame = Qt::black},
        {.name = "real size", .version = "3.000.000", .cap = grey, .model = "VOSKAR-1", .frame = {192, 192, 192},
         .selectedFrame = Qt::black},
        {.name = "later database", .version = "3.000.001", .cap = black, .model = "VOSKAR-1",
         .frame = {0, 120, 0}, .selectedFrame = Qt::white},
    };
    doc.m_rgbArea = {0, 120, 0};
    doc.m_nSelectedArea = 2;
    for (const FrameCase &c : cases) {
        SCOPED_TRACE(c.name);
        // Yellow is none of the expected frame colours, so an unpainted pixel cannot pass for a
        // white or black frame.
        image.fill(QColor(255, 255, 0));
        doc.version.Version = QString::fromLatin1(c.version);
        doc.m_rgbCap = c.cap;
        doc.m_PanelInfo.PanelName = QString::fromLatin1(c.model);
        paintScreen([&](PaintContext &dc) { panel().DrawAreaFrames(dc, wholeView); });
        EXPECT_EQ(at(100, 75), c.frame);
        EXPECT_EQ(at(200, 75), c.selectedFrame);
        EXPECT_EQ(at(201, 75), c.selectedFrame) << "the selected frame is 3 wide";
        EXPECT_EQ(at(102, 75), QColor(255, 255, 0)) << "the others 2";
    }
}

TEST_F(PanelDrawingTest, FramesKeepToTheUpdateRectangleAndTheShowAreasOption)
{
    doc.m_nSelectedArea = 2;
    doc.showAreas = false;
    paintScreen([&](PaintContext &dc) { panel().DrawAreaFrames(dc, wholeView); });
    EXPECT_EQ(at(100, 75), QColor(Qt::white)) << "Show Areas off: only the selected area";
    EXPECT_EQ(at(200, 75), QColor(Qt::black));

    image.fill(Qt::white);
    doc.showAreas = true;
    // The rectangle ends at x 98. Area 1's frame at 100 is only 2 away and is drawn; area 2's at
    // 200 is left out although it is selected.
    paintScreen([&](PaintContext &dc) { panel().DrawAreaFrames(dc, {0, 0, 98, 400}); });
    EXPECT_EQ(at(100, 75), QColor(Qt::black)) << "within 3 of the update rectangle";
    EXPECT_EQ(at(200, 75), QColor(Qt::white)) << "the selected area outside it";
}

TEST_F(PanelDrawingTest, ChooserButtonPointsByTheChoosersVisibilityAndRecordsWhereItIs)
{
    view.labelArea = {400, 300, 600, 330};
    for (const bool shown : {false, true}) {
        SCOPED_TRACE(shown ? "shown" : "hidden");
        image.fill(Qt::white);
        doc.m_LayoutControl.Visible = shown;
        paintScreen([&](PaintContext &dc) { panel().DrawBitmapResource(dc, doc); });
        // x = 600 - 24, y = 300 + (30 - 16) / 2.
        EXPECT_EQ(doc.m_LayoutControl.DrawnRect, (RECT{576, 307, 592, 323}));
        EXPECT_EQ(at(576, 307), QColor(192, 192, 192)) << "button face";
        EXPECT_EQ(at(575, 307), QColor(Qt::white));
        // The first chevron's tip is in the middle column: at its top when pointing up.
        const int tipRow = shown ? 307 + 4 : 307 + 7;
        // The middle column is 576 + 8 = 584; the tip is at row 311 when the chooser is shown and
        // at row 314 when it is hidden.
        EXPECT_LT(qGray(at(576 + 8, tipRow).rgb()), 128);
    }
}

TEST_F(PanelDrawingTest, TheBehaviorLegendMarksTheDocumentsChoice)
{
    // The panel draws at offsets from these rectangles, not exactly on them: the title band's
    // corner moves from (317, 240) to (310, 230), so the point sampled at (312, 235) is grey only
    // if both shifts are applied.
    view.legend = {.Frame = {300, 220, 620, 330},
                   .TitleBand = {317, 240, 600, 260},
                   .Title = {310, 240, 600, 260},
                   .BuiltInText = {340, 275, 600, 295},
                   .ProgrammedText = {340, 305, 600, 325},
                   .BuiltInCircle = {315, 270, 331, 286},
                   .ProgrammedCircle = {315, 300, 331, 316},
                   .BuiltInDot = {320, 280, 326, 286},
                   .ProgrammedDot = {320, 310, 326, 316}};
    for (const int localMode : {0, 1}) {
        SCOPED_TRACE(localMode);
        image.fill(Qt::white);
        doc.m_PanelInfo.LocalMode = localMode;
        paintScreen([&](PaintContext &dc) { panel().DrawBehaviorLegend(dc, doc, false); });
        EXPECT_EQ(at(312, 235), QColor(0x80, 0x80, 0x80)) << "title band, 7 left and 10 up";
        EXPECT_GT(count({310, 230, 110, 20}, Qt::black), 0) << "title";
        EXPECT_GT(count({340, 270, 200, 20}, Qt::black), 0) << "first option";
        EXPECT_GT(count({340, 300, 200, 20}, Qt::black), 0) << "second option";
        // Dots sit 5 above their rectangle's centre.
        EXPECT_EQ(at(323, 278) == QColor(Qt::black), localMode == 1);
        // Both dots are checked in both modes, so exactly one may be filled. Mode 1 marks the
        // built-in dot, whose centre row 283 less 5 gives 278; mode 0 marks the programmed one,
        // 313 less 5 giving 308.
        EXPECT_EQ(at(323, 308) == QColor(Qt::black), localMode == 0);
    }
}

TEST_F(PanelDrawingTest, PanelBitmapIsPaintedWithItsTransparentColourAndInvertedForBlackBezels)
{
    // Ids no program bitmap or model family uses: the first drawn as a family draws its
    // pictures, left half white and right half dark grey; the second drawn by none.
    constexpr int drawnId = 9911;
    constexpr int missingId = 9912;
    ProgramBitmaps::registerBitmap(drawnId, [] {
        // Stretched over the 300 by 200 pixel panel, each bitmap pixel becomes 10 by 10, so x 50
        // samples the white half and x 250 the grey half.
        QImage bitmap(30, 20, QImage::Format_RGB32);
        bitmap.fill(Qt::white);
        for (int y = 0; y < 20; ++y)
            for (int x = 15; x < 30; ++x)
                bitmap.setPixelColor(x, y, QColor(40, 40, 40));
        return bitmap;
    });
    doc.m_PanelInfo.PanelImageResId = drawnId;
    image.fill(Qt::red);
    paintScreen([&](PaintContext &dc) { panel().DrawPanelImageResource(dc, Qt::white); });
    EXPECT_EQ(at(50, 100), QColor(Qt::red)) << "white left unpainted";
    EXPECT_EQ(at(250, 100), QColor(40, 40, 40));

    image.fill(Qt::red);
    // The transparent colour is compared after the inversion, so black has to be passed here where
    // white was passed above.
    paintScreen([&](PaintContext &dc) { panel().DrawPanelImageResource2(dc, Qt::black); });
    EXPECT_EQ(at(50, 100), QColor(Qt::red)) << "white became black, and black is transparent";
    // Each channel is inverted: 255 - 40 = 215.
    EXPECT_EQ(at(250, 100), QColor(215, 215, 215));

    doc.m_PanelInfo.PanelImageResId = missingId;
    image.fill(Qt::red);
    paintScreen([&](PaintContext &dc) { panel().DrawPanelImageResource(dc, Qt::white); });
    EXPECT_EQ(at(250, 100), QColor(Qt::red)) << "a missing bitmap draws nothing";
}

// A panel without buttons whose screen and print names both point to the same sample picture. The
// folder keeps its trailing slash because the tests append file names to it directly.
class FaceplateTest : public ViewedPanelFixture
{
protected:
    void SetUp() override
    {
        // The sample faceplate's six by three inches.
        makePanel(0, 6000, 3000);
        doc.m_strImagesFolder = sampleDir() + QStringLiteral("/Database/Images/Dovizero/");
        doc.m_PanelInfo.BezelImageFileName = QStringLiteral("sample-faceplate.emf");
        doc.m_PanelInfo.BezelPrintImageFileName = QStringLiteral("sample-faceplate.emf");
    }
};

// These two colours come from the picture itself, as this fixture sets no bezel or inlay colour in
// the document, so finding them shows that the metafile was drawn.
const QColor sampleInlay(0xf1, 0xea, 0xd2);
const QColor sampleBezel(0x3a, 0x3d, 0x42);

TEST_F(FaceplateTest, MetafileIsDrawnOverThePanelOnScreen)
{
    paintScreen([&](PaintContext &dc) { panel().DrawFaceplateMetafile(dc); });
    EXPECT_EQ(at(300, 65), sampleInlay);
    EXPECT_EQ(at(25, 150), sampleBezel);
    EXPECT_EQ(at(610, 150), QColor(Qt::white));
}

// Each picture is read once: switching between screen and paper reads no file, so
// pictures removed from the folder afterwards still draw.
TEST_F(FaceplateTest, ScreenAndPrintKeepTheirOwnPictureAcrossSwitches)
{
    QTemporaryDir images;
    ASSERT_TRUE(QFile::copy(doc.m_strImagesFolder + QStringLiteral("sample-faceplate.emf"),
                            images.filePath(QStringLiteral("screen.emf"))));
    ASSERT_TRUE(QFile::copy(doc.m_strImagesFolder + QStringLiteral("sample-faceplate.emf"),
                            images.filePath(QStringLiteral("print.emf"))));
    doc.m_strImagesFolder = images.path() + QLatin1Char('/');
    doc.m_PanelInfo.BezelImageFileName = QStringLiteral("screen.emf");
    doc.m_PanelInfo.BezelPrintImageFileName = QStringLiteral("print.emf");

    // Six inches at 96 dots per inch on paper, 600 display units on the screen.
    QImage paper(700, 400, QImage::Format_RGB32);
    // Paints the faceplate on the screen image or on the paper and returns the pixel at the same
    // spot of the picture. On paper 6 inches span 576 pixels instead of 600, so (300, 65) becomes
    // (300 * 0.96, 65 * 0.96), about (288, 62).
    const auto drawn = [&](PaintContext::Device device) {
        QImage &target = device == PaintContext::Device::Screen ? image : paper;
        target.fill(Qt::white);
        {
            QPainter painter(&target);
            PaintContext dc(painter, device, 96, 96);
            panel().DrawFaceplateMetafile(dc);
        }
        return device == PaintContext::Device::Screen ? target.pixelColor(300, 65) : target.pixelColor(288, 62);
    };
    EXPECT_EQ(drawn(PaintContext::Device::Screen), sampleInlay);
    EXPECT_EQ(drawn(PaintContext::Device::Printer), sampleInlay);
    ASSERT_TRUE(QDir(images.path()).removeRecursively());
    // Two rounds switch in both directions with no file left to read, so the pictures loaded by
    // the first two draws must both still be held.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(drawn(PaintContext::Device::Screen), sampleInlay) << round;
        EXPECT_EQ(drawn(PaintContext::Device::Printer), sampleInlay) << round;
    }
}

TEST_F(FaceplateTest, NamesLeadingOutOfTheImagesFolderAreRefused)
{
    // Both names lead to the sample file, which exists, so an empty image means that the name was
    // refused and not that the file was missing.
    const QString outside[] = {
        QStringLiteral("../Dovizero/sample-faceplate.emf"),
        doc.m_strImagesFolder + QStringLiteral("sample-faceplate.emf"),
    };
    for (const QString &name : outside) {
        SCOPED_TRACE(name.toStdString());
        image.fill(Qt::white);
        doc.m_PanelInfo.BezelImageFileName = name;
        // Loads again under the new name, since a picture is otherwise read once and kept.
        panel().LoadPanelMetafile();
        paintScreen([&](PaintContext &dc) { panel().DrawFaceplateMetafile(dc); });
        EXPECT_EQ(at(300, 65), QColor(Qt::white));
    }
}

} // namespace
