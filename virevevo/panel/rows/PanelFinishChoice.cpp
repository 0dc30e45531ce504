#include "virevevo/panel/PanelVirevevo.h"

#include "virevevo/panel/rows/FinishChoice.h"
#include "virevevo/panel/ModelTests.h"
#include "virevevo/panel/PanelDocument.h"

#include <utility>

bool CPanelVirevevo::ChooseFacePlateTrim()
{
    CPanelDocument &doc = *GetActiveVirevevoDoc();
    IPanelView *view = m_context.view;
    const QString panelKind = doc.m_strPanelKind;
    const std::int32_t hasPanelLayout = doc.m_PanelInfo.HasPanelLayout;

    SPanelInfo chosen = doc.m_PanelInfo;
    // Without a dialog nothing can be chosen: as if the user cancelled.
    IFacePlateTrimDialog *dialog = m_context.facePlateTrimDialog;
    if (!dialog || !dialog->RunFacePlateTrim(QStringLiteral("Choose a Face Plate/Trim pair"), &chosen)) {
        if (view)
            view->UpdateAllViews();
        doc.m_strPanelKind = panelKind;
        doc.m_PanelInfo.HasPanelLayout = hasPanelLayout;
        return true;
    }

    const int oldFinishId = doc.m_PanelInfo.BezelFinishId;
    doc.m_PanelInfo = std::move(chosen);
    SPanelInfo &info = doc.m_PanelInfo;
    const bool finishChanged = info.BezelFinishId != oldFinishId;
    doc.ReloadDeviceFacts();

    if (info.HasPanelLayout && finishChanged) {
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
        doc.MarkAreasFromIdList(areaIds);
        SetPanelBitmapId();
    }
    if (view)
        view->UpdateAllViews();

    if (!ModelTests::KeepsButtonsOnFinishChange(info)) {
        if (info.NumButtons > 0 && !LoadButtonGroups())
            return false;
        SetPanelBitmapId();
        if (info.IsSideway)
            std::swap(info.PanelWidth, info.PanelHeight);
    }

    doc.ReloadPanelColors();
    doc.SetModifiedFlag(true);
    if (view)
        view->RaiseShowOptionEvents();
    return true;
}
