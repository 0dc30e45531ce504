#include "AppFixture.h"
#include "MenuProbes.h"
#include "ScriptedPrinterDialogs.h"

#include "virevevo/document/VirevevoDoc.h"
#include "virevevo/output/ShippingLabelDialog.h"
#include "virevevo/panel/order/LaserMarkingHost.h"
#include "virevevo/shell/commands/CommandIds.h"
#include "virevevo/shell/frame/MainFrame.h"

#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTemporaryDir>

#include <functional>

namespace {

class RecordingMarkingHost : public ILaserMarkingHost
{
public:
    bool SendLayout(const QString &layoutPath, short mode) override
    {
        sent << QStringLiteral("%1 %2").arg(mode).arg(layoutPath);
        return true;
    }
    void OpenMarkingApplication() override { sent << QStringLiteral("opened"); }

    QStringList sent;
};

class SavingShippingLabelDialog : public IShippingLabelDialog
{
public:
    bool showLabel(const QByteArray &) override { return true; }
    QString promptSavePath(const QString &suggestedName) override { return folder + QLatin1Char('/') + suggestedName; }

    QString folder;
};

QAction *popupIn(QMenu *menu, const QString &title)
{
    for (QAction *action : menu->actions()) {
        if (action->text() == title)
            return action;
    }
    return nullptr;
}

} // namespace

// The program on a copy of the sample layout, its printer printing into a PDF file and
// its printer, marking and label windows answered by the test.
class OutputCommandsTest : public AppTest
{
protected:
    OutputCommandsTest()
    {
        layout = dir.filePath(QStringLiteral("Sample.egr"));
        QFile::copy(sampleLayout(), layout);
        QFile::setPermissions(layout, QFile::ReadOwner | QFile::WriteOwner);
        label.folder = dir.path();
        printerDialogs.previewFile = dir.filePath(QStringLiteral("preview.pdf"));
        app.SetOutputWindows({&printerDialogs, &marking, &label});
    }

    void startOnLayout()
    {
        ASSERT_TRUE(start({layout}));
        QPrinter &printer = app.Outputs().PrintController().Printer();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf());
        messages.shown.clear();
    }

    QString pdf() const { return dir.filePath(QStringLiteral("job.pdf")); }
    CMainFrame &frame() { return *app.GetMainFrame(); }
    CVirevevoDoc &doc() { return *app.GetActiveDocument(); }
    void run(int id) { frame().Commands().Run(id); }

    QTemporaryDir dir;
    QString layout;
    ScriptedPrinterDialogs printerDialogs;
    RecordingMarkingHost marking;
    SavingShippingLabelDialog label;
};

