/*
 * Runs the main window: it builds the command table, then the menus and the tool bar from that
 * table's actions, and places the view in the centre. A menu item, a key or a button leads to the
 * handler registered under the command's id, which calls the application, the document or a method
 * of this window. Update rules set the enabled and checked states, and run when the document
 * changes, a menu opens or the program goes idle. The view flags live here, are handed to the
 * document as its view options, and are stored when the window closes.
 */
#include "virevevo/shell/frame/MainFrame.h"

#include "platform/Registry.h"
#include "taskel/RecordAccess.h"
#include "virevevo/document/RegistryPaths.h"
#include "virevevo/document/layoutfile/ReviewedPictures.h"
#include "virevevo/document/VirevevoDoc.h"
#include "virevevo/panel/capabilities/ColouredCaps.h"
#include "virevevo/shell/commands/CommandIds.h"
#include "virevevo/shell/frame/FrameHost.h"
#include "virevevo/shell/frame/KeyIndicatorPanes.h"
#include "virevevo/shell/frame/ShellIcons.h"
#include "virevevo/shell/view/PanelLayoutChooser.h"
#include "virevevo/shell/view/VirevevoView.h"

#include <QAbstractEventDispatcher>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>

namespace {

const QString kApplicationTitle = QStringLiteral("Talvorin Dovizero");

} // namespace

CMainFrame::CMainFrame(IFrameHost &app, CVirevevoDoc &doc, QWidget *parent)
    : QMainWindow(parent)
    , m_app(app)
    , m_doc(doc)
{
    // The stored flags are read before the view is made and before the document receives this
    // window as its view options, so neither can meet flags that are not loaded yet.
    LoadViewMenuFlags();
    setWindowIcon(ShellIcons::Program());
    m_pView = new CVirevevoView(doc, *this, app.isEmbedded(), this);
    m_pView->SetPanelLayoutViewFactory(CPanelLayoutView::Factory(doc));
    doc.SetViewOptions(this);
    setCentralWidget(m_pView);
    CreateCommands();
    // The view's context menu offers the frame's commands that it holds.
    m_pView->Input().SetFrameCommands(&m_commands);
    // The menus and the tool bar look up their actions by id, so the commands must all be in the
    // table by now.
    CreateMenus();
    CreateToolBar();
    CreateStatusBar();
    if (app.isEmbedded())
        PlaceFirstWindow();
    else
        RestoreWindowPlacement();
    // Comes after CreateToolBar, because UpdateWindowTitle also refreshes the tool bar's actions
    // and needs the bar to exist.
    UpdateWindowTitle(doc.GetTitle());
    connect(&doc, &CVirevevoDoc::titleChanged, this, &CMainFrame::UpdateWindowTitle);
    // A command's key is in force only while its action is enabled: the states follow
    // every change, not only the menu that last opened.
    connect(&doc, &CVirevevoDoc::changed, &m_commands, &CCommandTable::Invalidate);
}

CMainFrame::~CMainFrame()
{
    // Takes back the pointer given in the constructor; the document outlives this window and must
    // not go on using it.
    m_doc.SetViewOptions(nullptr);
}

void CMainFrame::UpdateWindowTitle(const QString &documentTitle)
{
    // A document without a title gives "Untitled - " followed by the application's title.
    const QString title = documentTitle.isEmpty() ? QStringLiteral("Untitled") : documentTitle;
    setWindowTitle(title + QStringLiteral(" - ") + kApplicationTitle);
    m_commands.UpdateActions(m_pToolBar->actions());
}

void CMainFrame::ActivateFrame()
{
    if (m_bStartMaximized)
        showMaximized();
    else
        show();
    raise();
    activateWindow();
}

void CMainFrame::InitialUpdateFrame()
{
    m_pView->OnInitialUpdate();
    // The update rules of these three commands do not set a mark, so the marks are brought in line
    // with the loaded flags here. Without this, the first Show Text or Show Lines would start from
    // a mark that disagrees with its flag.
    SetMark(CommandId::ViewShowTextAreaOutlines, m_bShowAreas);
    SetMark(CommandId::ViewShowText, m_bShowText);
    SetMark(CommandId::ViewShowLines, m_bShowLines);
    // The bars are made visible; the stored options hide them again, as their commands do.
    if (!m_bShowToolBar)
        OnViewToolbar();
    if (!m_bShowStatusBar)
        OnViewStatusBar();
}

