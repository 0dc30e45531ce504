/*
 * Fills a command table of its own for the embedded panel window, next to the main frame's table.
 * Some entries act on the frame and its document directly, while the part switches and the split
 * command are passed on to the frame's table. Where an entry follows a frame rule, it has the
 * frame refresh its own action first and then copies the state. The frame and its table are held
 * by reference and must outlive this object.
 */
#include "virevevo/shell/frame/InPlaceCommands.h"

#include "virevevo/document/VirevevoDoc.h"
#include "virevevo/panel/PanelEvents.h"
#include "virevevo/shell/commands/CommandIds.h"
#include "virevevo/shell/commands/ServerCommandIds.h"
#include "virevevo/shell/frame/MainFrame.h"
#include "virevevo/shell/view/VirevevoView.h"

CInPlaceCommands::CInPlaceCommands(CMainFrame &frame, CCommandTable &frameCommands, std::function<void()> printPanel,
                                   QObject *parent)
    : CCommandTable(parent)
    , m_frame(frame)
    , m_frameCommands(frameCommands)
    , m_printPanel(std::move(printPanel))
{
    using namespace ServerCommandId;
    Add({.id = ShowTextAreaOutlines, .text = QStringLiteral("Show Text &Area Outlines"), .checkable = true,
         .update = [this](QAction &action) { OnUpdateShowTextAreaOutlines(action); },
         .handler = [this] { OnShowTextAreaOutlines(); }});
    Add({.id = SetBezelsButtons, .text = QStringLiteral("Set Bezels/Buttons"),
         .update = [this](QAction &action) { OnUpdateSetBezelsButtons(action); },
         .handler = [this] { OnSetBezelsButtons(); }});
    Add({.id = PrintPanel, .text = QStringLiteral("Print Panel"), .handler = [this] { OnPrintPanel(); }});
    // The host decides what its user may switch: the read-only rule of the frame's own
    // menu does not hold here.
    for (int id = SwitchPartsFirst; id <= SwitchPartsLast; ++id) {
        // An id that the frame's table does not hold gets no entry here.
        if (m_frameCommands.Action(id))
            Add({.id = id, .handler = [this, id] { m_frameCommands.RunHandler(id); }});
    }
    // The frame's split command, under its rule.
    Add({.id = SplitButtonCap, .checkable = true,
         .update =
             [this](QAction &action) {
                 // The frame's action may still show the state from before the last change, so its
                 // rule runs before the state is copied. If the frame has no such action, this one
                 // is greyed and unchecked.
                 m_frameCommands.UpdateAction(CommandId::SplitButtonCap);
                 const QAction *split = m_frameCommands.Action(CommandId::SplitButtonCap);
                 action.setEnabled(split && split->isEnabled());
                 action.setChecked(split && split->isChecked());
             },
         .handler = [this] { m_frameCommands.Run(CommandId::SplitButtonCap); }});
}

void CInPlaceCommands::OnShowTextAreaOutlines()
{
    m_frame.SetShowAreas(!m_frame.ShowAreas());
    // SetShowAreas stores the flag and raises the event but does not repaint, so the view is asked
    // to here.
    m_frame.GetActiveView().viewport()->update();
}

void CInPlaceCommands::OnUpdateShowTextAreaOutlines(QAction &action) const
{
    action.setChecked(m_frame.ShowAreas());
    action.setEnabled(m_frame.GetActiveDocument().m_pPanel != nullptr);
}

void CInPlaceCommands::OnSetBezelsButtons()
{
    CVirevevoDoc &doc = m_frame.GetActiveDocument();
    if (doc.m_PanelInfo.BezelFinishGroupId != 0)
        doc.OnOptionsFaceplateColor();
    // Told whether or not the user changed the finish.
    PanelEvents::FireBezelChanged(doc);
    PanelEvents::FireBezelChangedID(doc);
}

void CInPlaceCommands::OnUpdateSetBezelsButtons(QAction &action) const
{
    m_frameCommands.UpdateAction(CommandId::OptionsFaceplateColor);
    const QAction *faceplate = m_frameCommands.Action(CommandId::OptionsFaceplateColor);
    action.setEnabled(faceplate && faceplate->isEnabled());
}

void CInPlaceCommands::OnPrintPanel()
{
    // An empty print function is allowed and does nothing; calling it unchecked would throw.
    if (m_frame.GetActiveDocument().m_pPanel && m_printPanel)
        m_printPanel();
}
