/*
 * Keeps one set of probes for the whole process, which a Scope swaps for its own and puts back, so
 * nested scopes must end in reverse order.
 */
#include "platform/files/FileProbes.h"

#include <utility>

namespace {

FileProbes &probes()
{
    static FileProbes set;
    return set;
}

} // namespace

const FileProbes &FileProbes::Current()
{
    return probes();
}

FileProbes::Scope::Scope(FileProbes set)
    : m_before(std::exchange(probes(), std::move(set)))
{
}

FileProbes::Scope::~Scope()
{
    probes() = std::move(m_before);
}
