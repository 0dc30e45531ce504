#include "virevevo/panel/SnapshotState.h"

namespace SnapshotState {

namespace {

// The document whose snapshot is being taken; captures run on the user-interface
// thread, one at a time.
const CPanelDocument *capturing = nullptr;

} // namespace

bool InProgress(const CPanelDocument &doc)
{
    return capturing == &doc;
}

Scope::Scope(const CPanelDocument *doc)
    : m_previous(capturing)
{
    capturing = doc;
}

Scope::~Scope()
{
    capturing = m_previous;
}

} // namespace SnapshotState
