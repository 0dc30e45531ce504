#include "AppFixture.h"
#include "NewerLayoutFile.h"
#include "PlantedPipes.h"

#include "virevevo/document/VirevevoDoc.h"
#include "virevevo/panel/PanelVirevevo.h"
#include "virevevo/shell/app/AppCommandLine.h"
#include "virevevo/shell/frame/MainFrame.h"
#include "virevevo/shell/view/VirevevoView.h"

#include <QCoreApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QTemporaryDir>

using AppStartupTest = AppTest;

TEST(AppCommandLineTest, TheSwitchesOfAHostAndTheLayoutToOpen)
{
    const QString here = QDir::currentPath() + QLatin1Char('/');
    const struct
    {
        QStringList arguments;
        bool embedding;
        bool automation;
        const char *dbusName;
        QString file;
    } cases[] = {
        {{}, false, false, "", QString()},
        {{"--embedding"}, true, false, "", QString()},
        // The older single-dash spellings of the hosts.
        {{"-Embedding"}, true, false, "", QString()},
        {{"-Automation", "--dbus-name", "org.example.Host"}, false, true, "org.example.Host", QString()},
        // The first layout named counts, made absolute.
        {{"First.egr", "Second.egr"}, false, false, "", here + "First.egr"},
        // A launcher's switch of its own does not cost the user the layout.
        {{"--launcher-switch", "/layouts/Panel.egr"}, false, false, "", "/layouts/Panel.egr"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const SAppCommandLine line = SAppCommandLine::Parse(QStringList{QStringLiteral("dovizero")} + c.arguments);
        EXPECT_EQ(line.embedding, c.embedding);
        EXPECT_EQ(line.automation, c.automation);
        EXPECT_EQ(line.dbusName, c.dbusName);
        EXPECT_EQ(line.file, c.file);
    }
}

TEST_F(AppStartupTest, LeavingTheFirstDialogWithoutAPanelEndsTheRun)
{
    EXPECT_FALSE(start()) << "the run ends before its message loop";
    EXPECT_EQ(app.ExitInstance(0), 0);
    EXPECT_EQ(dialog.shown, 1);
    ASSERT_TRUE(app.GetMainFrame());
    EXPECT_TRUE(app.GetMainFrame()->isVisible()) << "the frame is shown before the dialog";
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(AppStartupTest, ChoosingTheSampleModelShowsItsPanel)
{
    dialog.model = QStringLiteral("KORVAN-1 Touch");
    ASSERT_TRUE(start());
    EXPECT_TRUE(app.m_bInitialized);
    EXPECT_FALSE(app.m_bFirstFileNew);
    CVirevevoDoc &doc = *app.GetActiveDocument();
    ASSERT_TRUE(doc.m_pPanel);
    EXPECT_EQ(doc.m_PanelInfo.ClassID, 99);
    EXPECT_EQ(doc.m_PanelInfo.FilePath, "Untitled");
    EXPECT_EQ(app.GetMainFrame()->windowTitle(), "KORVAN-1 Touch - Untitled - Talvorin Dovizero");

    CVirevevoView &view = app.GetMainFrame()->GetActiveView();
    EXPECT_TRUE(view.IsScrolling());
    EXPECT_EQ(view.CanvasSize().cx, 520);
    EXPECT_EQ(view.CanvasSize().cy, 410);
    // The window shows the panel at display scale: its bezel at the corner, the workspace
    // beyond its right edge.
    view.resize(700, 500);
    const QImage shown = view.viewport()->grab().toImage();
    const QRgb workspace = view.palette().color(QPalette::Dark).rgb();
    EXPECT_EQ(shown.pixel(5, 200), qRgb(0, 0, 0)) << "the black bezel";
    EXPECT_EQ(shown.pixel(600, 200), workspace);
    EXPECT_TRUE(messages.shown.empty()) << shownTexts().join('|').toStdString();
}

TEST_F(AppStartupTest, ALayoutNamedOnTheCommandLineIsOpenedOnce)
{
    // A device database without its pictures: every open of the layout warns once.
    ScratchCopy deviceDatabase(sampleDeviceDatabase(), QStringLiteral("ZizadiviRed.mdb"));
    useDeviceDatabaseIn(deviceDatabase.folder());
    ASSERT_TRUE(start({sampleLayout()}));
    CVirevevoDoc &doc = *app.GetActiveDocument();
    EXPECT_EQ(dialog.shown, 0) << "no new-panel dialog";
    EXPECT_TRUE(app.m_bStartupFileOpened);
    EXPECT_TRUE(app.m_bFirstFileNew) << "the first File New is still to come";
    ASSERT_TRUE(doc.m_pPanel);
    EXPECT_EQ(doc.m_PanelInfo.FilePath, sampleLayout());
    EXPECT_EQ(shownTexts().filter(QStringLiteral(" Not Found!")).size(), 1) << "opened once";
    EXPECT_EQ(app.RecentFiles(), QStringList{sampleLayout()});
    EXPECT_TRUE(app.GetMainFrame()->windowTitle().endsWith(sampleLayout() + " - Talvorin Dovizero"));
}

TEST_F(AppStartupTest, ARecentFileOpensTheEntryChosen)
{
    QTemporaryDir folder;
    const QString first = folder.filePath(QStringLiteral("First.egr"));
    const QString second = folder.filePath(QStringLiteral("Second.egr"));
    ASSERT_TRUE(QFile::copy(sampleLayout(), first));
    ASSERT_TRUE(QFile::copy(sampleLayout(), second));
    ASSERT_TRUE(start({first}));
    CVirevevoDoc &doc = *app.GetActiveDocument();
    files.openAnswer = second;
    app.OnFileOpen();
    EXPECT_EQ(app.RecentFiles(), (QStringList{second, first}));

    // The current layout's path differs from the first entry: the entry is opened.
    doc.m_PanelInfo.FilePath = first;
    EXPECT_TRUE(app.OnOpenRecentFile(0));
    EXPECT_EQ(doc.m_PanelInfo.FilePath, second);
    EXPECT_TRUE(app.OnOpenRecentFile(1));
    EXPECT_EQ(doc.m_PanelInfo.FilePath, first);
    EXPECT_EQ(app.RecentFiles(), (QStringList{first, second}));

    // An entry that cannot be opened leaves the list.
    ASSERT_TRUE(QFile::remove(second));
    messages.shown.clear();
    EXPECT_FALSE(app.OnOpenRecentFile(1));
    EXPECT_FALSE(messages.shown.empty());
    EXPECT_EQ(app.RecentFiles(), QStringList{first});
    EXPECT_EQ(doc.m_PanelInfo.FilePath, first) << "the layout stays";

    // Over unsaved changes the user is asked first; Cancel keeps the changes.
    doc.SetModifiedFlag(true);
    doc.m_PanelInfo.FilePath = second;
    messages.shown.clear();
    messages.answers = {IDCANCEL};
    EXPECT_FALSE(app.OnOpenRecentFile(0));
    EXPECT_EQ(shownTexts().size(), 1);
    EXPECT_TRUE(doc.m_bOpenFailed);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(doc.m_PanelInfo.FilePath, second);
}

// File > Open of a file that is no layout says in one box which file and why.
TEST_F(AppStartupTest, AFileThatIsNoLayoutIsRefusedInOneBox)
{
    ASSERT_TRUE(start({sampleLayout()}));
    QTemporaryDir folder;
    QFile garbage(folder.filePath(QStringLiteral("Garbage.egr")));
    ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
    garbage.write(QByteArray(4096, 'x'));
    garbage.close();
    messages.shown.clear();
    files.openAnswer = garbage.fileName();
    app.OnFileOpen();
    EXPECT_EQ(shownTexts(), QStringList{QStringLiteral("Cannot open %1.  Invalid file or file format.\n\n"
                                                       "Unrecognized database format '%1'.")
                                            .arg(garbage.fileName())});
    EXPECT_EQ(app.GetActiveDocument()->m_PanelInfo.FilePath, sampleLayout()) << "the layout stays";
}

// File > Open of a layout with a named pipe under its journal's name, which would hold the
// window for ever, says in one box which file lies beside it and why it is refused.
TEST_F(AppStartupTest, ALayoutWithAPipeBesideItIsRefusedInOneBox)
{
    ASSERT_TRUE(start({sampleLayout()}));
    QTemporaryDir folder;
    const QString layout = folder.filePath(QStringLiteral("Piped.egr"));
    ASSERT_TRUE(QFile::copy(sampleLayout(), layout));
    const QString journal = layout + QStringLiteral("-journal");
    const PlantedPipes pipes({journal});
    messages.shown.clear();
    files.openAnswer = layout;
    app.OnFileOpen();
    EXPECT_EQ(pipes.opened(), 0);
    EXPECT_EQ(shownTexts(), QStringList{QStringLiteral("Cannot open %1.  Invalid file or file format.\n\n"
                                                       "Cannot open '%1': '%2' lies beside it and is a named pipe, "
                                                       "not a file the database engine may read as its journal or log.")
                                            .arg(layout, journal)});
    EXPECT_EQ(app.GetActiveDocument()->m_PanelInfo.FilePath, sampleLayout()) << "the layout stays";
}

// A layout a newer version saved is told of once on each way the window opens it: named
// on the command line, through File Open and from the recent files.
TEST_F(AppStartupTest, ALayoutFromANewerVersionIsToldOfOnEachOpenOfTheWindow)
{
    QTemporaryDir folder;
    const QString newer = folder.filePath(QStringLiteral("Newer.egr"));
    ASSERT_TRUE(QFile::copy(sampleLayout(), newer));
    QFile::setPermissions(newer, QFile::ReadOwner | QFile::WriteOwner);
    NewerLayoutFile::Raise(newer);
    const auto told = [&] {
        const qsizetype times = shownTexts().filter(NewerLayoutFile::Headline(newer)).size();
        messages.shown.clear();
        return times;
    };

    ASSERT_TRUE(start({newer}));
    EXPECT_EQ(told(), 1) << "the command line";
    files.openAnswer = newer;
    app.OnFileOpen();
    EXPECT_EQ(told(), 1) << "File Open";
    EXPECT_TRUE(app.OnOpenRecentFile(0));
    EXPECT_EQ(told(), 1) << "the recent files";
    EXPECT_EQ(app.GetActiveDocument()->m_PanelInfo.FilePath, newer);
}

TEST_F(AppStartupTest, OpeningOverUnsavedChangesAsksFirst)
{
    ASSERT_TRUE(start({sampleLayout()}));
    CVirevevoDoc &doc = *app.GetActiveDocument();
    doc.SetModifiedFlag(true);
    messages.shown.clear();
    messages.answers = {IDNO};
    files.openAnswer = sampleLayout();
    app.OnFileOpen();
    EXPECT_EQ(shownTexts(), QStringList{"You are about to load a saved panel.  All unsaved changes will be lost.  "
                                        "Do you wish to continue?"});
    EXPECT_TRUE(files.openFolders.isEmpty()) << "no file dialog after No";
    EXPECT_TRUE(doc.m_bOpenFailed);
    EXPECT_TRUE(doc.IsModified());
}

// A panel the dealer has not touched is not modified: the first one of the run, and each
// one File New makes after his changes to the last were discarded. The layout BEXOL-4
// makes from the program's template alone is modified at once. File > Open then asks
// nothing after an untouched panel.
TEST_F(AppStartupTest, ANewPanelIsUnmodifiedUntilTheDealerChangesIt)
{
    dialog.model = QStringLiteral("KORVAN-1 Touch");
    ASSERT_TRUE(start());
    CVirevevoDoc &doc = *app.GetActiveDocument();
    EXPECT_FALSE(doc.IsModified());
    for (const auto &[model, fromTemplate] :
         {std::pair{"BEXOL-4 Keypad", true}, {"HULVAN-4 Insert", false}, {"BEXOL-7 Keypad", false},
          {"PAPER-72 Insert", false}, {"COMBO-100 Combi", false}, {"DORNIX-1 Wall Box", false}}) {
        SCOPED_TRACE(model);
        doc.SetModifiedFlag(true);
        messages.answers = {IDNO};
        dialog.model = QString::fromLatin1(model);
        app.OnFileNew();
        ASSERT_EQ(doc.m_PanelInfo.FilePath, QStringLiteral("Untitled"));
        EXPECT_EQ(doc.IsModified(), fromTemplate);
    }
    messages.shown.clear();
    files.openAnswer = sampleLayout();
    app.OnFileOpen();
    EXPECT_TRUE(messages.shown.empty()) << shownTexts().join('|').toStdString();
    EXPECT_EQ(doc.m_PanelInfo.FilePath, sampleLayout());
}

TEST_F(AppStartupTest, RunsForAHostShowNoWindow)
{
    EXPECT_TRUE(start({QStringLiteral("--embedding")}));
    EXPECT_TRUE(app.m_bEmbedded);
    EXPECT_FALSE(app.GetMainFrame());
    EXPECT_EQ(dialog.shown, 0);
    EXPECT_EQ(app.ShowMessageBox(QStringLiteral("quiet"), false), 0);
    app.ShowMessageBox(QStringLiteral("insisted"), true);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "insisted");
    EXPECT_EQ(messages.shown[0].caption, "") << "embedded boxes have no caption";
}

// Only X11 can name another program's window (HostDialogOwnerX11 checks it there).
TEST_F(AppStartupTest, ElsewhereTheHostsWindowLeavesTheDialogsToTheFrame)
{
    EXPECT_TRUE(start({QStringLiteral("--embedding")}));
    app.SetHostParent(0x1234);
    EXPECT_FALSE(app.HostDialogOwner().HostWindow());
}

TEST_F(AppStartupTest, ALayoutDroppedOnTheWindowIsOpened)
{
    dialog.model = QStringLiteral("KORVAN-1 Touch");
    ASSERT_TRUE(start());
    CMainFrame &frame = *app.GetMainFrame();
    EXPECT_TRUE(frame.acceptDrops());
    app.GetActiveDocument()->SetModifiedFlag(true);
    messages.answers = {IDNO};
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(sampleLayout())});
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&frame, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&frame, &drop);
    EXPECT_EQ(messages.texts().value(0), "Save changes to KORVAN-1 Touch - Untitled?");
    EXPECT_EQ(app.GetActiveDocument()->m_PanelInfo.FilePath, sampleLayout());
}