void CMainFrame::SetMark(int id, bool marked)
{
    if (QAction *action = m_commands.Action(id))
        action->setChecked(marked);
}

bool CMainFrame::HasMark(int id) const
{
    // An id that has no action reads as unmarked.
    const QAction *action = m_commands.Action(id);
    return action && action->isChecked();
}

// ---- Commands, menus and bars ----

void CMainFrame::CreateCommands()
{
    // An empty function: the commands that use it bring no rule of their own.
    const auto always = std::function<void(QAction &)>();
    const auto hasPanel = [this](QAction &action) { action.setEnabled(m_doc.m_pPanel != nullptr); };
    const QList<SCommand> commands{
        {.id = CommandId::FileNew, .text = QStringLiteral("&New"), .statusTip = QStringLiteral("Create a new document"),
         .shortcuts = {QKeySequence(Qt::CTRL | Qt::Key_N)}, .update = always, .handler = [this] { m_app.OnFileNew(); }},
        {.id = CommandId::FileOpen, .text = QStringLiteral("&Open..."),
         .statusTip = QStringLiteral("Open an existing document"), .shortcuts = {QKeySequence(Qt::CTRL | Qt::Key_O)},
         .update = always, .handler = [this] { m_app.OnFileOpen(); }},
        {.id = CommandId::FileSave, .text = QStringLiteral("&Save"),
         .statusTip = QStringLiteral("Save the active document"), .shortcuts = {QKeySequence(Qt::CTRL | Qt::Key_S)},
         .update = hasPanel, .handler = [this] { m_doc.OnFileSave(); }},
        {.id = CommandId::FileSaveAs, .text = QStringLiteral("Save &As..."),
         .statusTip = QStringLiteral("Save panel as <filename>"), .update = hasPanel,
         .handler = [this] { m_doc.OnFileSaveAs(); }},
        {.id = CommandId::FileExportToJpeg, .text = QStringLiteral("&Export to JPEG..."), .update = hasPanel,
         .handler = [this] { m_doc.OnFileExportToJpeg(); }},
        {.id = CommandId::AppExit, .text = QStringLiteral("E&xit"),
         .statusTip = QStringLiteral("Quit the application; prompts to save documents"), .update = always,
         .handler = [this] { close(); }},
        {.id = CommandId::ViewToolbar, .text = QStringLiteral("&Toolbar"),
         .statusTip = QStringLiteral("Show or hide the toolbar"), .checkable = true,
         .update = [this](QAction &action) { action.setChecked(!m_pToolBar->isHidden()); },
         .handler = [this] { OnViewToolbar(); }},
        {.id = CommandId::ViewStatusBar, .text = QStringLiteral("&Status Bar"),
         .statusTip = QStringLiteral("Show or hide the status bar"), .checkable = true,
         .update = [this](QAction &action) { action.setChecked(!statusBar()->isHidden()); },
         .handler = [this] { OnViewStatusBar(); }},
        {.id = CommandId::ViewShowText, .text = QStringLiteral("Show T&ext"),
         .statusTip = QStringLiteral("Show or hide the text of the areas"), .checkable = true, .update = always,
         .handler = [this] { OnViewShowText(); }},
        {.id = CommandId::ViewShowTextAreaOutlines, .text = QStringLiteral("Show Text &Area Outlines"),
         .statusTip = QStringLiteral("Show or hide the outlines of the text areas"),
         .shortcuts = {QKeySequence(Qt::CTRL | Qt::Key_A)}, .checkable = true, .update = always,
         .handler = [this] { OnViewShowTextAreaOutlines(); }},
        {.id = CommandId::ViewShowLines, .text = QStringLiteral("Show &Lines"),
         .statusTip = QStringLiteral("Show or hide the guide lines"), .checkable = true,
         .update = [this](QAction &action) { action.setEnabled(As<IColouredCaps>(m_doc.CurrentPanel()) != nullptr); },
         .handler = [this] { OnViewShowLines(); }},
        {.id = CommandId::OptionsFaceplateColor, .text = QStringLiteral("&Faceplate/Trim Color"),
         .statusTip = QStringLiteral("Change the faceplate and trim color"),
         .shortcuts = {QKeySequence(Qt::CTRL | Qt::Key_F)},
         .update = [this](QAction &action) { action.setEnabled(CanChooseFacePlateTrim()); },
         .handler = [this] { m_doc.OnOptionsFaceplateColor(); }},
        {.id = CommandId::OptionsOrderInfo, .text = QStringLiteral("Order I&nfo"),
         .statusTip = QStringLiteral("Edit the dealer and order information"),
         .shortcuts = {QKeySequence(Qt::CTRL | Qt::Key_I)}, .update = hasPanel,
         .handler = [this] { m_doc.OnOptionsOrderInfo(); }},
        {.id = CommandId::OptionsShowBlankButtonsWarning, .text = QStringLiteral("&Show Blank Buttons Warning"),
         .checkable = true, .update = [this](QAction &action) { action.setChecked(GetShowExcludeWarning()); },
         .handler = [this] { OnOptionsShowBlankButtonsWarning(); }},
    };
    // A shortcut works only while its action belongs to a widget. Adding the actions to the window
    // keeps the keys in force whether or not a menu or the tool bar holds the command.
    for (const SCommand &command : commands)
        addAction(m_commands.Add(command));
    // Show Panel has no menu item.
    addAction(m_commands.Add({.id = CommandId::ViewShowPanel, .update = always,
                              .handler = [this] { OnViewShowPanel(); }}));
    CreateOutputCommands();
    CreateEditCommands();
    CreateHelpCommands();
}

