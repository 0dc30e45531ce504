/*
 * Runs the two-page panel, where the page on show is held in the button areas' own flags and
 * m_nPage follows it. CreateModeButton() brings flags and page into step; after that ToggleMode()
 * changes the page and flips the flags together. The finish separately selects the light or the
 * other pictures.
 */
#include "virevevo/models/modules/PanelPellan1.h"

#include "virevevo/panel/PanelDocument.h"

#include <algorithm>
#include <array>

namespace {

// The finishes shown in the light pictures.
constexpr std::array kLightFinishIds{157, 206, 208, 210};

} // namespace

bool CAreaPellan::IsBlank() const
{
    return IsButton != 0 && IsVisible != 0;
}

CPanelPellan1::CPanelPellan1(const PanelContext &context)
    : CModeSwitchPanel(context, Traits.model)
{
    CreateModelAreas<CAreaPellan>(Traits.model.lastIndex);
}

QString CPanelPellan1::PageButtonCaption(int page)
{
    return page == SecondPage ? QStringLiteral("1") : QStringLiteral("2");
}

RECT CPanelPellan1::PageButtonRect(int page)
{
    return page == SecondPage ? RECT{2000, -4150, 2250, -4400} : RECT{1280, -4150, 1530, -4400};
}

RECT CPanelPellan1::PageMarkerRect(int page)
{
    return page == SecondPage ? RECT{2000, -500, 2150, -750} : RECT{2000, -100, 2150, -200};
}

bool CPanelPellan1::HasLightPictures() const
{
    const int finish = Doc().m_PanelInfo.BezelFinishId;
    return std::find(kLightFinishIds.begin(), kLightFinishIds.end(), finish) != kLightFinishIds.end();
}

int CPanelPellan1::GetPanelImageId() const
{
    return HasLightPictures() ? ModuleBitmaps::Pellan1Print : Traits.model.printPicture;
}

// The first button that starts hidden answers for its whole page, since ToggleAreaPages() flips
// the buttons together. With no such button the panel counts as being on page 1.
bool CPanelPellan1::FirstPageShown() const
{
    for (const CAreaVirevevo &area : ButtonAreas()) {
        if (area.IsButton && !area.InitiallyVisible)
            return area.IsVisible != 0;
    }
    return true;
}

// CreateModeButton() reads the flag, so it turns to page 1 only when it runs during this base
// call.
bool CPanelPellan1::InitNewLayout()
{
    m_bNewLayout = true;
    const bool made = CPanelVirevevo::InitNewLayout();
    m_bNewLayout = false;
    return made;
}

void CPanelPellan1::CreateModeButton()
{
    m_modeButton.Create(PageButtonCaption(FirstPage), PageButtonRect(FirstPage));
    // IsHidden is derived afresh as the opposite of IsVisible, because ToggleAreaPages() flips the
    // two independently and would carry any mismatch along.
    for (CAreaVirevevo &area : ButtonAreas()) {
        if (area.IsButton)
            area.IsHidden = area.IsVisible ? 0 : 1;
    }
    // A new layout turns to page 1, which the device database starts hidden; an opened
    // one stays on the page it was saved on.
    if (m_bNewLayout && !FirstPageShown())
        ToggleAreaPages();
    // Read after the possible flip. In a new layout a page 1 cap starts with IsVisible 0 and
    // IsHidden 1, the flip makes them 1 and 0, and the page becomes FirstPage.
    m_nPage = FirstPageShown() ? FirstPage : SecondPage;
    SetPanelBitmapId();
    PositionModeButton();
    ModeDisplay::RepaintWholeView(*this);
}

void CPanelPellan1::PositionModeButton()
{
    m_modeButton.Position(PageButtonCaption(m_nPage), PageButtonRect(m_nPage));
}

void CPanelPellan1::ToggleMode()
{
    m_nPage = m_nPage == SecondPage ? FirstPage : SecondPage;
    m_modeButton.SetCaption(PageButtonCaption(m_nPage));
    RefreshModeDisplay();
    PositionModeButton();
    ModeDisplay::ReleaseSelectionIfTakenOut(*this);
}

// More than a repaint: each call swaps the pages, so it must go with a change of m_nPage, as in
// ToggleMode().
void CPanelPellan1::RefreshModeDisplay()
{
    SetPanelBitmapId();
    ToggleAreaPages();
    ModeDisplay::RepaintWholeView(*this);
}

void CPanelPellan1::ToggleAreaPages()
{
    for (CAreaVirevevo &area : ButtonAreas()) {
        if (!area.IsButton)
            continue;
        area.IsVisible = area.IsVisible ? 0 : 1;
        area.IsHidden = area.IsHidden ? 0 : 1;
    }
}

void CPanelPellan1::DrawPanel(PaintContext &dc, const CPanelDocument &doc, RECT update)
{
    DrawBezelAndInlay(dc, doc, update);
    DrawButtonCaps(dc, doc, update);
    DrawFaceplateMetafile(dc);
    DrawAnalogFeedback(dc, doc);
}

void CPanelPellan1::DrawAnalogFeedback(PaintContext &dc, const CPanelDocument & /*doc*/)
{
    // The red of a full indicator, drawn without touching any area's level.
    CAreaVirevevo marker(this);
    marker.AnalogFeedback = 100;
    RECT r = PageMarkerRect(m_nPage);
    ScaleRectForDisplay(&r);
    marker.FillShade(dc, r);
}

// Sets IsVisible alone; CreateModeButton() later derives IsHidden and the page from it. Number 0
// and numbers without an area are skipped.
void CPanelPellan1::LoadInLayoutFlags(const std::vector<SSavedInLayoutFlag> &flags)
{
    for (const SSavedInLayoutFlag &flag : flags) {
        if (CAreaVirevevo *area = Area(flag.PanelButtonNumber); area && flag.PanelButtonNumber > 0)
            area->IsVisible = flag.IsVisible ? 1 : 0;
    }
}