// A layout made from a template is titled as every new layout: the model, then "Untitled".
TEST_F(AppStartupTest, ALayoutMadeFromATemplateIsTitledAsEveryNewLayout)
{
    dialog.model = QStringLiteral("BEXOL-4 Keypad");
    ASSERT_TRUE(start());
    const CVirevevoDoc &doc = *app.GetActiveDocument();
    ASSERT_EQ(doc.m_PanelInfo.PanelName, "BEXOL-4");
    ASSERT_FALSE(doc.m_PanelInfo.NewPanelName.isEmpty());
    EXPECT_EQ(app.GetMainFrame()->windowTitle(), doc.m_PanelInfo.NewPanelName + " - Untitled - Talvorin Dovizero");
}

// Neither the shared template nor the working copy BEXOL-4 starts from is a file the
// dealer chose: the first would be saved over, the second is gone once the layout is made.
TEST_F(AppStartupTest, ALayoutMadeFromATemplateLeavesTheTemplateOutOfTheRecentFiles)
{
    dialog.model = QStringLiteral("KORVAN-1 Hotel");
    ASSERT_TRUE(start());
    CVirevevoDoc &doc = *app.GetActiveDocument();
    for (const char *model : {"KORVAN-1 Hotel", "BEXOL-4 Keypad"}) {
        SCOPED_TRACE(model);
        dialog.model = QString::fromLatin1(model);
        doc.SetModifiedFlag(false);
        app.OnFileNew();
        ASSERT_TRUE(doc.m_pPanel);
        EXPECT_EQ(doc.m_PanelInfo.FilePath, "Untitled");
        EXPECT_TRUE(app.RecentFiles().isEmpty()) << app.RecentFiles().join(QLatin1Char('|')).toStdString();
    }
}
