/*
 * Lets the user pick another face plate and trim for the current panel and brings the document
 * into line with the choice. The dialog edits a copy of the panel information, which replaces the
 * document's only on acceptance. What depends on the finish is then read again in order: lists or
 * layout, buttons, and last the colours.
 */
#include "virevevo/panel/PanelVirevevo.h"

#include "virevevo/panel/FinishChoice.h"
#include "virevevo/panel/PanelDocument.h"

#include <utility>

namespace {

constexpr int kCombinableClassId = 100;

// Models whose buttons do not depend on the finish, so a new finish keeps them.
bool keepsButtonsOnFinishChange(const SPanelInfo &info)
{
    for (const char *model : {"VISTREL-1", "BEXOL-7", "BEXOL-8", "WEMBOR-1"}) {
        if (info.PanelName == QLatin1String(model))
            return true;
    }
    for (const int classId : {20, 5, 6, 100}) {
        if (info.ClassID == classId)
            return true;
    }
    // A panel with a layout has its buttons read by ChooseFacePlateTrim's own layout step, so they
    // are not loaded again by group.
    return info.HasPanelLayout != 0;
}

} // namespace

bool CPanelVirevevo::ChooseFacePlateTrim()
{
    CPanelDocument &doc = *GetActiveVirevevoDoc();
    IPanelView *view = m_context.view;
    const QString panelKind = doc.m_strPanelKind;
    const std::int32_t hasPanelLayout = doc.m_PanelInfo.HasPanelLayout;

    SPanelInfo chosen = doc.m_PanelInfo;
    INewPanelDialog *dialog = m_context.newPanelDialog;
    // A missing dialog is treated like a cancelled one: the panel kind and layout flag go back to
    // their values on entry, and the result is true because nothing failed.
    if (!dialog || !dialog->RunFacePlateTrim(QStringLiteral("Choose a Face Plate/Trim pair"), &chosen)) {
        if (view)
            view->UpdateAllViews();
        doc.m_strPanelKind = panelKind;
        doc.m_PanelInfo.HasPanelLayout = hasPanelLayout;
        return true;
    }

    // Must be read before the assignment below overwrites it; the later steps depend on whether
    // the finish really changed.
    const int oldFinishId = doc.m_PanelInfo.BezelFinishId;
    doc.m_PanelInfo = std::move(chosen);
    SPanelInfo &info = doc.m_PanelInfo;
    const bool finishChanged = info.BezelFinishId != oldFinishId;
    doc.ForgetDeviceFacts();

    if (info.ClassID == kCombinableClassId && finishChanged)
        doc.ReadCombinablePanelLists();
    if (info.HasPanelLayout && finishChanged) {
        // Both are copied first because ReadPanelButtonLayout replaces m_LayoutInfo. The saved ids
        // then put the same areas back into the layout under the new finish.
        const int layoutId = doc.m_LayoutInfo.LayoutId;
        const QString areaIds = doc.m_LayoutInfo.LayoutButtonIdVisible;
        if (view)
            view->RefreshAfterModelChange();
        IPanelLayoutChooser *chooser = m_context.layoutChooser;
        if (chooser)
            chooser->SelectLayout(layoutId, false);
        doc.ReadPanelButtonLayout(layoutId);
        if (chooser)
            chooser->SelectLayout(layoutId, true);
        doc.MarkLayoutAreas(areaIds);
        SetPanelBitmapId();
    }
    if (view)
        view->UpdateAllViews();

    if (!keepsButtonsOnFinishChange(info)) {
        // The only way to return false. The document already holds the new choice by then, and the
        // colours and modified mark are not reached.
        if (info.NumButtons > 0 && !LoadButtonGroups())
            return false;
        SetPanelBitmapId();
        if (info.IsSideway)
            std::swap(info.PanelWidth, info.PanelHeight);
    }

    doc.ReloadPanelColors();
    doc.MarkModified();
    if (view)
        view->RaiseShowOptionEvents();
    return true;
}
