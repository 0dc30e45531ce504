#include "virevevo/models/plus/PanelVirevevoPlus.h"

#include "virevevo/models/plus/ScreenSize.h"
#include "virevevo/panel/PanelDocument.h"

#include <cstdint>

// The ids of the panel's hooks, kept to unhook exactly these at destruction.
struct CPanelVirevevoPlus::Hooks
{
    int changePanelLayout = 0;
    int changeBezel = 0;
    int setMode = 0;
    int leftButtonUp = 0;
    int setText = 0;
    int showAreas = 0;
    int showText = 0;
    int tabKey = 0;
    int excludeButton = 0;
    int combine = 0;
    int uncombine = 0;
    int split = 0;
    int unsplit = 0;
};

CPanelVirevevoPlus::CPanelVirevevoPlus(const PanelContext &context, const PanelTraits &row)
    : CPanelVirevevo(context, row), m_pView(context.view), m_screenSize(CurrentScreenSize()),
      m_hooks(std::make_unique<Hooks>())
{
    Hooks &h = *m_hooks;
    h.changePanelLayout = MutableDoc().ChangePanelLayoutEvent.hook([this] { OnChangePanelLayout(); });
    h.changeBezel = MutableDoc().ChangeBezelEvent.hook([this] { OnPanelContentChanged(); });
    h.setMode = MutableDoc().SetModeEvent.hook([this](int value) { OnSetMode(value); });
    h.leftButtonUp = LeftButtonUpEvent.hook([this] { OnSelectionChanged(); });
    h.setText = SetTextEvent.hook([this] { OnPanelContentChanged(); });
    h.showAreas = MutableDoc().ShowAreasEvent.hook([this](bool show) { OnShowAreas(show); });
    h.showText = MutableDoc().ShowTextEvent.hook([this](bool show) { OnShowText(show); });
    h.tabKey = TabKeyEvent.hook([this] { OnSelectionChanged(); });
    if (m_pView)
        h.excludeButton = m_pView->ExcludeButtonEvent.hook([this](int id, int hidden) { OnExcludeButton(id, hidden); });
    h.combine = CombineButtonsEvent.hook([this] { OnPanelContentChanged(); });
    h.uncombine = UncombineButtonsEvent.hook([this] { OnPanelContentChanged(); });
    h.split = SplitButtonsEvent.hook([this] { OnPanelContentChanged(); });
    h.unsplit = UnsplitButtonsEvent.hook([this] { OnPanelContentChanged(); });

    // A layout opened from a file may not name its button count in the panel information.
    const int numButtons = Doc().m_PanelInfo.NumButtons;
    m_nAreaCount = (numButtons != 0 ? numButtons : Doc().LoadedButtonCount()) + 1;
    CreateAreas<CAreaVirevevo>(m_nAreaCount - 1);
}

CPanelVirevevoPlus::~CPanelVirevevoPlus()
{
    // The panel's own events die with it; the others outlive it and must forget it.
    const Hooks &h = *m_hooks;
    MutableDoc().ShowAreasEvent.unhook(h.showAreas);
    MutableDoc().ShowTextEvent.unhook(h.showText);
    if (m_pView)
        m_pView->ExcludeButtonEvent.unhook(h.excludeButton);
    MutableDoc().ChangePanelLayoutEvent.unhook(h.changePanelLayout);
    MutableDoc().ChangeBezelEvent.unhook(h.changeBezel);
    MutableDoc().SetModeEvent.unhook(h.setMode);
}

void CPanelVirevevoPlus::OnSelectionChanged()
{
    RebuildSelectionLayer();
}

void CPanelVirevevoPlus::OnPanelContentChanged()
{
    RebuildScreenPicture();
    MutableDoc().SetModifiedFlag(true);
}

void CPanelVirevevoPlus::OnShowAreas(bool show)
{
    m_bShowAreas = show;
    RebuildScreenPicture();
}

void CPanelVirevevoPlus::OnShowText(bool show)
{
    m_bShowText = show;
    RebuildScreenPicture();
}

void CPanelVirevevoPlus::OnSetMode(int value)
{
    // Taken as a byte, as the event's source passes it.
    m_bRebuildPending = static_cast<std::uint8_t>(value) != 0;
}

void CPanelVirevevoPlus::OnExcludeButton(int buttonId, int hidden)
{
    ExcludeGroupedButtons(buttonId, hidden);
    RebuildScreenPicture();
    MutableDoc().SetModifiedFlag(true);
}

// The new layout's picture shows on the next rebuild; the layout change itself does not
// record one.
void CPanelVirevevoPlus::OnChangePanelLayout()
{
    MutableDoc().MarkAreasFromIdList(Doc().m_LayoutInfo.LayoutButtonIdVisible);
    LoadScreenLayoutImage();
    LoadPrintLayoutImage();
    MutableDoc().SetModifiedFlag(true);
}