// True when the panel has a finish group, its finishes could be fetched and there are at least two
// of them: with a single finish there is nothing to choose. The list is fetched anew at each call,
// so the answer follows the current panel.
bool CMainFrame::CanChooseFacePlateTrim() const
{
    CRecordList finishes;
    const int groupId = m_doc.m_PanelInfo.BezelFinishGroupId;
    const bool fetched = m_doc.GetPanelBezelFinishes(&finishes, groupId, true) != 0;
    return groupId != -1 && fetched && finishes.size() > 1;
}

void CMainFrame::AddCommands(QMenu *menu, std::initializer_list<int> ids)
{
    for (const int id : ids) {
        // An id of 0 stands for a separator, so no real command may use it.
        if (id == 0)
            menu->addSeparator();
        else
            menu->addAction(m_commands.Action(id));
    }
    // The menu's actions are read when it opens, not now, so entries added after this call are
    // covered as well.
    connect(menu, &QMenu::aboutToShow, this, [this, menu] { m_commands.UpdateActions(menu->actions()); });
}

QMenu *CMainFrame::AddMenu(const QString &title, std::initializer_list<int> ids)
{
    QMenu *menu = menuBar()->addMenu(title);
    AddCommands(menu, ids);
    return menu;
}

void CMainFrame::CreateMenus()
{
    // An embedded window gets its own set of menus, and none of the members below are set for it.
    if (m_app.isEmbedded())
        return CreateServerMenus();
    using namespace CommandId;
    m_pFileMenu = AddMenu(QStringLiteral("&File"), {FileNew, FileOpen, FileSave, FileSaveAs, FileExportToJpeg, 0,
                                                    FilePrintPanel, FilePrintPreview, FilePrintSetup, 0});
    AddOutputMenus(m_pFileMenu);
    m_pFileMenu->addSeparator();
    // The recent files go between this separator and the one before it. The pointer is kept as the
    // place to insert in front of, so Exit stays last.
    m_pRecentFilesEnd = m_pFileMenu->addSeparator();
    m_pFileMenu->addAction(m_commands.Action(AppExit));
    connect(m_pFileMenu, &QMenu::aboutToShow, this, &CMainFrame::FillRecentFiles);
    AddMenu(QStringLiteral("&Edit"), {EditEnterText});
    AddMenu(QStringLiteral("&View"),
            {ViewToolbar, ViewStatusBar, 0, ViewShowText, ViewShowTextAreaOutlines, ViewShowLines});
    AddOptionsMenu();
    AddMenu(QStringLiteral("&Help"), {HelpContents, HelpLiveUpdate, AppAbout});
}

