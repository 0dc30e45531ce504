#pragma once

#include <QString>

// The query library's own SQL texts, by their historical ids 1 to 9. Parameters
// are named (:Name) and take the value the live recordset binds under that name.
namespace QueryTexts {
enum Id {
    EngravablePanels = 1,
    BezelFinishes = 2,
    Buttons = 3,
    ColorGroup = 4,
    Colors = 5,
    ProgrammableButtons = 6,
    VistrelAreas = 7,
    LayoutVersion = 8,
    OrbelAreas = 9,
};

QString text(Id id);
} // namespace QueryTexts
