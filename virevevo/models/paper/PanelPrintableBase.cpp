/*
 * Creates a printable panel's areas and keeps the document's panel kind in step with the panel's
 * lifetime. Construction writes the kind, so the context needs its document by then; destruction
 * copes without one.
 */
#include "virevevo/models/paper/PanelPrintableBase.h"

#include "virevevo/panel/PanelDocument.h"

namespace {

const QString PrintableKind = QStringLiteral("PRINTABLE");

} // namespace

CPanelPrintableBase::CPanelPrintableBase(const PanelContext &context, const PaperTraits &traits)
    : CPanelVirevevo(context, traits.model)
    , m_traits(traits)
{
    CreateModelAreas<CAreaVirevevo>(traits.model.lastIndex);
    // A layout opened from a file reaches no other step of this panel that would say so.
    EnterPrintableMode();
}

CPanelPrintableBase::~CPanelPrintableBase()
{
    CPanelDocument *doc = Context().document;
    if (doc && doc->CurrentPanel() == this)
        doc->m_strPanelKind.clear();
}

void CPanelPrintableBase::EnterPrintableMode()
{
    MutableDoc().m_strPanelKind = PrintableKind;
}

CAreaVirevevo *CPanelPrintableBase::LabelArea(int index) const
{
    // The negative test must precede the cast to size_t; an empty list gives null for every index.
    if (index < 0 || index >= static_cast<int>(m_ppLabelAreas.size()))
        return nullptr;
    return m_ppLabelAreas[static_cast<std::size_t>(index)].get();
}
