#pragma once

#include "virevevo/panel/picking/MouseFlags.h"

#include <Qt>

// The key and mouse codes the panels and the embedding hosts speak: the Windows
// virtual-key values, the mouse message's key flags and the modifier mask of the key
// events, made from Qt's keys, buttons and modifiers.
namespace VirtualKeys {

enum : int {
    Back = 0x08,
    Tab = 0x09,
    Return = 0x0D,
    Shift = 0x10,
    Control = 0x11,
    Menu = 0x12,
    Escape = 0x1B,
    Space = 0x20,
    Delete = 0x2E,
    F1 = 0x70,
};

// The mouse message's key flags, the panels' own.
using namespace MouseFlags;

// The virtual-key code of a Qt key; a key on the keypad (KeypadModifier) gets its
// keypad code. Shifted symbols give the code of their key on a US keyboard. 0 for a key
// without a code.
int FromQtKey(int qtKey, Qt::KeyboardModifiers modifiers);

// Shift 1, Ctrl 2, Alt 4, added together.
int ModifierMask(Qt::KeyboardModifiers modifiers);

unsigned MouseKeyFlags(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers);

} // namespace VirtualKeys
