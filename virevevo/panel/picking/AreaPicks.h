#pragma once

#include "platform/painting/RectTypes.h"

class CPanelVirevevo;
class PaintContext;

// The caps a user picked on a panel that combines them: a plain click picks one cap, a
// Ctrl-click adds a cap to the picks or takes it out. The picks are the areas'
// IsSelected flags and the document's current area is the cap picked last; the panel
// keeps the count and, where caps take room of different sizes, the room they take.
// Every change repaints what the old and the new state marked: each cap whose flag
// changed and the current area before and after (CPanelVirevevo::RepaintRect).
class CAreaPicks
{
public:
    explicit CAreaPicks(CPanelVirevevo &panel)
        : m_panel(panel)
    {
    }

    int Count() const { return m_count; }
    int Room() const { return m_room; }
    // The document's current area: the cap picked last.
    int Current() const;
    // An operation that changed the caps leaves this many picked, taking `room`.
    void Set(int count, int room = 0)
    {
        m_count = count;
        m_room = room;
    }

    // A plain click: `index` alone is picked and current.
    void PickOnly(int index, int room, PaintContext *dc);
    // A Ctrl-click: an unpicked cap is added and made current (true); a picked one is
    // taken out and the current area stays (false).
    bool Toggle(int index, int room, PaintContext *dc);
    // A click with the view's mouse flags: Toggle under Ctrl, else PickOnly.
    void Click(int index, int room, unsigned flags, PaintContext *dc);
    // The current area becomes `index`, picked or not.
    void MakeCurrent(int index, PaintContext *dc);
    // Nothing picked and no current area.
    void Clear(PaintContext *dc);
    // Every flag cleared; the count and the current area are the caller's.
    void ClearFlags(PaintContext *dc);

    // The selected frame of every picked cap in the layout that meets `update`, but the
    // current area's, which the panel's own frame pass draws: what a combine will take
    // is what the window frames. A family's DrawAreaFrames calls it after the core's.
    void DrawFrames(PaintContext &dc, RECT update) const;

private:
    CPanelVirevevo &m_panel;
    int m_count = 0;
    int m_room = 0;
};
