/*
 * Joins a position's two small caps into its long cap, or splits them again. The entry calls test
 * the request, work out the areas and go on to Combine or Uncombine. These ask the host where
 * needed, switch the areas' flags, and last update the picks, the modified flag, the host and the
 * views. A refusal comes before the switch and leaves the areas as they were.
 */
#include "virevevo/models/keypads/PanelMirlet.h"

#include "virevevo/panel/PanelDocument.h"
#include "virevevo/panel/PanelEvents.h"

namespace {

const QString CombiningCaption = QStringLiteral("Combining buttons");
const QString UncombiningCaption = QStringLiteral("Uncombining buttons");

} // namespace

bool CPanelMirlet::HostAgrees(bool combining, const QVariantList &leaving)
{
    CPanelDocument &doc = MutableDoc();
    const bool offered = combining ? PanelEvents::FireCombine(doc, leaving.at(0).toInt(), leaving.at(1).toInt())
                                   : PanelEvents::FireUnCombine(doc, leaving.at(0).toInt());
    // The general event is fired only if the specific one was not accepted, so one yes is enough.
    // After that, a no to removing the cues of the leaving areas still stops the change.
    if (!offered && !PanelEvents::FireConfigurationLayoutChanged(
                        doc, combining ? QStringLiteral("CombineButtons") : QStringLiteral("UncombineButtons")))
        return false;
    return PanelEvents::FireRemoveProgrammableCues(doc, leaving, int(leaving.size()),
                                                   combining ? CombiningCaption : UncombiningCaption);
}

// A position is three areas in a row: with long cap 4 the small caps are 5 and 6, and either the
// long cap or the pair is shown. All three must exist, as they are used without a test.
void CPanelMirlet::ShowPosition(int longCap, bool longCapShown)
{
    const auto show = [](CAreaVirevevo &area, bool shown, bool picked) {
        area.IsVisible = shown ? 1 : 0;
        area.IsHidden = shown ? 0 : 1;
        area.IsSelected = picked ? 1 : 0;
    };
    // A new long cap stays picked.
    show(*Area(longCap), longCapShown, longCapShown);
    show(*Area(longCap + 1), !longCapShown, false);
    show(*Area(longCap + 2), !longCapShown, false);
}

void CPanelMirlet::AfterChange(int picks, const QVariantList &arriving, const QString &caption)
{
    CPanelDocument &doc = MutableDoc();
    // Anything that needs the selected area must read it before this call, which clears it.
    doc.m_nSelectedArea = 0;
    // The count has to agree with the IsSelected flags from ShowPosition: 1 after combining, 0
    // after uncombining.
    m_picks.Set(picks);
    doc.SetModifiedFlag(true);
    if (!arriving.isEmpty())
        PanelEvents::FireAreaListChanged(doc, arriving, int(arriving.size()), caption);
    if (Context().view)
        Context().view->UpdateAllViews();
}

void CPanelMirlet::Combine(int first, int second, int longCap, bool withHost)
{
    if (withHost && !HostAgrees(true, {first, second}))
        return;
    ShowPosition(longCap, true);
    AfterChange(1, withHost ? QVariantList{longCap} : QVariantList{}, CombiningCaption);
}

void CPanelMirlet::Uncombine(int longCap)
{
    if (!HostAgrees(false, {longCap}))
        return;
    ShowPosition(longCap, false);
    AfterChange(0, {longCap + 1, longCap + 2}, UncombiningCaption);
}

// The caller's test is asked again here: an automation client or a stale menu may call
// without it, and an index outside the rows must never reach the area array.
void CPanelMirlet::CombineSelectedButtons()
{
    if (!CanCombineSelection())
        return;
    int first = 0, second = 0;
    GetPickedPair(&first, &second);
    Combine(first, second, LongCapOf(Doc().m_nSelectedArea), true);
}

bool CPanelMirlet::CombineEngravableAreas()
{
    // True is returned even if nothing can be combined, so the result does not tell whether
    // anything changed.
    if (!CanCombineSelection())
        return true;
    int first = 0, second = 0;
    GetPickedPair(&first, &second);
    // Here the host is neither asked nor sent the new area, yet the document is still marked as
    // modified.
    Combine(first, second, LongCapOf(Doc().m_nSelectedArea), false);
    return true;
}

void CPanelMirlet::CombineButtons(int first, int second)
{
    if (!CanCombineButtons(first, second))
        return;
    // The pair is taken from the larger index, so (5, 6) and (6, 5) reach the host in the same
    // order.
    const auto [left, right] = SmallPairOf(std::max(first, second));
    Combine(left, right, LongCapOf(first), true);
}

void CPanelMirlet::UncombineSelectedButtons()
{
    if (CanUncombineSelection())
        Uncombine(Doc().m_nSelectedArea);
}

void CPanelMirlet::UncombineButton(int areaIndex)
{
    // If the test fails, nothing happens and the caller gets no sign of it.
    if (CanUncombineButton(areaIndex))
        Uncombine(areaIndex);
}
