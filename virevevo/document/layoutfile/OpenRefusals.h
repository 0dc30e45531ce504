#pragma once

#include "virevevo/document/layoutfile/LayoutFileResult.h"

// The reasons an open gives for a layout that both formats' readers of the panel
// information refuse alike; the box's headline names the file.
namespace OpenRefusals {

inline LayoutFileResult TooManyAreas(int count, int most)
{
    return LayoutFileResult::Failed(
        QStringLiteral("The file gives the panel %1 areas; a layout holds at most %2.").arg(count).arg(most));
}

} // namespace OpenRefusals