TEST_F(OutputCommandsTest, EachCommandRunsItsJob)
{
    startOnLayout();
    using namespace CommandId;
    const QString orderLine = QStringLiteral("Dealer Order #: NW-1042");
    const auto printed = [&](const QString &file) {
        const bool found = pdfText(file).contains(orderLine);
        QFile::remove(file);
        return found;
    };
    const auto refusedOnce = [&] {
        const bool refused = !QFile::exists(pdf()) && shownTexts().size() == 1;
        messages.shown.clear();
        return refused;
    };
    const struct
    {
        int id;
        const char *name;
        std::function<bool()> done;
    } cases[] = {
        {FilePrintPanel, "Print", [&] { return printerDialogs.prints == 1 && printed(pdf()); }},
        {FilePrint, "Ctrl+P", [&] { return printerDialogs.prints == 2 && printed(pdf()); }},
        {FilePrintPreview, "Print Preview", [&] { return printerDialogs.previews == 1 && printed(printerDialogs.previewFile); }},
        {FilePrintSetup, "Print Setup", [&] { return printerDialogs.setups == 1; }},
        // The sample's model draws nothing for the engraver: each laser job is refused, the
        // rasters after Print Setup, with the reason.
        {FileSendRastersToLaser, "rasters", [&] { return printerDialogs.setups == 2 && refusedOnce(); }},
        {FileSendVectorsToLaser, "vectors", [&] { return printerDialogs.setups == 2 && refusedOnce(); }},
        {FileSendBothToLaser, "both", [&] { return printerDialogs.setups == 2 && refusedOnce(); }},
        {FileRofinButtonText, "marking buttons", [&] { return marking.sent.value(0) == "1 " + layout; }},
        {FileRofinFaceplateText, "marking faceplate", [&] { return marking.sent.value(1) == "2 " + layout; }},
        {FileOpenRofinMarkingApp, "marking application", [&] { return marking.sent.value(2) == "opened"; }},
        {FileMacroButtonText, "macro buttons", [&] { return QFile::remove(layout + ".xem"); }},
        {FileMacroFaceplateText, "macro faceplate", [&] { return QFile::exists(layout + ".xem"); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        run(c.id);
        EXPECT_TRUE(c.done());
        EXPECT_EQ(doc().GetPrintMode(), PrintMode::Plain);
    }
    EXPECT_EQ(frame().Commands().Action(FilePrint)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
    EXPECT_TRUE(shownTexts().isEmpty()) << shownTexts().join('\n').toStdString();
}

// The macro file is written without a window: the status bar says where it went, and
// says nothing of a file that could not be written.
TEST_F(OutputCommandsTest, TheStatusBarNamesTheMacroFileWritten)
{
    startOnLayout();
    run(CommandId::FileMacroButtonText);
    ASSERT_TRUE(QFile::exists(layout + ".xem"));
    EXPECT_EQ(frame().statusBar()->currentMessage(), "Macro file written to " + layout + ".xem");

    frame().statusBar()->clearMessage();
    doc().m_PanelInfo.FilePath = dir.filePath(QStringLiteral("missing/Sample.egr"));
    run(CommandId::FileMacroFaceplateText);
    EXPECT_EQ(shownTexts().size(), 1);
    EXPECT_TRUE(frame().statusBar()->currentMessage().isEmpty());
}

// The preview names the model on show, also after another model was printed.
TEST_F(OutputCommandsTest, ThePreviewNamesTheModelOnShow)
{
    startOnLayout();
    const QString printedModel = doc().m_PanelInfo.PanelName;
    run(CommandId::FilePrintPanel);
    dialog.model = QStringLiteral("BEXOL-8 Keypad");
    app.OnFileNew();
    ASSERT_EQ(doc().m_PanelInfo.PanelName, QStringLiteral("BEXOL-8"));
    ASSERT_NE(printedModel, QStringLiteral("BEXOL-8"));
    run(CommandId::FilePrintPreview);
    EXPECT_EQ(printerDialogs.previews, 1);
    EXPECT_EQ(printerDialogs.previewDocName, QStringLiteral("BEXOL-8"));
}

TEST_F(OutputCommandsTest, ACancelledPrintDialogPrintsNothing)
{
    startOnLayout();
    printerDialogs.printAnswers = {false, false};
    run(CommandId::FilePrintPanel);
    run(CommandId::FilePrint);
    EXPECT_EQ(printerDialogs.prints, 2);
    EXPECT_FALSE(QFile::exists(pdf()));
}

// The laser popup is offered to a panel that sends rasters, on a finish they are engraved
// on (an engraved label for the paper and real-size panels, a black inlay for the drawn
// wall-box faceplates, any for VISTREL-1 and VOSKAR-1) or on a laser-engraved finish; a
// panel that sends none is offered it on no finish. Each model is made as File New makes it.
TEST_F(OutputCommandsTest, TheExportPopupsFollowTheModel)
{
    startOnLayout();
    QMenu *file = menuOf(frame().menuBar(), QStringLiteral("&File"));
    ASSERT_NE(file, nullptr);
    QAction *laser = popupIn(file, QStringLiteral("Export to &Laser Dovizero"));
    QAction *macro = popupIn(file, QStringLiteral("Export to Xenetech &Macro"));
    QAction *rofin = popupIn(file, QStringLiteral("Export to &Rofin Dovizero"));
    ASSERT_TRUE(laser && macro && rofin);

    const RgbColor white{255, 255, 255};
    const RgbColor black{0, 0, 0};
    const struct
    {
        const char *model;
        bool engraveLabel;
        RgbColor inlay;
        int bezelFinish;
        bool laserOffered;
        bool macroOffered;
    } cases[] = {
        {"VISTREL-1 Caps", false, white, 0, true, false},
        {"VOSKAR-1 Bezel", false, white, 0, true, true},
        {"HULVAN-4 Insert", true, white, 0, true, true},
        {"HULVAN-4 Insert", false, white, 0, false, true},
        {"HULVAN-4 Insert", false, white, 213, true, true},
        {"NISKEL-1 Insert", true, white, 0, true, true},
        {"LORVEX-6 Remote", true, white, 0, true, true},
        {"LORVEX-6 Remote", false, white, 0, false, true},
        {"LORVEX-6 Remote", false, white, 214, true, true},
        {"LORVEX-6 Remote", false, white, 215, false, true},
        {"DORNIX-2 Wall Box", false, black, 0, true, true},
        {"DORNIX-2 Wall Box", false, {0, 0, 1}, 0, false, true},
        // No rasters: the plus family and the lighting wall boxes draw none.
        {"KORVAN-1 Touch", true, white, 0, false, true},
        {"MERIN-13 Touch", true, white, 0, false, true},
        {"KORVAN-1 Touch", false, white, 213, false, true},
        {"DORNIX-1 Wall Box", false, black, 0, false, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(::testing::Message() << c.model << " label " << c.engraveLabel << " finish " << c.bezelFinish);
        dialog.model = QString::fromLatin1(c.model);
        app.OnFileNew();
        ASSERT_TRUE(dialog.model.startsWith(doc().m_PanelInfo.PanelName + QLatin1Char(' ')));
        doc().m_PanelInfo.IsEngraveLabel = c.engraveLabel;
        doc().m_PanelInfo.BezelFinishId = c.bezelFinish;
        doc().m_rgbInlay = c.inlay;
        emit file->aboutToShow();
        EXPECT_EQ(laser->isEnabled(), c.laserOffered);
        EXPECT_EQ(macro->isEnabled(), c.macroOffered);
        EXPECT_TRUE(rofin->isEnabled());
        // The items of an offered popup are always enabled.
        frame().Commands().UpdateActions(laser->menu()->actions() + macro->menu()->actions());
        for (QAction *item : laser->menu()->actions() + macro->menu()->actions())
            EXPECT_TRUE(item->isEnabled()) << item->text().toStdString();
    }
}

TEST_F(OutputCommandsTest, TheShippingLabelIsOfferedOnlyWhereItsKeyExists)
{
    startOnLayout();
    QMenu *options = menuOf(frame().menuBar(), QStringLiteral("&Options"));
    ASSERT_NE(options, nullptr);
    QAction *item = frame().Commands().Action(CommandId::OptionsOrderShippingLabel);

    doc().m_ShippingLabel.Enabled = true;
    emit options->aboutToShow();
    EXPECT_TRUE(options->actions().contains(item));
    EXPECT_TRUE(item->isEnabled());
    run(CommandId::OptionsOrderShippingLabel);
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("KORVAN-1.emf"))));

    // Without the key the item leaves the menu and does not come back with it.
    doc().m_ShippingLabel.Enabled = false;
    emit options->aboutToShow();
    EXPECT_FALSE(options->actions().contains(item));
    doc().m_ShippingLabel.Enabled = true;
    emit options->aboutToShow();
    EXPECT_FALSE(options->actions().contains(item));
}
