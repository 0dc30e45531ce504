#include "ModelFamilyFixture.h"

#include "platform/Registry.h"
#include "virevevo/document/snapshot/OffscreenPanelCapture.h"
#include "virevevo/models/wallboxes/DornixFaceplate.h"
#include "virevevo/panel/SnapshotState.h"

namespace {

// The sample's drawn faceplates, 260 by 420 display pixels: the plate shows at x 15..35
// beside the caps; cap 1 (area 500, -400, 2100, -850 grown to 440, -350, 2160, -950)
// at 44..216 by 35..95; the window at 121..139 by 367..375; the slider at 90..170 by
// 382..390, its run indicator at 92..110 and its set indicator at 120..140.
const QRect Plate(15, 150, 20, 40);
const QRect CapInside(60, 40, 100, 15);
const QRect CapBottomEdge(80, 94, 60, 2);
const QRect Window(123, 369, 14, 5);
const QRect SliderTopEdge(100, 382, 60, 1);
const QRect RunIndicator(94, 384, 14, 4);
const QRect SetIndicator(122, 384, 16, 4);
const QColor Blue(0, 60, 160);
const QColor Grey(128, 128, 128);
const QColor Silver(192, 192, 192);

int everyPixel(const QRect &r)
{
    return r.width() * r.height();
}

class DornixFaceplateTest : public ModelFamilyFixture
{
protected:
    // The panel as the JPEG export captures it.
    QImage exported()
    {
        const SnapshotState::Scope snapshot(doc.get());
        return CapturePanelOffscreen(panel(), *doc).convertToFormat(QImage::Format_RGB32);
    }

    // The rasters as the engraver's print draws them, read back like a print.
    QImage rasters()
    {
        const QString pdf = folder.filePath(QStringLiteral("rasters.pdf"));
        printPdfPage(pdf, [&](PaintContext &dc) { As<ILaserRasters>(&panel())->PrintLaserRasters(dc); });
        return rasterisePdf(pdf).convertToFormat(QImage::Format_RGB32);
    }

