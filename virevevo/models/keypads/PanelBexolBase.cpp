#include "virevevo/models/keypads/PanelBexolBase.h"

#include "virevevo/panel/PanelDocument.h"

namespace {

constexpr int CapCharsPerLine = 7;
constexpr int TextCharsPerLine = 8;
constexpr int WideTextArea = 36;
constexpr int WideTextCharsPerLine = 14;
constexpr float SpaceAllowanceFactor = 1.2f;

QString toQString(std::u16string_view s)
{
    return QString::fromUtf16(s.data(), static_cast<qsizetype>(s.size()));
}

} // namespace

namespace KeypadRow {

bool ReadOffsets(CPanelVirevevo &panel, const KeypadTraits &traits)
{
    if (traits.offsetPrefix.empty())
        return false;
    const QString prefix = toQString(traits.offsetPrefix);
    panel.ReadLaserOffsets(prefix + QStringLiteral("OFFSETX"), prefix + QStringLiteral("OFFSETY"), QString(),
                           QString());
    return true;
}

int DialogLines(const CPanelVirevevo &panel, const KeypadTraits &traits, const CAreaVirevevo &area)
{
    return traits.dialogLines ? *traits.dialogLines : panel.CPanelVirevevo::SetInputDlgLineCount(area);
}

} // namespace KeypadRow

CPanelBexolBase::CPanelBexolBase(const PanelContext &context, const KeypadTraits &traits)
    : CPanelVirevevo(context)
    , m_traits(traits)
{
    CreateModelAreas<CAreaVirevevo>(traits.lastIndex);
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

int CPanelBexolBase::SetInputDlgLineCount(const CAreaVirevevo &area) const
{
    return KeypadRow::DialogLines(*this, m_traits, area);
}

void CPanelBexolBase::LoadFixtureOffsets()
{
    if (!KeypadRow::ReadOffsets(*this, m_traits))
        CPanelVirevevo::LoadFixtureOffsets();
}

void CPanelBexolBase::SetPanelBitmapId()
{
    GetActiveVirevevoDoc()->m_PanelInfo.PanelImageResId = m_traits.screenPicture;
}

int CPanelBexolBase::GetPanelImageId() const
{
    return m_traits.printPicture != 0 ? m_traits.printPicture : CPanelVirevevo::GetPanelImageId();
}
