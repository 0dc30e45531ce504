/*
 * Reads the document's model row afresh on each call; the null check must come first.
 */
#include "virevevo/panel/capabilities/PanelCapability.h"

#include "virevevo/panel/PanelDocument.h"
#include "virevevo/panel/PanelVirevevo.h"

bool ModelPasses(const CPanelVirevevo &panel, ModelTest test)
{
    const CPanelDocument *doc = panel.Context().document;
    return doc && test(doc->m_PanelInfo);
}
