#include "virevevo/models/wallboxes/DornixFaceplate.h"

#include "virevevo/panel/capabilities/ModePanel.h"
#include "virevevo/panel/ModelTests.h"
#include "virevevo/panel/PanelDocument.h"

namespace {

// Arial at 14 points, whatever the view's scale.
constexpr int ButtonPointTenths = 140;

const QString ToSetCaption = QStringLiteral("To Set Mode");
const QString ToRunCaption = QStringLiteral("To Run Mode");
const QString RunWord = QStringLiteral("RUN");
const QString SetWord = QStringLiteral("SET");


} // namespace

CPanelDornix2::CPanelDornix2(const PanelContext &context)
    : CPanelDornixFaceplate(context, Traits)
{
}

CPanelDornix2::~CPanelDornix2() = default;

void CPanelDornix2::CreateModeButton()
{
    const CPanelDocument &doc = *GetActiveVirevevoDoc();
    IModeButtonView *view = ModeButtonView(*this);
    if (!m_pModeButton && view) {
        if (doc.IsEmbedded()) {
            RECT r = ModeButtonRect;
            ScaleRectForDisplay(&r);
            m_pModeButton = view->CreateModeButton(ToSetCaption, r, ButtonPointTenths);
            // Placed at once where the view shows it, with the caption of run mode, in which
            // every layout starts.
            m_nMode = RunSetMode::Run;
            PositionModeButton();
        } else {
            // Standalone there is no button: the view takes the plate's width.
            SIZE size{doc.m_PanelInfo.PanelWidth, doc.m_PanelInfo.PanelWidth};
            ScaleSizeForDisplay(&size);
            view->SetWidth(size.cx, true);
        }
    }
    // The cues are the database's again, which name the run mode.
    m_runCues.clear();
    m_nMode = RunSetMode::Run;
    RefreshModeDisplay();
}

void CPanelDornix2::PositionModeButton()
{
    IModeButtonView *view = ModeButtonView(*this);
    if (!m_pModeButton || !view)
        return;
    RECT r = ModeButtonRect;
    ScaleRectForDisplay(&r);
    // The old window goes before the new one is made: the view shows one button.
    m_pModeButton.reset();
    m_pModeButton = view->CreateModeButton(m_nMode == RunSetMode::Set ? ToRunCaption : ToSetCaption,
                                           view->PanelRectToDevice(r), ButtonPointTenths);
}

void CPanelDornix2::ToggleMode()
{
    const CPanelDocument &doc = *GetActiveVirevevoDoc();
    m_nMode = m_nMode == RunSetMode::Run ? RunSetMode::Set : RunSetMode::Run;
    if (m_pModeButton)
        m_pModeButton->SetCaption(m_nMode == RunSetMode::Set ? ToRunCaption : ToSetCaption);
    if (ModelTests::CuesNameTheMode(doc.m_PanelInfo))
        RewriteCues();
    RefreshModeDisplay();
    // A click, press then release, at the selected cap's centre, which keeps it selected;
    // with none selected, at the spare area's.
    if (IModeButtonView *view = ModeButtonView(*this)) {
        RECT r = Area(IsButtonIndex(doc.m_nSelectedArea) ? doc.m_nSelectedArea : 0)->Rect;
        ScaleRectForDisplay(&r);
        const POINT centre{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
        view->PressButtonAt(centre);
        view->ReleaseButtonAt(centre);
    }
}

void CPanelDornix2::RewriteCues()
{
    if (m_runCues.empty()) {
        m_runCues.emplace_back();
        for (const CAreaVirevevo &area : ButtonAreas())
            m_runCues.push_back(area.OutputCue);
    }
    for (const auto &[index, area] : ModelAreas(LastAreaIndex())) {
        if (std::size_t(index) >= m_runCues.size())
            break;
        QString cue = m_runCues[std::size_t(index)];
        if (m_nMode == RunSetMode::Set)
            cue.replace(RunWord, SetWord);
        area.OutputCue = cue;
    }
}

void CPanelDornix2::OnAreaSelected(int areaIndex)
{
    const CAreaVirevevo *area = IsButtonIndex(areaIndex) ? Area(areaIndex) : nullptr;
    if (area && area->IsHidden != 0)
        ModeDisplay::RunModeCommand(*this);
}

void CPanelDornix2::RefreshModeDisplay()
{
    SetPanelBitmapId();
    ApplyModeVisibility();
    ModeDisplay::RepaintWholeView(*this);
}
