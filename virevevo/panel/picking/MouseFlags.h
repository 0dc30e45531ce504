#pragma once

// The key flags of a mouse message, as the view hands them to the panel with a click.
namespace MouseFlags {

enum : unsigned {
    MkLButton = 0x0001,
    MkRButton = 0x0002,
    MkShift = 0x0004,
    MkControl = 0x0008,
    MkMButton = 0x0010,
};

} // namespace MouseFlags
