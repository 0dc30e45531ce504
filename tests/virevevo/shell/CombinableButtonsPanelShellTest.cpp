#include "AppFixture.h"
#include "CaptureProbes.h"
#include "CompleteOrder.h"
#include "ModelClassName.h"
#include "PdfTools.h"
#include "SqliteFile.h"
#include "ScriptedPrinterDialogs.h"
#include "TestPictures.h"
#include "WindowCapture.h"

#include "virevevo/document/snapshot/OffscreenPanelCapture.h"
#include "virevevo/models/combinable/CombinableButtonsPanel.h"
#include "virevevo/panel/PanelFactory.h"
#include "virevevo/shell/commands/CommandIds.h"
#include "virevevo/shell/frame/MainFrame.h"
#include "virevevo/shell/view/ViewContextMenu.h"
#include "virevevo/shell/view/VirevevoView.h"

#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QStatusBar>
#include <QTemporaryDir>

namespace {

using CombinableButtonsPanelShellTest = AppTest;

// The sample draws part pictures in a light blue-grey over a black bezel.
const QColor PartShape(180, 190, 205);

std::vector<int> shown(const CVirevevoDoc &doc)
{
    std::vector<int> indexes;
    for (int i = 1; i <= doc.m_pPanel->LastAreaIndex(); ++i) {
        if (doc.m_pPanel->Area(i)->IsVisible)
            indexes.push_back(i);
    }
    return indexes;
}

// A click in the middle of area i of the strip, Ctrl held when asked.
void click(CVirevevoDoc &doc, int i, unsigned flags = 0)
{
    CPanelVirevevo &panel = *doc.m_pPanel;
    RECT r = panel.Area(i)->Rect;
    panel.ScaleRectForDisplay(&r);
    panel.OnButtonUp(flags, (r.left + r.right) / 2, (r.top + r.bottom) / 2, nullptr);
}

// The gap between keys a and b, which only the double a+b covers.
int partPixelsBetweenAAndB(CVirevevoDoc &doc)
{
    const QImage picture = CapturePanelOffscreen(*doc.m_pPanel, doc);
    return countNear(picture, QRect(127, 45, 6, 50), PartShape, 12);
}

// The strip of combinable keys as a user meets it: chosen in the new-panel dialog, keys
// combined, taken apart and split from the menus, saved with File Save and opened again.
TEST_F(CombinableButtonsPanelShellTest, TheStripIsCombinedSplitSavedAndOpenedAgain)
{
    dialog.model = QStringLiteral("COMBO-590 Strip");
    ASSERT_TRUE(start()) << shownTexts().join('|').toStdString();
    CVirevevoDoc &doc = *app.GetActiveDocument();
    ASSERT_TRUE(doc.m_pPanel);
    EXPECT_EQ(PanelFactory::RegisteredClassName(*doc.m_pPanel), classNameOf<CCombinableButtonsPanel>());
    {
        CNewFaceDlg offered(doc, false, app.FileChooser());
        ASSERT_TRUE(offered.OnInitDialog());
        for (const char *model : {"COMBO-100 Combi", "COMBO-590 Strip"})
            EXPECT_GE(offered.ModelCombo()->findText(QString::fromLatin1(model)), 0) << model;
    }

    CMainFrame &frame = *app.GetMainFrame();
    CVirevevoView &view = frame.GetActiveView();
    // The menu as a right click on the selection opens it.
    const auto run = [&](const char *text) {
        const std::unique_ptr<QMenu> menu =
            ViewContextMenu::Build({false, true}, {&view.Input().Commands(), &frame.Commands()}, &frame);
        QAction *found = nullptr;
        for (QAction *action : menu->actions()) {
            if (action->text() == QLatin1String(text))
                found = action;
        }
        ASSERT_NE(found, nullptr) << text;
        EXPECT_TRUE(found->isEnabled()) << text;
        found->trigger();
    };

    EXPECT_EQ(partPixelsBetweenAAndB(doc), 0);
    click(doc, 1);
    click(doc, 2, 0x0008);
    run("Combine &Button Caps");
    EXPECT_EQ(shown(doc), std::vector<int>({3, 4, 8, 9, 10}));
    EXPECT_GT(partPixelsBetweenAAndB(doc), 200);
    keepTestPicture(CapturePanelOffscreen(*doc.m_pPanel, doc), QStringLiteral("combinable-strip-combined"));

    // d+e taken apart shows d alone; the long key splits and joins from the split command.
    click(doc, 9);
    run("&Uncombine Button Caps");
    EXPECT_EQ(shown(doc), std::vector<int>({3, 4, 6, 8, 10}));
    click(doc, 10);
    frame.Commands().Run(CommandId::SplitButtonCap);
    EXPECT_EQ(shown(doc), std::vector<int>({3, 4, 6, 8, 11, 12}));
    frame.Commands().Run(CommandId::SplitButtonCap);
    EXPECT_EQ(shown(doc), std::vector<int>({3, 4, 6, 8, 10}));
    frame.Commands().Run(CommandId::SplitButtonCap);
    keepTestPicture(CapturePanelOffscreen(*doc.m_pPanel, doc), QStringLiteral("combinable-strip-split"));
    EXPECT_EQ(doc.m_pPanel->GetConfigurationCode(), 211155);

    // The keys carry no text: saving warns that blank keys are charged, and the user
    // goes on.
    doc.m_OrderInfo = completeOrder();
    prompts.user = [](QDialog &warning) { warning.accept(); };
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Strip.egr"));
    files.saveAnswer = path;
    doc.OnFileSave();
    ASSERT_TRUE(QFileInfo::exists(path)) << shownTexts().join('|').toStdString();
    EXPECT_EQ(prompts.runs, 1);
    EXPECT_FALSE(doc.IsModified());

    // The arrangement comes back: a+b covers a and b, d stands without e, the long key
    // is in its halves; the records are read again, so a+b still comes apart.
    ASSERT_TRUE(app.OpenDocumentFile(path)) << shownTexts().join('|').toStdString();
    EXPECT_EQ(PanelFactory::RegisteredClassName(*doc.m_pPanel), classNameOf<CCombinableButtonsPanel>());
    EXPECT_EQ(shown(doc), std::vector<int>({3, 4, 6, 8, 11, 12}));
    EXPECT_EQ(doc.m_pPanel->GetConfigurationCode(), 211155);
    EXPECT_GT(partPixelsBetweenAAndB(doc), 200);
    keepTestPicture(CapturePanelOffscreen(*doc.m_pPanel, doc), QStringLiteral("combinable-strip-reopened"));
    click(doc, 4);
    run("&Uncombine Button Caps");
    EXPECT_EQ(shown(doc), std::vector<int>({1, 2, 3, 6, 8, 11, 12}));
}

// Ctrl+click on two buttons that may not combine: the combine commands stay grey, and the
// status bar says why until the buttons picked may combine.
TEST_F(CombinableButtonsPanelShellTest, TheStatusBarSaysWhyTwoButtonsPickedMayNotCombine)
{
    ASSERT_TRUE(startShown(QStringLiteral("COMBO-100 Combi"), QSize(700, 700))) << shownTexts().join('|').toStdString();
    CVirevevoDoc &doc = *app.GetActiveDocument();
    CMainFrame &frame = *app.GetMainFrame();
    CVirevevoView &view = frame.GetActiveView();
    const auto combineOffered = [&] {
        frame.Commands().UpdateAction(CommandId::OptionsCombineButtonCaps);
        return frame.Commands().Action(CommandId::OptionsCombineButtonCaps)->isEnabled();
    };

    // Keys 1 and 3 lie one above the other, and no key of the panel takes both places.
    clickAreaCentre(view, *doc.m_pPanel, 1);
    EXPECT_TRUE(frame.statusBar()->currentMessage().isEmpty());
    clickAreaCentre(view, *doc.m_pPanel, 3, Qt::ControlModifier);
    EXPECT_FALSE(combineOffered());
    EXPECT_EQ(frame.statusBar()->currentMessage(),
              "These buttons cannot be combined: no one button of this panel takes their places");
    keepWindowPicture(frame, QStringLiteral("combinable-refused-pair-window"));

    // Keys 1 and 2 make the double key: the hint goes.
    clickAreaCentre(view, *doc.m_pPanel, 1);
    clickAreaCentre(view, *doc.m_pPanel, 2, Qt::ControlModifier);
    EXPECT_TRUE(combineOffered());
    EXPECT_TRUE(frame.statusBar()->currentMessage().isEmpty());
}

// COMBO-100 as a dealer meets it: the top two keys combined from the Options menu and
// named on the wide key, printed, saved and opened again. The wide key shows as one key
// over the gap between the two it covers, the order lists it with the six single keys,
// and the file opens in the colours picked, its keys drawn as before.
TEST_F(CombinableButtonsPanelShellTest, ACombinedKeyShowsAsOneKeyAndTheFileKeepsTheColoursAndParts)
{
    ScriptedPrinterDialogs printerDialogs;
    app.SetOutputWindows({&printerDialogs, nullptr, nullptr});
    ASSERT_TRUE(startShown(QStringLiteral("COMBO-100 Combi"), QSize(700, 700))) << shownTexts().join('|').toStdString();
    CVirevevoDoc &doc = *app.GetActiveDocument();
    CMainFrame &frame = *app.GetMainFrame();
    CVirevevoView &view = frame.GetActiveView();
    ScriptedDialogRunner textRunner;
    CountingErrorSound sound;
    view.Input().SetDialogServices(textRunner, sound);
    textRunner.user = [](QDialog &d) {
        d.findChild<QLineEdit *>(QStringLiteral("line1"))->setText(QStringLiteral("All Lights"));
        d.accept();
    };
    doc.m_OrderInfo = completeOrder();
    QTemporaryDir folder;
    const auto capture = [&](const QString &name) {
        const QImage picture = CapturePanelOffscreen(*doc.m_pPanel, doc);
        keepTestPicture(picture, name);
        keepWindowPicture(frame, name + QStringLiteral("-window"));
        return picture;
    };
    // The rows of the gap between keys 1 and 2 above the legend, and the middle of key 1.
    const QRect gap(142, 34, 16, 14);
    const QRect key1(40, 40, 20, 20);
    const auto printedText = [&](const QString &name) {
        QPrinter &printer = app.Outputs().PrintController().Printer();
        printer.setOutputFormat(QPrinter::PdfFormat);
        const QString pdf = folder.filePath(name + QStringLiteral(".pdf"));
        printer.setOutputFileName(pdf);
        frame.Commands().Run(CommandId::FilePrint);
        keepTestPicture(rasterisePdf(pdf, 100), name + QStringLiteral("-print"));
        return pdfText(pdf);
    };

    const QString picked = doc.m_PanelInfo.BezelFinishName;
    const std::vector<int> layoutKeys = shown(doc);
    const QImage fresh = capture(QStringLiteral("combo100-new"));
    EXPECT_EQ(countNear(fresh, gap, PartShape, 12), 0);
    EXPECT_GT(countNear(fresh, key1, PartShape, 12), 350);
    EXPECT_TRUE(printedText(QStringLiteral("combo100-new")).contains(QStringLiteral("Total Number of Parts: 16")));

    clickAreaCentre(view, *doc.m_pPanel, 1);
    clickAreaCentre(view, *doc.m_pPanel, 2, Qt::ControlModifier);
    frame.Commands().UpdateAction(CommandId::OptionsCombineButtonCaps);
    frame.Commands().Run(CommandId::OptionsCombineButtonCaps);
    ASSERT_EQ(shown(doc), std::vector<int>({3, 4, 5, 6, 7, 8, 9}));
    frame.Commands().UpdateAction(CommandId::EditEnterText);
    frame.Commands().Run(CommandId::EditEnterText);
    ASSERT_EQ(doc.m_pPanel->Area(9)->TextLine1, "All Lights");
    EXPECT_GT(countNear(capture(QStringLiteral("combo100-combined")), gap, PartShape, 12), 150);
    const QString combined = printedText(QStringLiteral("combo100-combined"));
    EXPECT_TRUE(combined.contains(QStringLiteral("Total Number of Parts: 14"))) << combined.toStdString();
    EXPECT_TRUE(combined.contains(QStringLiteral("12 : CB-K1 (CB-KEY-1) Single key")));
    EXPECT_TRUE(combined.contains(QStringLiteral("2 : CB-K2 (CB-KEY-2) Double key")));

    prompts.user = [](QDialog &warning) { warning.accept(); };
    const QString path = folder.filePath(QStringLiteral("Combo.egr"));
    files.saveAnswer = path;
    doc.OnFileSave();
    ASSERT_TRUE(app.OpenDocumentFile(path)) << shownTexts().join('|').toStdString();
    // The legend took the engraved finish of the colour picked.
    EXPECT_EQ(doc.m_PanelInfo.BezelFinishName, picked.section(QLatin1Char(' '), 0, 0) + QStringLiteral(" Engraved"));
    // The file's wide key comes back over the button layout's two small keys, named.
    EXPECT_EQ(shown(doc), std::vector<int>({3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(doc.m_pPanel->Area(9)->TextLine1, "All Lights");
    const QImage reopened = capture(QStringLiteral("combo100-reopened"));
    EXPECT_GT(countNear(reopened, key1, PartShape, 12), 350);
    EXPECT_GT(countNear(reopened, gap, PartShape, 12), 150);
    const QString reprinted = printedText(QStringLiteral("combo100-reopened"));
    EXPECT_TRUE(reprinted.contains(QStringLiteral("Total Number of Parts: 14"))) << reprinted.toStdString();
    EXPECT_TRUE(reprinted.contains(QStringLiteral("2 : CB-K2 (CB-KEY-2) Double key")));
    EXPECT_TRUE(reprinted.contains(QStringLiteral("All Lights")));

    // A file of a format that saved no in-layout flags opens with the button layout's keys.
    const QString older = folder.filePath(QStringLiteral("Older.egr"));
    ASSERT_TRUE(QFile::copy(path, older));
    execute(older, "UPDATE Version SET Version = 3");
    ASSERT_TRUE(app.OpenDocumentFile(older)) << shownTexts().join('|').toStdString();
    EXPECT_EQ(shown(doc), layoutKeys);
}

} // namespace
