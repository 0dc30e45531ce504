/*
 * Decides whether a button's text may be edited and runs the dialog that edits it. EditAreaText
 * asks for permission and has the counterpart looked up afterwards; ShowInputDialog takes a number
 * that may belong to the second bank and skips the lookup. Both end in RunTextDialog, which works
 * on a copy returned by the view.
 */
#include "virevevo/panel/PanelVirevevo.h"

#include "virevevo/panel/text/ButtonTextEdit.h"
#include "virevevo/panel/ModelTests.h"
#include "virevevo/panel/PanelDocument.h"
#include "virevevo/panel/PanelEvents.h"

namespace {

// Where the second bank of caps is numbered from 91, its areas stand this far past the numbers.
constexpr int SecondBankOffset = 90;

} // namespace

// A view without a dialog of its own answers as though nothing had been edited.
std::optional<SButtonTextEdit> IPanelView::RunButtonTextDialog(int /*areaIndex*/)
{
    return std::nullopt;
}

bool CPanelVirevevo::CanEditAreaText(int areaIndex) const
{
    if (!HoldsArea(areaIndex))
        return false;
    const CAreaVirevevo &area = *Area(areaIndex);
    // A hidden area is not locked for being unengravable, but a read-only panel locks it like the
    // others.
    const bool locked = (!area.IsEngravable() && !area.IsHidden) || Doc().m_PanelInfo.IsReadOnly;
    return !locked && IsEngravableTextAllowed(area.PanelButtonNumber);
}

void CPanelVirevevo::EditAreaText(int areaIndex)
{
    if (CanEditAreaText(areaIndex))
        RunTextDialog(areaIndex, true);
}

void CPanelVirevevo::ShowInputDialog(int areaIndex)
{
    // Number 93 becomes area 3, while 90 itself is left as it is.
    if (areaIndex > SecondBankOffset && ModelTests::NumbersSecondBankFrom91(Doc().m_PanelInfo))
        areaIndex -= SecondBankOffset;
    if (HoldsArea(areaIndex))
        RunTextDialog(areaIndex, false);
}

// The host hears of the change before anything is written; when it refuses, the area
// and the modified flag stay as they were.
void CPanelVirevevo::RunTextDialog(int areaIndex, bool lookUpCounterpart)
{
    CPanelDocument &doc = MutableDoc();
    IPanelView *view = m_context.view;
    // Set before the views update, so they can tell which area is being edited; it returns to 0
    // even when the edit is dropped or refused.
    doc.m_nEditedArea = areaIndex;
    if (view)
        view->UpdateAllViews();
    const std::optional<SButtonTextEdit> edit =
        view ? view->RunButtonTextDialog(areaIndex) : std::nullopt;
    if (edit) {
        const CAreaVirevevo &copy = edit->Area;
        if (PanelEvents::FireTextChanged(doc, copy.TextLine1, copy.TextLine2, areaIndex)) {
            CAreaVirevevo &area = *Area(areaIndex);
            area = copy;
            doc.SetModifiedFlag(true);
            if (lookUpCounterpart) {
                const int finishId = doc.m_PanelInfo.BezelFinishId;
                // Runs after the copy is written, so the search uses the new texts. It may change
                // the panel info, and only a different bezel finish calls for a reload.
                doc.FindBlankOrEngravedCounterpart(area.TextLine1, area.TextLine2, &doc.m_PanelInfo);
                if (doc.m_PanelInfo.BezelFinishId != finishId)
                    doc.ReloadDeviceFacts();
            }
            SetTextEvent.raise();
            InvalidateArea(areaIndex, nullptr);
        }
    }
    doc.m_nEditedArea = 0;
    if (view)
        view->UpdateAllViews();
}
