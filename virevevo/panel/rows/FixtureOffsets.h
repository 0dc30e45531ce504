#pragma once

#include <QString>

class CPanelVirevevo;

namespace FixtureOffsets {

// The buttons' fixture offsets alone, each value read as ReadLaserOffsets reads it; a
// value that is missing leaves its offset, and so does a missing key.
void ReadButtonOffsets(CPanelVirevevo &panel, const QString &buttonX, const QString &buttonY);

} // namespace FixtureOffsets
