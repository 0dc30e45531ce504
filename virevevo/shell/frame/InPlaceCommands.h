#pragma once

#include "virevevo/shell/commands/CommandTable.h"

#include <functional>

class CMainFrame;

// The commands the view's context menu adds while the document is embedded: the area
// outlines, the finish and the print of the window the host shows the panel in, and the
// main frame's part switches, which there are always offered, and the frame's split
// command under the id a host sends.
class CInPlaceCommands : public CCommandTable
{
public:
    // `frameCommands`: the main frame's table, whose Faceplate/Trim rule and part switches
    // these commands use; `printPanel` prints the panel as the host's PrintPanel does.
    CInPlaceCommands(CMainFrame &frame, CCommandTable &frameCommands, std::function<void()> printPanel,
                     QObject *parent = nullptr);

    // The frame's area outlines, without the View menu's mark.
    void OnShowTextAreaOutlines();
    void OnUpdateShowTextAreaOutlines(QAction &action) const;
    // The finish dialog where the panel offers finishes; the host hears of the finish
    // either way.
    void OnSetBezelsButtons();
    void OnUpdateSetBezelsButtons(QAction &action) const;
    void OnPrintPanel();

private:
    CMainFrame &m_frame;
    CCommandTable &m_frameCommands;
    std::function<void()> m_printPanel;
};
