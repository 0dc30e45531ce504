/*
 * Answers four display queries from m_pViewOptions while one is attached and from the
 * CPanelDocument base class otherwise, so the document gives an answer without a shell's options
 * too.
 */
#include "virevevo/document/VirevevoDoc.h"

#include "virevevo/document/ShellViewOptions.h"

bool CVirevevoDoc::GetShowLines() const
{
    return m_pViewOptions ? m_pViewOptions->ShowLines() : CPanelDocument::GetShowLines();
}

bool CVirevevoDoc::GetShowAreas() const
{
    return m_pViewOptions ? m_pViewOptions->ShowAreas() : CPanelDocument::GetShowAreas();
}

bool CVirevevoDoc::GetShowText() const
{
    return m_pViewOptions ? m_pViewOptions->ShowText() : CPanelDocument::GetShowText();
}

bool CVirevevoDoc::GetShowPanel() const
{
    return m_pViewOptions ? m_pViewOptions->ShowPanel() : CPanelDocument::GetShowPanel();
}
