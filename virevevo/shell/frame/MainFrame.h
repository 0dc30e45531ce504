#pragma once

#include "virevevo/document/ShellViewOptions.h"
#include "virevevo/shell/commands/CommandTable.h"
#include "virevevo/shell/frame/EditCommandRules.h"
#include "virevevo/shell/frame/UrlOpener.h"

#include <QMainWindow>

#include <cstdint>
#include <initializer_list>
#include <memory>

class CVirevevoDoc;
class CVirevevoView;
class IFrameHost;
class QLabel;
class QMenu;
class QToolBar;
class ReviewedPictures;

// The program's one top-level window: the panel view, the menus, the toolbar and the
// status bar. It keeps the View options that the view and the panel models read, and
// stores them and the window's placement in the settings.
class CMainFrame : public QMainWindow, public IShellViewOptions
{
    Q_OBJECT

public:
    CMainFrame(IFrameHost &app, CVirevevoDoc &doc, QWidget *parent = nullptr);
    ~CMainFrame() override;

    CVirevevoDoc &GetActiveDocument() const { return m_doc; }
    CVirevevoView &GetActiveView() const { return *m_pView; }
    CCommandTable &Commands() { return m_commands; }
    // Where the program hands files and links to the desktop; tests put their own.
    void SetUrlOpener(IUrlOpener *opener) { m_pUrlOpener = opener; }

    // Shows the window, maximised when the stored placement was.
    void ActivateFrame();
    // The view's first update, the View menu's marks and the bars the options hide.
    void InitialUpdateFrame();

    // ---- The View options ----
    bool ShowAreas() const override { return m_bShowAreas; }
    bool ShowText() const override { return m_bShowText; }
    bool ShowLines() const override { return m_bShowLines; }
    bool ShowPanel() const override { return m_bShowPanel; }
    bool ShowToolBar() const { return m_bShowToolBar; }
    bool ShowStatusBar() const { return m_bShowStatusBar; }
    bool IsStartMaximized() const { return m_bStartMaximized; }
    // The panels that draw the outlines themselves hear of every change. The JPEG export
    // and the snapshot leave the outlines out while they capture.
    void SetShowAreas(bool show);

    void LoadViewMenuFlags();
    void SaveViewMenuFlags() const;
    void RestoreWindowPlacement();
    // The size a first run opens with; a host's window, which keeps no placement, too.
    void PlaceFirstWindow();
    void SaveWindowPlacement() const;
    // The stored switch of the blank-buttons warning, which the document reads.
    bool GetShowExcludeWarning() const;

    // ---- View commands ----
    void OnViewToolbar();
    void OnViewStatusBar();
    void OnViewShowPanel();
    void OnViewShowText();
    void OnViewShowTextAreaOutlines();
    void OnViewShowLines();
    void OnOptionsShowBlankButtonsWarning();

protected:
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    // A layout file dropped on the window is opened.
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void CreateCommands();
    // Printing, the laser engraver, the marking control, the macro files and the
    // shipping label (MainFrameOutputCommands.cpp).
    void CreateOutputCommands();
    void AddOutputMenus(QMenu *fileMenu);
    // Help contents, live update, About and the e-mail engraving request
    // (MainFrameHelpCommands.cpp).
    void CreateHelpCommands();
    // Text entry, cap colours, combining, hiding, the configurable keypads' positions,
    // group titles, the saved picture and the part switch (MainFrameEditCommands.cpp).
    // Each hands the work to the operation of the panel's family, which it finds as a
    // capability of the panel; a panel without it is left as it is.
    void CreateEditCommands();
    void AddOptionsMenu();
    void OnEditEnterText();
    void OnOptionsButtonCapColor();
    void OnOptionsCombineAreaTexts();
    void OnOptionsUncombineAreaTexts();
    void OnOptionsCombineButtonCaps();
    void OnOptionsUncombineButtonCaps();
    void OnEngravableArea(int type);
    void OnShinglePositionNormal();
    void OnConvertButtonToSpacer();
    void OnSetTitleGroup();
    void OnCancelTitleGroup();
    void OnReviewSavedImage();
    void OnSwitchParts(std::uint32_t partSizes);
    void OnSplitButtonCap();
    void RedrawActivePanel();
    void CreateMenus();
    // Adds the commands to the menu, 0 for a separator; their rules run as it opens.
    void AddCommands(QMenu *menu, std::initializer_list<int> ids);
    // A popup of the menu bar holding the commands.
    QMenu *AddMenu(const QString &title, std::initializer_list<int> ids);
    // Menu bar and keys of a document served to a host (ServerMenus.cpp).
    void CreateServerMenus();
    void CreateToolBar();
    void CreateStatusBar();
    void FillRecentFiles();
    // The finish group offers more than one finish to choose from.
    bool CanChooseFacePlateTrim() const;
    void UpdateWindowTitle(const QString &documentTitle);
    // Checks or clears the View menu's mark of a command.
    void SetMark(int id, bool marked);
    bool HasMark(int id) const;

    IFrameHost &m_app;
    CVirevevoDoc &m_doc;
    CCommandTable m_commands;
    DesktopUrlOpener m_urlOpener;
    IUrlOpener *m_pUrlOpener = &m_urlOpener;
    // The saved pictures shown to the user, kept until the program ends so that a
    // viewer that opens them late still finds them.
    std::unique_ptr<ReviewedPictures> m_pReviewedPictures;
    CVirevevoView *m_pView = nullptr;
    QToolBar *m_pToolBar = nullptr;
    QMenu *m_pFileMenu = nullptr;
    QMenu *m_pLaserMenu = nullptr;
    QMenu *m_pMacroMenu = nullptr;
    QAction *m_pRecentFilesEnd = nullptr;
    QList<QAction *> m_recentFileActions;

    bool m_bShowLines = false;
    bool m_bShowToolBar = false;
    bool m_bShowStatusBar = false;
    bool m_bShowPanel = true;
    bool m_bShowAreas = false;
    bool m_bShowText = false;
    bool m_bStartMaximized = false;
};