void CMainFrame::FillRecentFiles()
{
    // Deleting an action also takes it out of the menu, so only the list of pointers is left to
    // clear.
    for (QAction *action : std::as_const(m_recentFileActions))
        delete action;
    m_recentFileActions.clear();
    const QStringList &files = m_app.RecentFiles();
    for (int i = 0; i < files.size(); ++i) {
        // The entry shows a number from 1 and the bare file name, the status tip the whole path:
        // the second file, "/jobs/hall.abc", reads "&2 hall.abc" and opens with the key 2.
        auto *action = new QAction(QStringLiteral("&%1 %2").arg(i + 1).arg(QFileInfo(files.at(i)).fileName()),
                                   m_pFileMenu);
        action->setStatusTip(QStringLiteral("Open this document: ") + files.at(i));
        // The entry keeps an index, not a path. That holds because the entries are rebuilt from
        // the list each time the menu opens.
        connect(action, &QAction::triggered, this, [this, i] { m_app.OnOpenRecentFile(i); });
        m_recentFileActions << action;
    }
    // With no recent files, a greyed entry fills the place. It joins the same list, so the next
    // opening removes it like the others.
    if (files.isEmpty()) {
        auto *placeholder = new QAction(QStringLiteral("Recent File"), m_pFileMenu);
        placeholder->setEnabled(false);
        m_recentFileActions << placeholder;
    }
    m_pFileMenu->insertActions(m_pRecentFilesEnd, m_recentFileActions);
}

void CMainFrame::CreateToolBar()
{
    using namespace CommandId;
    m_pToolBar = addToolBar(QStringLiteral("Standard"));
    m_pToolBar->setObjectName(QStringLiteral("Standard"));
    m_pToolBar->setIconSize(QSize(16, 16));
    // The actions are used without a null check, so each id named here must be registered.
    // FilePrint, HelpContents and EmailDocument are not in the list in CreateCommands itself and
    // have to come from the helpers it calls at its end.
    m_commands.Action(FileNew)->setIcon(ShellIcons::FileNew(style()));
    m_commands.Action(FileOpen)->setIcon(ShellIcons::FileOpen(style()));
    m_commands.Action(FileSave)->setIcon(ShellIcons::FileSave(style()));
    m_commands.Action(ViewShowTextAreaOutlines)->setIcon(ShellIcons::AreaOutlines());
    m_commands.Action(FilePrint)->setIcon(ShellIcons::Print());
    m_commands.Action(HelpContents)->setIcon(ShellIcons::HelpContents(style()));
    m_commands.Action(EmailDocument)->setIcon(ShellIcons::EmailDocument());
    // Print has no menu item to take its texts from.
    m_commands.Action(FilePrint)->setStatusTip(QStringLiteral("Print the active document"));
    const int buttons[] = {FileNew, FileOpen, FileSave, 0, ViewShowTextAreaOutlines, 0, FilePrint, 0, HelpContents,
                           EmailDocument};
    for (const int id : buttons) {
        if (id == 0) {
            m_pToolBar->addSeparator();
            continue;
        }
        QAction *action = m_commands.Action(id);
        // Copies the status tip as it is now, so status tips have to be set before this loop.
        action->setToolTip(action->statusTip());
        m_pToolBar->addAction(action);
    }
    // Keeps the bar out of the window's built-in context menu. Hiding it from there would bypass
    // OnViewToolbar and leave m_bShowToolBar out of step.
    m_pToolBar->toggleViewAction()->setVisible(false);
    // The buttons stay on screen, and the e-mail button's rule reads the end of start-up,
    // which no change of the document announces: their states are also brought up to
    // date whenever the program waits for input.
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this, [this] {
        // While the bar is not on screen, its rules need not run at every idle moment.
        if (m_pToolBar->isVisible())
            m_commands.UpdateActions(m_pToolBar->actions());
    });
}

void CMainFrame::CreateStatusBar()
{
    // The stretch of 1 lets this label take the spare width. Temporary messages, such as status
    // tips, cover it but not the key panes, which are added as permanent widgets.
    statusBar()->addWidget(new QLabel(QStringLiteral("Ready")), 1);
    AddKeyIndicatorPanes(*statusBar());
}

