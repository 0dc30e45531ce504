#include "virevevo/panel/PanelVirevevo.h"

#include "virevevo/panel/capabilities/PanelCapability.h"
#include "virevevo/panel/capabilities/SavedInLayoutFlags.h"
#include "virevevo/panel/rows/FinishChoice.h"
#include "virevevo/panel/ModelTests.h"
#include "virevevo/panel/PanelDocument.h"

#include <utility>
#include <vector>

namespace {

// Keys the user combined or split over the layout's keys stay as they are when the
// layout's keys are marked again, as an opened layout keeps them: the in-layout flags of
// a model that keeps its own, taken before and handed back after.
class KeptArrangement
{
public:
    explicit KeptArrangement(CPanelVirevevo &panel)
        : m_panel(As<ISavedInLayoutFlags>(&panel))
    {
        for (int i = 1; m_panel && i <= panel.LastAreaIndex(); ++i)
            m_flags.push_back({i, panel.Area(i)->IsVisible != 0});
    }
    void Restore() const
    {
        if (m_panel)
            m_panel->LoadInLayoutFlags(m_flags);
    }

private:
    ISavedInLayoutFlags *m_panel;
    std::vector<SSavedInLayoutFlag> m_flags;
};

} // namespace

bool CPanelVirevevo::ChooseFacePlateTrim()
{
    CPanelDocument &doc = MutableDoc();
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
        const KeptArrangement arrangement(*this);
        if (view)
            view->RefreshAfterModelChange();
        IPanelLayoutChooser *chooser = m_context.layoutChooser;
        if (chooser)
            chooser->SelectLayout(layoutId, false);
        doc.ReadPanelButtonLayout(layoutId);
        if (chooser)
            chooser->SelectLayout(layoutId, true);
        doc.MarkAreasFromIdList(areaIds);
        arrangement.Restore();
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