    void writeOnFirstCap(const char *text)
    {
        area(1).TextLine1 = QString::fromLatin1(text);
        area(1).NumTextLines = 1;
    }
};

using Dornix2Test = DornixFaceplateTest;
using Dornix33Test = DornixFaceplateTest;

enum class Where { Screen, Paper, Export };

struct Colours
{
    const char *model;
    int finish;
    Where where;
    QColor plate;
    QColor cap;
    QColor capEdge;
};

// The plate and the caps in their colours on the screen; paper and, for DORNIX-2, the
// exported picture take white bodies with coloured caps turned white and edged in their
// colour; DORNIX-11 prints its blue but turns black white.
TEST_F(DornixFaceplateTest, PlateAndCapColoursOnTheScreenOnPaperAndInTheExport)
{
    const Colours cases[] = {
        {"DORNIX-2", 6452, Where::Screen, Blue, Grey, Qt::black},
        {"DORNIX-2", 6452, Where::Paper, Qt::white, Qt::white, Grey},
        {"DORNIX-2", 6452, Where::Export, Qt::white, Qt::white, Grey},
        {"DORNIX-2", 6451, Where::Paper, Qt::white, Qt::white, Qt::black},
        {"DORNIX-2", 6453, Where::Screen, Qt::white, Qt::white, Qt::black},
        {"DORNIX-11", 6462, Where::Screen, Blue, Grey, Qt::black},
        {"DORNIX-11", 6462, Where::Paper, Blue, Grey, Qt::black},
        {"DORNIX-11", 6462, Where::Export, Blue, Grey, Qt::black},
        {"DORNIX-11", 6461, Where::Paper, Qt::white, Qt::white, Qt::black},
        {"DORNIX-11", 6463, Where::Screen, Qt::white, Qt::white, Qt::black},
    };
    const char *names[] = {"screen", "paper", "export"};
    for (const Colours &c : cases) {
        const QString name = QStringLiteral("%1-%2-%3").arg(QLatin1String(c.model)).arg(c.finish).arg(
            QLatin1String(names[int(c.where)]));
        SCOPED_TRACE(name.toStdString());
        load(QString::fromLatin1(c.model), c.finish);
        QImage image;
        switch (c.where) {
        case Where::Screen:
            image = render(name, false);
            break;
        case Where::Paper:
            image = print(name);
            break;
        case Where::Export:
            image = exported();
            keepTestPicture(image, name);
            break;
        }
        EXPECT_EQ(countNear(image, Plate, c.plate, 12), everyPixel(Plate));
        EXPECT_EQ(countNear(image, CapInside, c.cap, 12), everyPixel(CapInside));
        EXPECT_GE(countNear(image, CapBottomEdge, c.capEdge, 40), CapBottomEdge.width());
        EXPECT_EQ(countNear(image, Window, Silver, 12), everyPixel(Window));
    }
    // A white plate on the screen is edged black by DORNIX-2 and in white by DORNIX-11.
    for (const auto &[model, finish, edged] : {std::tuple{"DORNIX-2", 6453, true}, {"DORNIX-11", 6463, false}}) {
        load(QString::fromLatin1(model), finish);
        const QImage image = render(QString(), false);
        EXPECT_EQ(countNear(image, QRect(40, 0, 180, 1), Qt::black, 60) > 100, edged) << model;
    }
}

// DORNIX-2's slider shows the run mode at its left end and the set mode in the middle.
TEST_F(Dornix2Test, TheSliderIndicatorFollowsTheMode)
{
    load(QStringLiteral("DORNIX-2"), 6453);
    const bool run = static_cast<CPanelDornix2 &>(panel()).Mode() == 23;
    QImage image = render(QString(), false);
    EXPECT_EQ(countNear(image, RunIndicator, Qt::black, 40), run ? everyPixel(RunIndicator) : 0);
    EXPECT_EQ(countNear(image, SetIndicator, Qt::black, 40), run ? 0 : everyPixel(SetIndicator));
    EXPECT_GE(countNear(image, SliderTopEdge, Qt::black, 40), SliderTopEdge.width());
}

// The finishes of the plate without a slider show the window but neither the slider nor
// its legend.
TEST_F(Dornix33Test, APlateWithoutASliderForItsFinishes)
{
    for (const auto &[finish, slider] : {std::pair{6463, true}, {6464, false}}) {
        load(QStringLiteral("DORNIX-11"), finish);
        const QImage image = render(QStringLiteral("DORNIX-11-%1").arg(finish), false);
        EXPECT_EQ(countNear(image, Window, Silver, 12), everyPixel(Window)) << finish;
        EXPECT_EQ(countNear(image, SliderTopEdge, Qt::black, 40) > 0, slider) << finish;
        EXPECT_EQ(countNear(image, QRect(80, 393, 100, 12), Silver, 40) > 0, slider) << finish;
    }
    EXPECT_FALSE(CPanelDornix33::HasSlider(QStringLiteral("XDORNIX-29Y")));
    EXPECT_TRUE(CPanelDornix33::HasSlider(QStringLiteral("DORNIX-28")));
}

// The engraver's rasters are for a black plate only: any other is refused with the
// warning, standalone with the program's caption and embedded without, and nothing is
// drawn. A black plate's texts move onto the fixture for the rasters alone: the next
// print is where it was.
TEST_F(DornixFaceplateTest, RastersOnlyForABlackPlateAndTheirShiftDoesNotLast)
{
    for (const char *model : {"DORNIX-2", "DORNIX-11"}) {
        load(QString::fromLatin1(model), QLatin1String(model) == QLatin1String("DORNIX-2") ? 6452 : 6462);
        writeOnFirstCap("LOAD");
        for (const bool embedded : {false, true}) {
            SCOPED_TRACE(testing::Message() << model << (embedded ? " embedded" : " standalone"));
            host.embedded = embedded;
            const QImage refused = rasters();
            host.embedded = false;
            ASSERT_EQ(messages.shown.size(), 1u);
            const ScriptedMessageService::Shown &box = messages.shown.front();
            EXPECT_EQ(box.text, CPanelDornixFaceplate::BlackOnlyMessage);
            EXPECT_EQ(box.icon, MessageIcon::Warning);
            EXPECT_EQ(box.buttons, MessageButtons::Ok);
            EXPECT_EQ(box.caption, embedded ? QString() : QStringLiteral("Dovizero"));
            EXPECT_EQ(countNear(refused, refused.rect(), Qt::white, 8), everyPixel(refused.rect()));
            messages.shown.clear();
        }
    }

    load(QStringLiteral("DORNIX-2"), 6451);
    writeOnFirstCap("LOAD");
    const QImage before = print();
    const QImage engraved = rasters();
    EXPECT_TRUE(shownTexts().isEmpty());
    // The text left the cap for the fixture's place, 153 pixels right and 175 down.
    const QRect onCap(50, 40, 160, 45);
    EXPECT_EQ(countNear(engraved, onCap, Qt::black, 100), 0);
    EXPECT_GT(countNear(engraved, onCap.translated(153, 175), Qt::black, 100), 20);
    EXPECT_EQ(print(), before);
    EXPECT_GT(countNear(before, onCap, Qt::black, 100), 20);
}

// Printing leaves the text areas' outlines off the paper and the View option as it was.
TEST_F(DornixFaceplateTest, PrintingLeavesTheOutlineOptionAlone)
{
    load(QStringLiteral("DORNIX-2"), 6453);
    ASSERT_TRUE(doc->GetShowAreas());
    const QImage page = print();
    EXPECT_TRUE(doc->GetShowAreas());
    // Area 1's top edge, inside the white cap.
    EXPECT_EQ(countNear(page, QRect(60, 40, 100, 1), Qt::black, 80), 0);
}

// The limits of each row, KIPPEL-1's fixture offsets, and a display scale that needs no view.
TEST_F(DornixFaceplateTest, LimitsOffsetsAndScale)
{
    const QString laserKey = QStringLiteral("SOFTWARE\\Talvorin Electronics inc.\\Talvorin Dovizero\\LaserVirevevo");
    RegistryKey key = RegistryKey::create(RegistryHive::LocalMachine, laserKey);
    key.setValue(QStringLiteral("KIPPEL1OFFSETX"), QStringLiteral("12"));
    key.setValue(QStringLiteral("KIPPEL1OFFSETY"), QStringLiteral("-7"));
    for (const auto &[model, height, maxHeight] : {std::tuple{"DORNIX-2", 120, 70}, {"DORNIX-11", 140, 100}}) {
        SCOPED_TRACE(model);
        load(QString::fromLatin1(model));
        CAreaVirevevo reset(&panel());
        reset.ResetToDefaults();
        EXPECT_EQ(reset.LogFont1.lfHeight, height);
        EXPECT_EQ(panel().GetMaxTextHeight(1), maxHeight);
        EXPECT_EQ(panel().GetMaxCharsPerLine(1), 14);
        EXPECT_EQ(panel().GetSingleCharOffset(), 40);
        EXPECT_EQ(panel().GetLineGap(), 170);
        EXPECT_EQ(panel().SetInputDlgLineCount(area(1)), 2);
        panel().LoadFixtureOffsets();
        EXPECT_EQ(std::pair(panel().LaserOffsets().buttonX, panel().LaserOffsets().buttonY), std::pair(12, -7));
    }
    CPanelDornix2 unviewed(PanelContext{doc.get()});
    RECT r{500, -400, 2100, -850};
    unviewed.ScaleRectForDisplay(&r);
    EXPECT_EQ(r, (RECT{50, 40, 210, 85}));
}

} // namespace