// ---- View commands ----

void CMainFrame::OnViewToolbar()
{
    // Hidden by the user, not merely not on screen yet.
    m_bShowToolBar = m_pToolBar->isHidden();
    m_pToolBar->setVisible(m_bShowToolBar);
}

void CMainFrame::OnViewStatusBar()
{
    // As with the toolbar, the next state comes from the bar itself and the flag follows it.
    m_bShowStatusBar = statusBar()->isHidden();
    statusBar()->setVisible(m_bShowStatusBar);
}

void CMainFrame::OnViewShowPanel()
{
    m_bShowPanel = !m_bShowPanel;
    // The viewport is a widget of its own, so it is asked to repaint in addition to the window.
    update();
    m_pView->viewport()->update();
}

void CMainFrame::OnViewShowText()
{
    // The menu's mark decides, not the option.
    const bool show = !HasMark(CommandId::ViewShowText);
    // No update rule sets this mark, so the handler does. With the mark set, show is false: the
    // mark is cleared, m_bShowText becomes false and the event reports false.
    SetMark(CommandId::ViewShowText, show);
    m_bShowText = show;
    m_pView->viewport()->update();
    m_doc.ShowTextEvent.raise(m_bShowText);
}

void CMainFrame::OnViewShowTextAreaOutlines()
{
    // The option decides, not the menu's mark.
    SetShowAreas(!m_bShowAreas);
    // SetShowAreas leaves the mark alone, because the embedded outlines command uses it too, so
    // this command sets the mark itself.
    SetMark(CommandId::ViewShowTextAreaOutlines, m_bShowAreas);
    m_pView->viewport()->update();
}

void CMainFrame::SetShowAreas(bool show)
{
    // Stored before the event is raised, so a listener that looks at the flag finds the new value.
    m_bShowAreas = show;
    m_doc.ShowAreasEvent.raise(show);
}

void CMainFrame::OnViewShowLines()
{
    // Works from the mark, as Show Text does, but raises no event on the document.
    const bool show = !HasMark(CommandId::ViewShowLines);
    SetMark(CommandId::ViewShowLines, show);
    m_bShowLines = show;
    m_pView->viewport()->update();
}

void CMainFrame::OnOptionsShowBlankButtonsWarning()
{
    // The setting belongs to the document class, not to this window. Its mark is not set here; the
    // command's update rule reads it back.
    CVirevevoDoc::SetShowExcludeWarning(!GetShowExcludeWarning());
}

bool CMainFrame::event(QEvent *event)
{
    // Qt matches the key against the shortcuts right after this: a change that came in
    // the same batch of input, before its update ran, counts for the key.
    if (event->type() == QEvent::ShortcutOverride)
        m_commands.UpdatePending();
    return QMainWindow::event(event);
}

void CMainFrame::closeEvent(QCloseEvent *event)
{
    // The Exit command comes through here as well, since its handler calls close(). When
    // SaveModified returns false, the window stays open and nothing is stored.
    if (!m_doc.SaveModified()) {
        event->ignore();
        return;
    }
    // An embedded window was placed by PlaceFirstWindow, not from the stored placement, so its
    // position is not written back. The view flags are stored in both cases.
    if (!m_app.isEmbedded())
        SaveWindowPlacement();
    SaveViewMenuFlags();
    event->accept();
}

namespace {

// The first local file of a drop.
QString droppedFile(const QMimeData *data)
{
    // Links that are not local files are passed over. An empty result means there is nothing to
    // open, and both drag handlers test for it.
    for (const QUrl &url : data->urls()) {
        if (url.isLocalFile())
            return url.toLocalFile();
    }
    return QString();
}

} // namespace

void CMainFrame::dragEnterEvent(QDragEnterEvent *event)
{
    // A drag left unaccepted here is refused by the window, and no drop event follows for it.
    if (!droppedFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void CMainFrame::dropEvent(QDropEvent *event)
{
    // One drop opens one file: from a web link and two local files, the first local file is opened
    // and the rest is ignored.
    const QString path = droppedFile(event->mimeData());
    if (path.isEmpty())
        return;
    event->acceptProposedAction();
    activateWindow();
    m_app.OpenDocumentFile(path);
}
