#pragma once

class CVirevevoDoc;

// When the File menu offers its laser engraver and macro popups; read at the moment the
// menu opens, from the document's current panel.
namespace OutputMenuRules {

// "Export to Laser": a panel that sends rasters (LaserRasters.h), on a finish its rasters
// are engraved on or one of the laser-engraved finishes.
bool CanExportToLaser(const CVirevevoDoc &doc);
// "Export to Macro": every panel but the coloured-cap keypad.
bool CanExportToMacro(const CVirevevoDoc &doc);

} // namespace OutputMenuRules
