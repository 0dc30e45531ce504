/*
 * Sets up a Kippel panel from its table row and answers the text limits that depend on the model.
 */
#include "virevevo/models/kippel/PanelKippelBase.h"

#include "virevevo/panel/text/FontSizeChooser.h"
#include "virevevo/panel/ModelTests.h"
#include "virevevo/panel/PanelDocument.h"

namespace {

constexpr float BlankFactorOfSmallest = 2.0f;
constexpr float BlankFactorOfOthers = 1.5f;

} // namespace

// The row is kept by reference and must outlive the panel, as the constants of KippelTable do.
CPanelKippelBase::CPanelKippelBase(const PanelContext &context, const KippelTraits &traits)
    : CPanelVirevevo(context, traits.model)
    , m_traits(traits)
{
    SetDefaultTextHeight(traits.defaultTextHeight);
}

IFontSizeChooser *CPanelKippelBase::SetNumberComboRange(IFontSizeChooser *chooser)
{
    chooser->SetSizeRange(m_traits.smallestPoints, m_traits.largestPoints);
    return chooser;
}

// The smallest models are told by the document's panel info, not by the row.
float CPanelKippelBase::BlankFactor() const
{
    return ModelTests::IsSmallestKippel(Doc().m_PanelInfo) ? BlankFactorOfSmallest : BlankFactorOfOthers;
}

int CPanelKippelBase::GetSpaceAllowance(const CAreaVirevevo &area, PaintContext *dc) const
{
    return MeasuredSpaces(area, dc, BlankFactor());
}

