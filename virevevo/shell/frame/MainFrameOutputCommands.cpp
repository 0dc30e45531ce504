/*
 * Creates the commands that send the panel to printers, engravers and macro files, and builds
 * their popups on the File menu. The handlers do no output themselves: they fetch the print
 * controller or the engraver from the host's Outputs() and call it. The output commands carry no
 * rule of their own; whether laser and macro export are offered is decided on the popups as the
 * File menu opens.
 */
#include "virevevo/document/VirevevoDoc.h"
#include "virevevo/shell/commands/CommandIds.h"
#include "virevevo/shell/frame/AppOutputs.h"
#include "virevevo/shell/frame/FrameHost.h"
#include "virevevo/shell/frame/MainFrame.h"
#include "virevevo/shell/frame/OutputMenuRules.h"

#include <QDir>
#include <QMenu>
#include <QStatusBar>

void CMainFrame::CreateOutputCommands()
{
    using namespace CommandId;
    const auto always = std::function<void(QAction &)>();
    // The controller is fetched when a command runs, so creating the commands does not yet ask the
    // host for its outputs. Handlers copy this small lambda instead of holding a pointer to the
    // controller.
    const auto print = [this] { return &m_app.Outputs().PrintController(); };
    const auto engraver = [this] { return &m_app.Outputs().Engraver(); };
    // Where the program's ShippingLabel key is missing the item leaves the menu for good.
    const auto shippingLabel = [this](QAction &action) {
        const bool available = m_doc.m_ShippingLabel.Enabled;
        action.setEnabled(available);
        if (!available) {
            // The action is disabled first, then taken off its menus. The cast passes over the
            // main window, which also owns the action, so it stays in the command table and on the
            // window. associatedObjects returns a list by value, so removing the action does not
            // disturb the loop.
            for (QObject *owner : action.associatedObjects()) {
                if (auto *menu = qobject_cast<QMenu *>(owner))
                    menu->removeAction(&action);
            }
        }
    };
    // The file is written without a window of its own: the status bar says where it went.
    const auto writeMacro = [this, engraver](bool buttons) {
        // True writes the button text, false the faceplate text. An empty path means there is no
        // file to name, and the status bar then keeps what it shows.
        const QString path = engraver()->WriteMacroFile(buttons);
        if (!path.isEmpty())
            statusBar()->showMessage(tr("Macro file written to %1").arg(QDir::toNativeSeparators(path)));
    };
    // FilePrintPanel and FilePrint are separate commands: the first has the label and calls
    // PrintPanel, the second has only Ctrl+P and calls Print. The Rofin commands tell their texts
    // apart by number, 1 for the buttons and 2 for the faceplate.
    const QList<SCommand> commands{
        {.id = FilePrintPanel, .text = QStringLiteral("&Print"), .statusTip = QStringLiteral("Print Panel"),
         .update = always, .handler = [this] { m_app.Outputs().PrintPanel(false); }},
        {.id = FilePrint, .shortcuts = {QKeySequence(Qt::CTRL | Qt::Key_P)}, .update = always,
         .handler = [this] { m_app.Outputs().Print(); }},
        {.id = FilePrintPreview, .text = QStringLiteral("Print Pre&view"),
         .statusTip = QStringLiteral("Display full pages"), .update = always,
         .handler = [print] { print()->Preview(); }},
        {.id = FilePrintSetup, .text = QStringLiteral("P&rint Setup..."),
         .statusTip = QStringLiteral("Change the printer and printing options"), .update = always,
         .handler = [print] { print()->PrintSetup(); }},
        {.id = FileSendRastersToLaser, .text = QStringLiteral("Send Rasters to Laser Dovizero"),
         .statusTip = QStringLiteral("Send Text and Draw Lines to laser engraver"), .update = always,
         .handler = [print] { print()->SendRastersToLaser(); }},
        {.id = FileSendVectorsToLaser, .text = QStringLiteral("Send Vectors to Laser Dovizero"),
         .statusTip = QStringLiteral("Send Vectors to laser engraver"), .update = always,
         .handler = [print] { print()->SendVectorsToLaser(); }},
        {.id = FileSendBothToLaser, .text = QStringLiteral("Send Both Rasters and Vectors to Dovizero"),
         .update = always, .handler = [print] { print()->SendBothToLaser(); }},
        {.id = FileRofinButtonText, .text = QStringLiteral("Send &Button Text to Rofin Dovizero"), .update = always,
         .handler = [engraver] { engraver()->SendTextToRofin(1); }},
        {.id = FileRofinFaceplateText, .text = QStringLiteral("Send &Faceplate Text to Rofin Dovizero"),
         .update = always, .handler = [engraver] { engraver()->SendTextToRofin(2); }},
        {.id = FileOpenRofinMarkingApp, .text = QStringLiteral("Open Rofin Marking Application"), .update = always,
         .handler = [engraver] { engraver()->OpenRofinMarkingApp(); }},
        {.id = FileMacroButtonText, .text = QStringLiteral("Send &Button Text to Macro"), .update = always,
         .handler = [writeMacro] { writeMacro(true); }},
        {.id = FileMacroFaceplateText, .text = QStringLiteral("Send &Faceplate Text to Macro"), .update = always,
         .handler = [writeMacro] { writeMacro(false); }},
        // No key: a label naming one would promise what the program never bound.
        {.id = OptionsOrderShippingLabel, .text = QStringLiteral("Order Shipping &Label"),
         .update = shippingLabel, .handler = [this] { m_app.Outputs().OrderShippingLabel(); }},
    };
    // Being on the window lets Ctrl+P reach FilePrint, which has no label of its own, without a
    // menu holding it.
    for (const SCommand &command : commands)
        addAction(m_commands.Add(command));
}

void CMainFrame::AddOutputMenus(QMenu *fileMenu)
{
    using namespace CommandId;
    // Builds one submenu from actions already in the command table and returns it, so that the
    // caller can keep those that need greying later.
    const auto popup = [this, fileMenu](const QString &title, std::initializer_list<int> ids) {
        QMenu *menu = fileMenu->addMenu(title);
        for (const int id : ids)
            menu->addAction(m_commands.Action(id));
        return menu;
    };
    m_pLaserMenu = popup(QStringLiteral("Export to &Laser Dovizero"),
                         {FileSendRastersToLaser, FileSendVectorsToLaser, FileSendBothToLaser});
    // The returned menu is not kept, because no rule greys this popup.
    popup(QStringLiteral("Export to &Rofin Dovizero"),
          {FileRofinButtonText, FileRofinFaceplateText, FileOpenRofinMarkingApp});
    m_pMacroMenu = popup(QStringLiteral("Export to Xenetech &Macro"), {FileMacroButtonText, FileMacroFaceplateText});
    // A greyed popup stands for all its items; the items of an offered one are always enabled.
    connect(fileMenu, &QMenu::aboutToShow, this, [this] {
        // Worked out anew at each opening, so it follows the document of that moment. menuAction
        // is the popup's entry in the File menu; disabling it keeps the popup from opening.
        m_pLaserMenu->menuAction()->setEnabled(OutputMenuRules::CanExportToLaser(m_doc));
        m_pMacroMenu->menuAction()->setEnabled(OutputMenuRules::CanExportToMacro(m_doc));
    });
}
