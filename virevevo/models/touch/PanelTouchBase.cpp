/*
 * Answers the touch panels' questions about areas, text limits, print picture and text colour from
 * the model's row of traits. The constructor creates the area records the row asks for; several
 * later calls fall back to CPanelVirevevo where the row sets nothing. The row is held by reference
 * and must outlive the panel. At the end, CPanelLorvex6 shows or hides its range of blanked areas,
 * by finish or by saved flags.
 */
#include "virevevo/models/touch/TouchPanels.h"

#include "virevevo/panel/text/FontSizeChooser.h"
#include "virevevo/panel/PanelDocument.h"

CPanelTouchBase::CPanelTouchBase(const PanelContext &context, const TouchTraits &traits)
    : CPanelVirevevo(context, traits.model)
    , m_traits(traits)
{
    SetDefaultTextHeight(traits.defaultTextHeight);
    // There is no default: a new area kind without a case here would leave the panel without
    // areas.
    switch (traits.areaKind) {
    case AreaKind::Merin3:
        CreateModelAreas<CAreaMerin3>(traits.model.lastIndex);
        break;
    case AreaKind::Voskar1:
        CreateModelAreas<CAreaVoskar1>(traits.model.lastIndex);
        break;
    case AreaKind::Plain:
        if (traits.model.lastIndex > 0) {
            CreateModelAreas<CAreaVirevevo>(traits.model.lastIndex);
        } else {
            // A layout opened from a file may not name its button count in the panel
            // information; the saved layout's count stands in.
            const int numButtons = Doc().m_PanelInfo.NumButtons;
            CreateAreas<CAreaVirevevo>(numButtons != 0 ? numButtons : Doc().LoadedButtonCount());
        }
        break;
    }
}

int CPanelTouchBase::GetMaxCharsPerLine(int areaIndex) const
{
    const CAreaVirevevo *area = Area(areaIndex);
    // Comes before the wide range, so a button inside that range still gets the cap's limit. A
    // limit of 0 switches the rule off.
    if (m_traits.capChars > 0 && area && area->IsButton)
        return m_traits.capChars;
    if (m_traits.wideFirst > 0 && areaIndex >= m_traits.wideFirst && areaIndex <= TouchText::WideLastIndex)
        return TouchText::WideChars;
    return m_traits.textChars;
}

int CPanelTouchBase::GetMaxTextHeight(int areaIndex) const
{
    // The same range as in GetMaxCharsPerLine; change both together, or the wide areas get a
    // height and a length that do not match.
    if (m_traits.wideFirst > 0 && areaIndex >= m_traits.wideFirst && areaIndex <= TouchText::WideLastIndex)
        return TouchText::WideHeight;
    return CPanelVirevevo::GetMaxTextHeight(areaIndex);
}

int CPanelTouchBase::GetSpaceAllowance(const CAreaVirevevo &area, PaintContext *dc) const
{
    if (m_traits.spaceBlanks > 0)
        return MeasuredSpaces(area, dc, m_traits.spaceBlanks);
    return CPanelVirevevo::GetSpaceAllowance(area, dc);
}

IFontSizeChooser *CPanelTouchBase::SetNumberComboRange(IFontSizeChooser *chooser)
{
    if (!m_traits.fontSizes)
        return CPanelVirevevo::SetNumberComboRange(chooser);
    chooser->SetSizeRange(m_traits.fontSizes->first, m_traits.fontSizes->second);
    return chooser;
}

int CPanelTouchBase::GetPanelImageId() const
{
    const PictureRule *rule = MatchingPicture(m_traits.printFinishPictures, Doc().m_PanelInfo);
    return rule ? rule->picture : m_traits.model.printPicture;
}

QColor CPanelTouchBase::GetTextColor(bool printing) const
{
    if (printing && m_traits.blackPrintText)
        return Qt::black;
    return CPanelVirevevo::GetTextColor(printing);
}

bool CPanelTouchBase::InLaserMode() const
{
    const int mode = Doc().m_nMode;
    // LaserRasters alone does not count here, unlike in the Plus panel's frames.
    return mode == EngravingMode::LaserVectors || mode == EngravingMode::LaserBoth;
}

// The last ten areas of some models serve only the laser modes.
int CPanelTouchBase::LastReachableAreaIndex() const
{
    constexpr int LaserOnlyAreas = 10;
    // With a last index of 30, areas up to 20 remain outside the laser modes; with 8 the result is
    // held at 0 rather than -2.
    if (m_traits.lastTenInLaserModesOnly && !InLaserMode())
        return std::max(LastAreaIndex() - LaserOnlyAreas, 0);
    return LastAreaIndex();
}

void CPanelLorvex6::OnFinishApplied()
{
    // The last area stands for the whole range: once it exists, the loop relies on those before it
    // existing too. Other finishes leave the visibility as it was.
    if (!Doc().m_PanelInfo.BezelFinishName.contains(QStringLiteral("Only BL")) || !Area(LastBlankedArea))
        return;
    for (int i = FirstBlankedArea; i <= LastBlankedArea; ++i)
        Area(i)->IsVisible = 0;
}

void CPanelLorvex6::LoadInLayoutFlags(const std::vector<SSavedInLayoutFlag> &flags)
{
    for (const SSavedInLayoutFlag &flag : flags) {
        const int n = flag.PanelButtonNumber;
        // Flags outside the blanked range are ignored. Inside it they overwrite what
        // OnFinishApplied set, so the later of the two calls decides.
        if (n >= FirstBlankedArea && n <= LastBlankedArea && Area(n))
            Area(n)->IsVisible = flag.IsVisible ? 1 : 0;
    }
}
