#include "virevevo/document/VirevevoDoc.h"
#include "virevevo/shell/app/AppOutputs.h"
#include "virevevo/shell/app/VirevevoApp.h"
#include "virevevo/shell/frame/CommandIds.h"
#include "virevevo/shell/frame/MainFrame.h"
#include "virevevo/shell/frame/OutputMenuRules.h"

#include <QMenu>

void CMainFrame::CreateOutputCommands()
{
    using namespace CommandId;
    const auto always = std::function<void(QAction &)>();
    const auto print = [this] { return &m_app.Outputs().PrintController(); };
    const auto engraver = [this] { return &m_app.Outputs().Engraver(); };
    // Where the program's ShippingLabel key is missing the item leaves the menu for good.
    const auto shippingLabel = [this](QAction &action) {
        const bool available = m_doc.m_ShippingLabel.Enabled;
        action.setEnabled(available);
        if (!available) {
            for (QObject *owner : action.associatedObjects()) {
                if (auto *menu = qobject_cast<QMenu *>(owner))
                    menu->removeAction(&action);
            }
        }
    };
    const QList<SCommand> commands{
        {FilePrintPanel, QStringLiteral("&Print"), QStringLiteral("Print Panel"), {}, false, always,
         [this] { m_app.Outputs().PrintPanel(false); }},
        {FilePrint, QString(), QString(), {QKeySequence(Qt::CTRL | Qt::Key_P)}, false, always,
         [this] { m_app.Outputs().Print(); }},
        {FilePrintPreview, QStringLiteral("Print Pre&view"), QStringLiteral("Display full pages"), {}, false, always,
         [print] { print()->Preview(); }},
        {FilePrintSetup, QStringLiteral("P&rint Setup..."), QStringLiteral("Change the printer and printing options"),
         {}, false, always, [print] { print()->PrintSetup(); }},
        {FileSendRastersToLaser, QStringLiteral("Send Rasters to Laser Dovizero"),
         QStringLiteral("Send Text and Draw Lines to laser engraver"), {}, false, always,
         [print] { print()->SendRastersToLaser(); }},
        {FileSendVectorsToLaser, QStringLiteral("Send Vectors to Laser Dovizero"),
         QStringLiteral("Send Vectors to laser engraver"), {}, false, always, [print] { print()->SendVectorsToLaser(); }},
        {FileSendBothToLaser, QStringLiteral("Send Both Rasters and Vectors to Dovizero"), QString(), {}, false, always,
         [print] { print()->SendBothToLaser(); }},
        {FileRofinButtonText, QStringLiteral("Send &Button Text to Rofin Dovizero"), QString(), {}, false, always,
         [engraver] { engraver()->SendTextToRofin(1); }},
        {FileRofinFaceplateText, QStringLiteral("Send &Faceplate Text to Rofin Dovizero"), QString(), {}, false, always,
         [engraver] { engraver()->SendTextToRofin(2); }},
        {FileOpenRofinMarkingApp, QStringLiteral("Open Rofin Marking Application"), QString(), {}, false, always,
         [engraver] { engraver()->OpenRofinMarkingApp(); }},
        {FileMacroButtonText, QStringLiteral("Send &Button Text to Macro"), QString(), {}, false, always,
         [engraver] { engraver()->WriteMacroFile(true); }},
        {FileMacroFaceplateText, QStringLiteral("Send &Faceplate Text to Macro"), QString(), {}, false, always,
         [engraver] { engraver()->WriteMacroFile(false); }},
        // The key is shown but is no shortcut: the program has never bound it.
        {OptionsOrderShippingLabel, QStringLiteral("Order Shipping &Label\tCtrl+L"), QString(), {}, false, shippingLabel,
         [this] { m_app.Outputs().OrderShippingLabel(); }},
    };
    for (const SCommand &command : commands)
        addAction(m_commands.Add(command));
}

void CMainFrame::AddOutputMenus(QMenu *fileMenu)
{
    using namespace CommandId;
    const auto popup = [this, fileMenu](const QString &title, std::initializer_list<int> ids) {
        QMenu *menu = fileMenu->addMenu(title);
        for (const int id : ids)
            menu->addAction(m_commands.Action(id));
        return menu;
    };
    m_pLaserMenu = popup(QStringLiteral("Export to &Laser Dovizero"),
                         {FileSendRastersToLaser, FileSendVectorsToLaser, FileSendBothToLaser});
    popup(QStringLiteral("Export to &Rofin Dovizero"),
          {FileRofinButtonText, FileRofinFaceplateText, FileOpenRofinMarkingApp});
    m_pMacroMenu = popup(QStringLiteral("Export to Xenetech &Macro"), {FileMacroButtonText, FileMacroFaceplateText});
    // A greyed popup stands for all its items; the items of an offered one are always enabled.
    connect(fileMenu, &QMenu::aboutToShow, this, [this] {
        m_pLaserMenu->menuAction()->setEnabled(OutputMenuRules::CanExportToLaser(m_doc));
        m_pMacroMenu->menuAction()->setEnabled(OutputMenuRules::CanExportToMacro(m_doc));
    });
}
