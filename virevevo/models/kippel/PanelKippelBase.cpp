#include "virevevo/models/kippel/PanelKippelBase.h"

#include "virevevo/panel/FixtureOffsets.h"
#include "virevevo/panel/FontSizeChooser.h"
#include "virevevo/panel/ModelTests.h"
#include "virevevo/panel/PanelDocument.h"

namespace {

// The Kippel keypads have no picture of their own: the family draws its faceplate.
constexpr int KippelPicture = 176;
constexpr float BlankFactorOfSmallest = 2.0f;
constexpr float BlankFactorOfOthers = 1.5f;

} // namespace

CPanelKippelBase::CPanelKippelBase(const PanelContext &context, const KippelTraits &traits)
    : CPanelVirevevo(context)
    , m_traits(traits)
{
    m_nDefaultTextHeight = traits.defaultTextHeight;
}

IFontSizeChooser *CPanelKippelBase::SetNumberComboRange(IFontSizeChooser *chooser)
{
    chooser->SetSizeRange(m_traits.smallestPoints, m_traits.largestPoints);
    return chooser;
}

float CPanelKippelBase::BlankFactor() const
{
    return ModelTests::IsSmallestKippel(Doc().m_PanelInfo) ? BlankFactorOfSmallest : BlankFactorOfOthers;
}

int CPanelKippelBase::GetSpaceAllowance(const CAreaVirevevo &area, PaintContext *dc) const
{
    return MeasuredSpaces(area, dc, BlankFactor());
}

int CPanelKippelBase::SetInputDlgLineCount(const CAreaVirevevo &area) const
{
    return m_traits.dialogLines ? *m_traits.dialogLines : CPanelVirevevo::SetInputDlgLineCount(area);
}

void CPanelKippelBase::LoadFixtureOffsets()
{
    if (m_traits.offsetPrefix.empty()) {
        CPanelVirevevo::LoadFixtureOffsets();
        return;
    }
    const std::u16string_view name = m_traits.offsetPrefix;
    const QString prefix = QString::fromUtf16(name.data(), static_cast<qsizetype>(name.size()));
    FixtureOffsets::ReadButtonOffsets(*this, prefix + QStringLiteral("OFFSETX"), prefix + QStringLiteral("OFFSETY"));
}

void CPanelKippelBase::SetPanelBitmapId()
{
    GetActiveVirevevoDoc()->m_PanelInfo.PanelImageResId = KippelPicture;
}
