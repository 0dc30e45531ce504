#include "virevevo/models/paper/PanelPrintableBase.h"

#include "virevevo/panel/PanelDocument.h"

namespace {

const QString PrintableKind = QStringLiteral("PRINTABLE");

} // namespace

CPanelPrintableBase::CPanelPrintableBase(const PanelContext &context, const PaperTraits &traits)
    : CPanelVirevevo(context)
    , m_traits(traits)
{
    CreateModelAreas<CAreaVirevevo>(traits.lastIndex);
    // A layout opened from a file reaches no other step of this panel that would say so.
    EnterPrintableMode();
}

CPanelPrintableBase::~CPanelPrintableBase()
{
    CPanelDocument *doc = GetActiveVirevevoDoc();
    if (doc && doc->CurrentPanel() == this)
        doc->m_strPanelKind.clear();
}

void CPanelPrintableBase::EnterPrintableMode()
{
    GetActiveVirevevoDoc()->m_strPanelKind = PrintableKind;
}

void CPanelPrintableBase::LoadFixtureOffsets()
{
    const QString prefix = TraitText(m_traits.offsetPrefix);
    ReadLaserOffsets(prefix + QStringLiteral("OFFSETX"), prefix + QStringLiteral("OFFSETY"), QString(), QString());
}

void CPanelPrintableBase::SetPanelBitmapId()
{
    if (m_traits.screenPicture != 0)
        GetActiveVirevevoDoc()->m_PanelInfo.PanelImageResId = m_traits.screenPicture;
    EnterPrintableMode();
}

int CPanelPrintableBase::GetPanelImageId() const
{
    return m_traits.printPicture != 0 ? m_traits.printPicture : CPanelVirevevo::GetPanelImageId();
}

CAreaVirevevo *CPanelPrintableBase::LabelArea(int index) const
{
    if (index < 0 || index >= static_cast<int>(m_ppLabelAreas.size()))
        return nullptr;
    return m_ppLabelAreas[static_cast<std::size_t>(index)].get();
}
