#include "ModelFamilyFixture.h"
#include "LayoutShellFake.h"
#include "ModelClassName.h"
#include "PdfTools.h"
#include "ScriptedPrinterDialogs.h"
#include "SqliteFile.h"

#include "virevevo/models/kippel/KippelModels.h"
#include "virevevo/models/kippel/RadovaModels.h"
#include "virevevo/output/PanelPrintController.h"
#include "virevevo/panel/SnapshotState.h"
#include "virevevo/panel/text/TextFaces.h"

#include <QPrinter>

namespace {

// The family's models on the sample as the program makes, shows, saves, opens and
// prints them.
class KippelLayoutFilesTest : public ModelFamilyFixture
{
protected:
    // A new layout of the model, chosen in the new-panel dialog, ready to be saved.
    void newLayout(const QString &model, int finishId = 0)
    {
        open();
        choose(model, finishId);
        prepareSave();
    }
};

// KIPPEL-6's legends are its text from the start, cannot be typed over, stay through
// any setter and drawing, are saved, and come back whatever the file held.
TEST_F(KippelLayoutFilesTest, Kippel6KeepsItsLegendsThroughTypingSaveAndOpen)
{
    newLayout(QStringLiteral("KIPPEL-6"));
    EXPECT_EQ(area(3).TextLine1, "SOURCE 3");
    EXPECT_EQ(area(7).TextLine1, "ON/OFF");
    EXPECT_EQ(area(10).TextLine1, "K");
    EXPECT_EQ(area(10).TextLine2, "VOL");
    EXPECT_EQ(area(10).NumTextLines, 2);
    EXPECT_EQ(area(10).IsVertical, 1);
    EXPECT_EQ(area(12).LogFont2.lfFaceName, TextFaces::Transport);
    EXPECT_EQ(area(12).LogFont1.lfFaceName, TextFaces::Arial);
    EXPECT_EQ(area(9).LogFont1.lfHeight, 120);
    EXPECT_EQ(area(9).LogFont1.lfWeight, 800);

    // Typing is refused; a setter's text does not stay.
    panel().EditAreaText(3);
    panel().ShowInputDialog(3);
    EXPECT_TRUE(view.dialogAreas.empty());
    area(3).TextLine1 = QStringLiteral("TV");
    panel().SetTextEvent.raise();
    EXPECT_EQ(area(3).TextLine1, "SOURCE 3");

    // Drawing changes nothing, and the transport letters are drawn in our face: the
    // volume-up key shows ink.
    area(4).TextLine1 = QStringLiteral("AUX");
    const QImage image = render();
    EXPECT_EQ(area(4).TextLine1, "AUX");
    const CAreaVirevevo &volumeUp = area(11);
    const QRect key(volumeUp.Rect.left / 10, -volumeUp.Rect.top / 10, (volumeUp.Rect.right - volumeUp.Rect.left) / 10,
                    (volumeUp.Rect.top - volumeUp.Rect.bottom) / 10);
    EXPECT_GT(countNear(image, key, Qt::black, 60), 20);
    panel().SetTextEvent.raise();

    const QString path = saveAndReopen(QStringLiteral("Sources.egr"));
    EXPECT_EQ(scalar(path, "SELECT count(*) FROM RequestedButton WHERE TextLine1 LIKE 'SOURCE _'"), 6);
    EXPECT_EQ(scalar(path, "SELECT count(*) FROM RequestedButton WHERE TextLine1 = 'MUTE'"), 1);
    EXPECT_EQ(PanelFactory::RegisteredClassName(panel()), classNameOf<CPanelKippel6>());
    EXPECT_EQ(area(3).TextLine1, "SOURCE 3");

    execute(path, "UPDATE RequestedButton SET TextLine1 = 'OOPS'; UPDATE Logfont SET lfHeight = 90");
    ASSERT_TRUE(doc->OpenLayoutFile(path));
    EXPECT_EQ(area(3).TextLine1, "SOURCE 3");
    EXPECT_EQ(area(3).LogFont1.lfHeight, 80);
    EXPECT_EQ(area(11).LogFont1.lfFaceName, TextFaces::Transport);
}

TEST_F(KippelLayoutFilesTest, KeypadLegendsShortAndLong)
{
    struct Legends
    {
        const char *model;
        const char *first, *second;
    };
    for (const Legends &l : {Legends{"KIPPEL-7", "CLR", "ENT"}, Legends{"RADOVA-7", "CLEAR", "ENTER"}}) {
        SCOPED_TRACE(l.model);
        newLayout(QString::fromLatin1(l.model));
        EXPECT_EQ(area(1).TextLine1, l.first);
        EXPECT_EQ(area(2).TextLine1, l.second);
        EXPECT_EQ(area(3).TextLine1, "1");
        EXPECT_EQ(area(11).TextLine1, "9");
        EXPECT_EQ(area(12).TextLine1, "0");
        EXPECT_EQ(area(12).LogFont1.lfHeight, 120);
    }
}

// The JPEG snapshot is taken with the document's snapshot under way, which leaves the
// selection pen out of it; before and after, the pen shows.
TEST_F(KippelLayoutFilesTest, TheSnapshotIsTakenWithTheSnapshotUnderWay)
{
    class ProbingShell : public FakeLayoutShell
    {
    public:
        QImage CapturePanel() override
        {
            underWay = SnapshotState::InProgress(*doc);
            return FakeLayoutShell::CapturePanel();
        }
        const CPanelDocument *doc = nullptr;
        bool underWay = false;
    };
    newLayout(QStringLiteral("KIPPEL-3"));
    ProbingShell probe;
    probe.doc = doc.get();
    probe.picture = QImage(20, 20, QImage::Format_RGB32);
    probe.picture.fill(Qt::gray);
    doc->SetLayoutFileShell(&probe);
    const QString base = folder.filePath(QStringLiteral("Snapshot"));
    ASSERT_TRUE(doc->ExportBitmap(&base));
    EXPECT_TRUE(probe.underWay);
    EXPECT_FALSE(SnapshotState::InProgress(*doc));
}

// A SIVERN-2 layout whose finish gives it buttons opens, draws, saves and opens again.
TEST_F(KippelLayoutFilesTest, Sivern2WithButtonsSavesAndReopens)
{
    newLayout(QStringLiteral("SIVERN-2"), 13102);
    EXPECT_EQ(doc->m_PanelInfo.NumButtons, 3);
    render();
    saveAndReopen(QStringLiteral("Module.egr"));
    EXPECT_EQ(PanelFactory::RegisteredClassName(panel()), classNameOf<CPanelSivern>());
    EXPECT_EQ(panel().AreaArraySize(), 1);
    EXPECT_EQ(panel().LastAreaIndex(), 0);
    render();
}

// A SIVERN module holds no areas, whatever its finish numbers: every save says as many
// buttons as it writes rows, and saving an opened layout writes what the first save wrote.
TEST_F(KippelLayoutFilesTest, SivernLayoutsCountTheAreasTheyHold)
{
    for (const int finish : {13101, 13102}) {
        SCOPED_TRACE(finish);
        newLayout(QStringLiteral("SIVERN-1"), finish);
        const QString first = folder.filePath(QStringLiteral("First.egr"));
        ASSERT_TRUE(doc->SaveLayout(first));
        EXPECT_EQ(scalar(first, "SELECT NumButtons FROM PanelInfo"), 0);
        EXPECT_EQ(scalar(first, "SELECT count(*) FROM RequestedButton"), 0);
        const QString second = saveAndReopen(QStringLiteral("Second.egr"));
        ASSERT_TRUE(doc->SaveLayout(second));
        EXPECT_EQ(scalar(second, "SELECT NumButtons FROM PanelInfo"), 0);
        EXPECT_EQ(tableRows(second, QStringLiteral("PanelInfo")), tableRows(first, QStringLiteral("PanelInfo")));
    }
}

// A KIPPEL-3 layout prints its plate, its text and the order form, and its text comes
// back from the saved file.
TEST_F(KippelLayoutFilesTest, Kippel3PrintsItsTextAndOrderFormAfterSaveAndReopen)
{
    newLayout(QStringLiteral("KIPPEL-3"));
    area(1).TextLine1 = QStringLiteral("LIGHTS");
    area(2).TextLine1 = QStringLiteral("SHADES");
    saveAndReopen(QStringLiteral("Kitchen.egr"));
    EXPECT_EQ(area(1).TextLine1, "LIGHTS");

    ScriptedPrinterDialogs dialogs;
    PanelPrintController controller(*doc, dialogs);
    QPrinter &printer = controller.Printer();
    printer.setFullPage(true);
    const QString pdf = folder.filePath(QStringLiteral("Kitchen.pdf"));
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    printer.setResolution(600);
    ASSERT_TRUE(controller.PrintPanel());
    const QString text = pdfText(pdf);
    for (const char *line : {"LIGHTS", "SHADES", "Dealer Order #: NW-7", "KIPPEL-3 Keypad"})
        EXPECT_TRUE(text.contains(QLatin1String(line))) << line << "\n" << text.toStdString();
}

} // namespace
