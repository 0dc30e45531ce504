#pragma once

// The numbers the document, the automation interface and the layout files use for
// modes and for the few panel types the code branches on. They are stored and sent as
// plain ints, so the enumerators are unscoped and convert freely.

// The document's engraving mode (`m_nMode`), set by the automation interface.
namespace EngravingMode {
enum : int {
    Plain = 11,
    LaserRasters = 12,
    LaserVectors = 13,
    LaserBoth = 14,
};
} // namespace EngravingMode

// The view's print mode; the laser modes share the engraving modes' numbers.
namespace PrintMode {
enum : int {
    Plain = 2,
    LaserRasters = EngravingMode::LaserRasters,
    LaserVectors = EngravingMode::LaserVectors,
    LaserBoth = EngravingMode::LaserBoth,
};
} // namespace PrintMode

