#include "virevevo/models/keypads/PanelBexolBase.h"

#include "virevevo/models/keypads/KeypadBitmaps.h"
#include "virevevo/panel/PanelDocument.h"

namespace {

constexpr int CapCharsPerLine = 7;
constexpr int TextCharsPerLine = 8;
constexpr int WideTextArea = 36;
constexpr int WideTextCharsPerLine = 14;
constexpr float SpaceAllowanceFactor = 1.2f;

} // namespace

CPanelBexolBase::CPanelBexolBase(const PanelContext &context)
    : CPanelVirevevo(context)
{
}

int CPanelBexolBase::GetMaxCharsPerLine(int areaIndex) const
{
    const CAreaVirevevo *area = Area(areaIndex);
    if (area && area->IsButton)
        return CapCharsPerLine;
    return areaIndex == WideTextArea ? WideTextCharsPerLine : TextCharsPerLine;
}

int CPanelBexolBase::GetSpaceAllowance(const CAreaVirevevo &area, PaintContext *dc) const
{
    return MeasuredSpaces(area, dc, SpaceAllowanceFactor);
}

void CPanelBexolBase::SetPanelBitmapId()
{
    GetActiveVirevevoDoc()->m_PanelInfo.PanelImageResId = KeypadBitmaps::Bexol1;
}

void CPanelBexolBase::CreateKeypadAreas(int lastIndex)
{
    CreateAreas<CAreaVirevevo>(std::max(Doc().m_PanelInfo.NumButtons, lastIndex));
}

void ReadKeypadOffsets(CPanelVirevevo &panel, const QString &prefix)
{
    panel.ReadLaserOffsets(prefix + QStringLiteral("OFFSETX"), prefix + QStringLiteral("OFFSETY"), QString(),
                           QString());
}
