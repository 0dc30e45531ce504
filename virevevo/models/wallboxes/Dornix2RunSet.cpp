#include "virevevo/models/wallboxes/DornixFaceplate.h"

#include "virevevo/panel/ModelTests.h"
#include "virevevo/panel/PanelDocument.h"

namespace {

// Arial at 14 points, whatever the view's scale; embedded only.
constexpr SModeButtonLook RunSetButtonLook{
    .createdTenths = 140, .placedTenths = 140, .scalesPlacedText = false, .standalone = false};

const QString ToSetCaption = QStringLiteral("To Set Mode");
const QString ToRunCaption = QStringLiteral("To Run Mode");
const QString RunWord = QStringLiteral("RUN");
const QString SetWord = QStringLiteral("SET");

QString runSetCaption(int mode)
{
    return mode == RunSetMode::Set ? ToRunCaption : ToSetCaption;
}

} // namespace

CPanelDornix2::CPanelDornix2(const PanelContext &context)
    : CPanelDornixFaceplate(context, Traits)
    , m_modeButton(*this, RunSetButtonLook)
{
}

void CPanelDornix2::CreateModeButton()
{
    // Placed at once where the view shows it, with the caption of run mode, in which
    // every layout starts.
    m_nMode = RunSetMode::Run;
    if (m_modeButton.Create(ToSetCaption, ModeButtonRect))
        PositionModeButton();
    // The cues are the database's again, which name the run mode.
    m_runCues.clear();
    RefreshModeDisplay();
}

void CPanelDornix2::PositionModeButton()
{
    m_modeButton.Position(runSetCaption(m_nMode), ModeButtonRect);
}

void CPanelDornix2::ToggleMode()
{
    const CPanelDocument &doc = Doc();
    m_nMode = m_nMode == RunSetMode::Run ? RunSetMode::Set : RunSetMode::Run;
    m_modeButton.SetCaption(runSetCaption(m_nMode));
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
    ModeDisplay::Refresh(*this, *this);
}
