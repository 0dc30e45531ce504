#include "virevevo/models/orbel/PanelOrbel.h"

#include "virevevo/panel/PanelDocument.h"
#include "virevevo/panel/PanelEvents.h"

namespace {

const QString Combining = QStringLiteral("Combining buttons");
const QString Uncombining = QStringLiteral("Uncombining buttons");

} // namespace

void CPanelOrbelBase::CombineSelectedButtons()
{
    int first = 0, second = 0;
    GetSelectedPair(&first, &second);
    Combine(first, second, true);
}

void CPanelOrbelBase::CombineButtons(int first, int second)
{
    Combine(first, second, true);
}

bool CPanelOrbelBase::CombineEngravableAreas()
{
    int first = 0, second = 0;
    GetSelectedPair(&first, &second);
    Combine(first, second, false);
    return true;
}

// The lower button's height moves onto the upper one, whose programming areas a host
// that is told may refuse to lose. Only what may combine does: the heights keep
// filling the six positions.
void CPanelOrbelBase::Combine(int first, int second, bool tellHost)
{
    if (!CanCombinePositions(first, second))
        return;
    CPanelDocument &doc = MutableDoc();
    const int a = GetPositionOfArea(first);
    const int b = GetPositionOfArea(second);
    const bool told = tellHost && doc.IsEmbedded();
    int upperCue = 0;
    int lowerCue = 0;
    if (told || !tellHost) {
        upperCue = GetPositionAreaId(a, false, true);
        lowerCue = GetPositionAreaId(b, false, true);
    }
    if (told && upperCue != 0 && lowerCue != 0) {
        // The host is asked first whether it takes each event at all. Only the combine's
        // own event may be refused without stopping the combine.
        if (PanelEvents::FireQueryEvent(doc, PanelEvent::Combine))
            PanelEvents::FireCombine(doc, upperCue, lowerCue);
        if (!PanelEvents::FireQueryEvent(doc, PanelEvent::ConfigurationLayoutChanged)
            || !PanelEvents::FireConfigurationLayoutChanged(doc, QStringLiteral("CombineButtons")))
            return;
        const QVariantList cues = ShownAreaIds(a, false, true) + ShownAreaIds(b, false, true);
        if (!cues.isEmpty()
            && (!PanelEvents::FireQueryEvent(doc, PanelEvent::RemoveProgrammableCues)
                || !PanelEvents::FireRemoveProgrammableCues(doc, cues, int(cues.size()), Combining)))
            return;
    }
    Position(a).Height += Position(b).Height;
    Position(b).Height = 0;
    RebuildLayout();
    for (const int id : {first, second, upperCue, lowerCue})
        ResetAreaText(id);

    Area(first)->IsSelected = 0;
    Area(second)->IsSelected = 0;
    const int shown = GetPositionAreaId(a, true, false);
    Area(shown)->IsSelected = 1;
    doc.m_nSelectedArea = shown;
    m_picks.Set(1);
    doc.SetModifiedFlag(true);
    Redraw();
    if (told) {
        PanelEvents::FireAreaListChanged(doc, {GetPositionAreaId(a, false, true)}, 1, Combining);
        PanelEvents::FireConfigurationChanged(doc);
    }
}

// A tall button becomes singles that keep its spacer, shingle and types. The host hears
// of it whether or not it was asked.
void CPanelOrbelBase::UncombineButton(int areaId)
{
    const int p = GetPositionOfArea(areaId);
    if (p == 0)
        return;
    CPanelDocument &doc = MutableDoc();
    int cue = 0;
    if (doc.IsEmbedded()) {
        cue = GetPositionAreaId(p, false, true);
        if (cue != 0) {
            // A host that takes the uncombine is not asked for the layout change.
            if (!PanelEvents::FireUnCombine(doc, cue)
                && !PanelEvents::FireConfigurationLayoutChanged(doc, QStringLiteral("UncombineButtons")))
                return;
            const QVariantList cues = ShownAreaIds(p, false, true);
            if (!cues.isEmpty() && !PanelEvents::FireRemoveProgrammableCues(doc, cues, int(cues.size()), Uncombining))
                return;
        }
    }
    const int height = Position(p).Height;
    if (height <= 1 || p + height - 1 > Positions)
        return;
    SOrbelPosition single = Position(p);
    single.Height = 1;
    for (int q = p; q < p + height; ++q)
        Position(q) = single;
    RebuildLayout();
    ResetAreaText(areaId);
    ResetAreaText(cue);

    Area(areaId)->IsSelected = 0;
    QVariantList programming;
    for (int q = p; q < p + height; ++q) {
        std::array<CAreaOrbel *, 3> shown{};
        GetPositionAreas(q, shown, true, false);
        for (CAreaOrbel *area : shown) {
            if (area)
                area->IsSelected = q == p && area == shown[0] ? 1 : 0;
        }
        programming << GetPositionAreaId(q, false, true);
    }
    doc.m_nSelectedArea = 0;
    m_picks.Set(1);
    doc.SetModifiedFlag(true);
    Redraw();
    PanelEvents::FireConfigurationChanged(doc);
    PanelEvents::FireAreaListChanged(doc, programming, int(programming.size()), Uncombining);
}
