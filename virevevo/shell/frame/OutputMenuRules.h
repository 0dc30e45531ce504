#pragma once

class CVirevevoDoc;

// When the File menu offers its laser engraver and macro popups; read at the moment the
// menu opens, from the document's current panel.
namespace OutputMenuRules {

// "Export to Laser": the laser models, the engraved-label finishes, a black inlay on a
// wall box, and the two laser bezel finishes.
bool CanExportToLaser(const CVirevevoDoc &doc);
// "Export to Macro": every panel but the coloured-cap keypad.
bool CanExportToMacro(const CVirevevoDoc &doc);

} // namespace OutputMenuRules
