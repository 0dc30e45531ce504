#include "virevevo/models/orbel/PanelOrbel.h"

#include "virevevo/panel/PanelDocument.h"
#include "virevevo/panel/PanelEvents.h"

namespace {

const QString LeftCenterRightChange = QStringLiteral("LeftCenterRightChange");

} // namespace

QVariantList CPanelOrbelBase::ShownAreaIds(int position, bool front, bool back) const
{
    std::array<CAreaOrbel *, 3> shown{};
    GetPositionAreas(position, shown, front, back);
    QVariantList ids;
    for (const CAreaOrbel *area : shown) {
        if (area)
            ids << area->PanelButtonNumber;
    }
    return ids;
}

void CPanelOrbelBase::Redraw() const
{
    if (IPanelView *view = Context().view)
        view->UpdateAllViews();
}

void CPanelOrbelBase::SelectIfHidden(int selected, int position, bool front)
{
    CPanelDocument &doc = MutableDoc();
    if (!IsButtonIndex(selected) || Area(selected)->IsVisible)
        return;
    doc.m_nSelectedArea = GetPositionAreaId(position, front, !front);
}

void CPanelOrbel::SetSpacer(int areaId, bool spacer)
{
    const int p = GetPositionOfArea(areaId);
    if (p == 0 || (Position(p).IsSpacer != 0) == spacer)
        return;
    CPanelDocument &doc = MutableDoc();
    if (!spacer && !PanelEvents::FireConfigurationLayoutChanged(doc, QStringLiteral("SpacerToButton")))
        return;
    if (spacer) {
        // A button without programming areas has no cues to lose: the host is not asked.
        const QVariantList cues = ShownAreaIds(p, false, true);
        if (!cues.isEmpty()
            && (!PanelEvents::FireConfigurationLayoutChanged(doc, QStringLiteral("ButtonToSpacer"))
                || !PanelEvents::FireRemoveProgrammableCues(doc, cues, int(cues.size()),
                                                            QStringLiteral("Converting a button to a spacer"))))
            return;
    }
    SOrbelPosition &position = Position(p);
    position.IsSpacer = spacer ? 1 : 0;
    position.EngraveConfigType = 0;
    position.ProgramConfigType = 0;
    // Every face of the place loses its legend, not only the area given: a spacer drawn or
    // ordered with the text of the button it replaced would be engraved that way.
    for (int id = 1; id <= AreaCount; ++id) {
        if (GetPositionOfArea(id) == p)
            ResetAreaText(id);
    }
    RebuildLayout();
    Redraw();
    doc.SetModifiedFlag(true);
    PanelEvents::FireConfigurationChanged(doc);
}

void CPanelOrbelBase::SetProgramConfigType(int areaId, int type)
{
    const int p = GetPositionOfArea(areaId);
    if (p == 0 || !IsConfigType(type) || Position(p).ProgramConfigType == type)
        return;
    CPanelDocument &doc = MutableDoc();
    if (!PanelEvents::FireConfigurationLayoutChanged(doc, LeftCenterRightChange))
        return;
    // The programming areas whose cues the new type drops, as bits of their place in the
    // old type's group (bit 0 the left area, 1 the centre or right one, 2 the right one),
    // by old type and new type.
    static constexpr int removedBy[3][3] = {{0, 0b001, 0}, {0b011, 0, 0}, {0b101, 0b010, 0}};
    const int dropped = removedBy[Position(p).ProgramConfigType][type];
    const QVariantList shown = ShownAreaIds(p, false, true);
    QVariantList removed;
    for (int index = 0; index < int(shown.size()); ++index) {
        if (dropped & (1 << index))
            removed << shown[index];
    }
    if (!removed.isEmpty()
        && !PanelEvents::FireRemoveProgrammableCues(doc, removed, int(removed.size()),
                                                    QStringLiteral("Changing a button's programming configuration")))
        return;
    Position(p).ProgramConfigType = type;
    const int selected = doc.m_nSelectedArea;
    RebuildLayout();
    SelectIfHidden(selected, p, false);
    Redraw();
    doc.SetModifiedFlag(true);
    PanelEvents::FireConfigurationChanged(doc);
}

void CPanelOrbel::SetEngraveConfigType(int areaId, int type)
{
    if (!IsConfigType(type))
        return;
    CPanelDocument &doc = MutableDoc();
    // The host hears of the request before the area is looked at.
    if (!PanelEvents::FireConfigurationLayoutChanged(doc, LeftCenterRightChange))
        return;
    const int p = GetPositionOfArea(areaId);
    if (p == 0)
        return;
    Position(p).EngraveConfigType = type;
    const int selected = doc.m_nSelectedArea;
    RebuildLayout();
    SelectIfHidden(selected, p, true);
    PanelEvents::FireConfigurationChanged(doc);
    Redraw();
    doc.SetModifiedFlag(true);
}

// A spacer keeps its shingle; nothing is redrawn here, the caller does.
void CPanelOrbel::SetNormalShingle(int areaId, bool normal)
{
    const int p = GetPositionOfArea(areaId);
    if (p == 0)
        return;
    CPanelDocument &doc = MutableDoc();
    if (!PanelEvents::FireConfigurationLayoutChanged(doc, QStringLiteral("ShinglePosition")))
        return;
    if (Position(p).IsSpacer)
        return;
    Position(p).NormalShingle = normal ? 1 : 0;
    PanelEvents::FireConfigurationChanged(doc);
    doc.SetModifiedFlag(true);
}
