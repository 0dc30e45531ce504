#pragma once

#include "platform/painting/ColorRef.h"

#include <array>
#include <optional>

class QWidget;

// The sixteen custom colours of the platform's colour dialog, kept between runs in the
// registry value "CustomColors" (64 bytes, 0x00BBGGRR each, little-endian).
using CustomColourSet = std::array<COLORREF, 16>;

// Leave the set as it is when nothing valid is stored.
void LoadCustomColours(CustomColourSet &colours);
void SaveCustomColours(const CustomColourSet &colours);

// Runs the platform's colour dialog with the stored custom colours, starting from
// `start`. Cancel answers nothing. A reserved pseudo-colour is refused with a message
// and answers `initial`; any other choice is answered and the custom colours are saved.
std::optional<COLORREF> ChooseCustomColour(QWidget *owner, COLORREF start, COLORREF initial,
                                           CustomColourSet &colours);
