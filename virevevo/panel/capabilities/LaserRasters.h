#pragma once

#include "virevevo/panel/ModelTests.h"
#include "virevevo/panel/capabilities/PanelCapability.h"

class PaintContext;

// The texts a panel sends to the laser engraver as a raster print: the paper panels'
// engraved label, the real-size panels' and the VOSKAR-1 bezels' texts, the drawn wall-box
// faceplates' texts and the coloured-cap keypad's texts with their division lines. Reached
// through `As` (PanelCapability.h); the File menu's laser popup and the print controller
// ask it, and a raster job for a panel without it is refused with the reason, so that no
// blank page reaches the engraver.
class ILaserRasters
{
public:
    virtual ~ILaserRasters() = default;

    // Whether the layout's finish is one this panel's rasters are engraved on (an engraved
    // label, a black inlay, any): the laser popup is offered only then, or on one of the
    // laser-engraved finishes.
    virtual bool EngravesOnFinish() const = 0;
    // The job's first step: false when the panel refuses its rasters as it stands, the user
    // having been told why, so that nothing reaches the engraver's queue.
    virtual bool AcceptsLaserRasters() = 0;
    virtual void PrintLaserRasters(PaintContext &dc) = 0;
};

template <>
inline constexpr ModelTest OfferedWhen<ILaserRasters> = &ModelTests::SendsLaserRasters;
