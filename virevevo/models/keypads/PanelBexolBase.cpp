/*
 * Creates the model's plain area records and answers the text limits, partly from the traits row,
 * which is held by reference and so must outlive the panel.
 */
#include "virevevo/models/keypads/PanelBexolBase.h"

#include "virevevo/panel/PanelDocument.h"

namespace {

constexpr int CapCharsPerLine = 7;
constexpr int TextCharsPerLine = 8;
constexpr int WideTextArea = 36;
constexpr int WideTextCharsPerLine = 14;

} // namespace

CPanelBexolBase::CPanelBexolBase(const PanelContext &context, const KeypadTraits &traits)
    : CPanelVirevevo(context, traits.model)
    , m_traits(traits)
{
    CreateModelAreas<CAreaVirevevo>(traits.model.lastIndex);
}

int CPanelBexolBase::GetMaxCharsPerLine(int areaIndex) const
{
    const CAreaVirevevo *area = Area(areaIndex);
    // An index without an area falls through to the text limits, 14 for area 36 and 8 otherwise.
    if (area && area->IsButton)
        return CapCharsPerLine;
    return areaIndex == WideTextArea ? WideTextCharsPerLine : TextCharsPerLine;
}

int CPanelBexolBase::GetSpaceAllowance(const CAreaVirevevo &area, PaintContext *dc) const
{
    return MeasuredSpaces(area, dc, m_traits.spaceAllowanceBlanks);
}
