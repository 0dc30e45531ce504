#include "virevevo/panel/drawing/PanelRender.h"

#include "virevevo/panel/areas/AreaVirevevo.h"
#include "virevevo/panel/ModelTests.h"
#include "virevevo/panel/PanelDocument.h"
#include "virevevo/panel/PanelVirevevo.h"
#include "virevevo/panel/SnapshotState.h"
#include "virevevo/panel/capabilities/ColouredCaps.h"

namespace {

using Kind = RenderTarget::Kind;

// The window asks the model by its name alone, the other targets by its class id too
// (as the capability does).
bool DrawsLines(const RenderTarget &target, const SPanelInfo &info)
{
    return target.showLines && (target.kind != Kind::Window || ModelTests::IsColouredCapKeypadName(info.PanelName));
}

// In the laser modes only the selected area is marked, when it qualifies; otherwise the
// frames of every area while outlines are shown or an area is selected, else the second
// area alone.
void DrawSelection(CPanelVirevevo &panel, const CPanelDocument &doc, const RenderTarget &target)
{
    const int selected = doc.m_nSelectedArea;
    if (doc.m_nMode == EngravingMode::LaserVectors || doc.m_nMode == EngravingMode::LaserBoth) {
        const CAreaVirevevo *area = selected != 0 ? panel.Area(selected) : nullptr;
        const bool qualifies = area && (target.kind == Kind::Window ? area->IsCountedInMode() : area->IsButton != 0);
        if (qualifies)
            panel.DrawAreaPen(target.dc, doc, selected);
        return;
    }
    if (!target.showAreas && selected == 0) {
        if (doc.m_nSecondArea != 0 && panel.Area(doc.m_nSecondArea))
            panel.DrawAreaPen(target.dc, doc, doc.m_nSecondArea);
    } else {
        panel.DrawAreaFrames(target.dc, target.clip);
    }
}

} // namespace

RenderTarget RenderTarget::of(Kind kind, PaintContext &dc, RECT clip, const CPanelDocument &doc)
{
    return {.dc = dc,
            .clip = clip,
            .kind = kind,
            .showLines = doc.GetShowLines(),
            .showText = doc.GetShowText(),
            .showAreas = doc.GetShowAreas(),
            .showSelection = kind != Kind::Picture && !SnapshotState::InProgress(doc)};
}

void RenderPanel(CPanelVirevevo &panel, const CPanelDocument &doc, const RenderTarget &target)
{
    panel.DrawPanel(target.dc, doc, target.clip);
    if (auto *caps = As<IColouredCaps>(&panel); caps && DrawsLines(target, doc.m_PanelInfo))
        caps->DrawDivisionLines(target.dc, target.clip);
    if (target.kind == Kind::Picture || target.showText)
        panel.DrawAreasText(target.dc, target.clip);
    if (target.showSelection)
        DrawSelection(panel, doc, target);
}
