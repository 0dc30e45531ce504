#pragma once

#include "platform/painting/TextBlock.h"

// The text-drawing flags the layouts were designed with. The alignment codes of an area
// are these values: horizontal 0 left, 1 centre, 2 right; vertical 0 top, 4 centre,
// 8 bottom.
namespace DrawTextFlags {

enum : unsigned {
    Left = 0x000,
    Center = 0x001,
    Right = 0x002,
    Top = 0x000,
    VCenter = 0x004,
    Bottom = 0x008,
    SingleLine = 0x020,
    NoClip = 0x100,
    NoPrefix = 0x800,
};

// The same text set by TextBlock. Text is never clipped, wrapped or read for mnemonic
// prefixes here, so those flags need no translation; the vertical alignment, as with the
// platform's own drawing, holds for single lines only.
inline QTextOption ToTextOption(unsigned flags)
{
    Qt::Alignment alignment = (flags & Right) ? Qt::AlignRight : (flags & Center) ? Qt::AlignHCenter : Qt::AlignLeft;
    if (flags & SingleLine)
        alignment |= (flags & Bottom) ? Qt::AlignBottom : (flags & VCenter) ? Qt::AlignVCenter : Qt::AlignTop;
    return TextBlockOption(alignment);
}

} // namespace DrawTextFlags
