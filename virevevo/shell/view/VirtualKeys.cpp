/*
 * Turns Qt keys, buttons and modifiers into Windows codes without keeping any state. FromQtKey
 * goes from the most specific rule to the most general: keypad codes, letters and digits, function
 * keys, then the table of named keys. The order matters because one Qt key can stand in both
 * tables, and the first hit wins.
 */
#include "virevevo/shell/view/VirtualKeys.h"

#include <cstddef>
#include <utility>

namespace VirtualKeys {

namespace {

// Keys whose code is not their Latin-1 letter or digit.
constexpr std::pair<int, int> kNamedKeys[] = {
    {Qt::Key_Backspace, Back},
    {Qt::Key_Tab, Tab},
    {Qt::Key_Backtab, Tab},
    {Qt::Key_Clear, 0x0C},
    {Qt::Key_Return, Return},
    {Qt::Key_Enter, Return},
    {Qt::Key_Shift, Shift},
    {Qt::Key_Control, Control},
    {Qt::Key_Alt, Menu},
    {Qt::Key_Pause, 0x13},
    {Qt::Key_CapsLock, 0x14},
    {Qt::Key_Escape, Escape},
    {Qt::Key_Space, Space},
    {Qt::Key_PageUp, 0x21},
    {Qt::Key_PageDown, 0x22},
    {Qt::Key_End, 0x23},
    {Qt::Key_Home, 0x24},
    {Qt::Key_Left, 0x25},
    {Qt::Key_Up, 0x26},
    {Qt::Key_Right, 0x27},
    {Qt::Key_Down, 0x28},
    {Qt::Key_Print, 0x2C},
    {Qt::Key_Insert, 0x2D},
    {Qt::Key_Delete, Delete},
    {Qt::Key_Help, 0x2F},
    {Qt::Key_Meta, 0x5B},
    {Qt::Key_Menu, 0x5D},
    {Qt::Key_NumLock, 0x90},
    {Qt::Key_ScrollLock, 0x91},
    // The punctuation keys of a US keyboard, plain and shifted.
    {Qt::Key_Semicolon, 0xBA},
    {Qt::Key_Colon, 0xBA},
    {Qt::Key_Equal, 0xBB},
    {Qt::Key_Plus, 0xBB},
    {Qt::Key_Comma, 0xBC},
    {Qt::Key_Less, 0xBC},
    {Qt::Key_Minus, 0xBD},
    {Qt::Key_Underscore, 0xBD},
    {Qt::Key_Period, 0xBE},
    {Qt::Key_Greater, 0xBE},
    {Qt::Key_Slash, 0xBF},
    {Qt::Key_Question, 0xBF},
    {Qt::Key_QuoteLeft, 0xC0},
    {Qt::Key_AsciiTilde, 0xC0},
    {Qt::Key_BracketLeft, 0xDB},
    {Qt::Key_BraceLeft, 0xDB},
    {Qt::Key_Backslash, 0xDC},
    {Qt::Key_Bar, 0xDC},
    {Qt::Key_BracketRight, 0xDD},
    {Qt::Key_BraceRight, 0xDD},
    {Qt::Key_Apostrophe, 0xDE},
    {Qt::Key_QuoteDbl, 0xDE},
    // The shifted digits.
    {Qt::Key_Exclam, '1'},
    {Qt::Key_At, '2'},
    {Qt::Key_NumberSign, '3'},
    {Qt::Key_Dollar, '4'},
    {Qt::Key_Percent, '5'},
    {Qt::Key_AsciiCircum, '6'},
    {Qt::Key_Ampersand, '7'},
    {Qt::Key_Asterisk, '8'},
    {Qt::Key_ParenLeft, '9'},
    {Qt::Key_ParenRight, '0'},
};

// The keypad's own codes: digits from VK_NUMPAD0 on, then its operators.
constexpr std::pair<int, int> kKeypadOperators[] = {
    {Qt::Key_Asterisk, 0x6A},
    {Qt::Key_Plus, 0x6B},
    {Qt::Key_Minus, 0x6D},
    {Qt::Key_Period, 0x6E},
    {Qt::Key_Comma, 0x6E},
    {Qt::Key_Slash, 0x6F},
};

// Scans in order and returns the first match. 0 means not found, so no row may use 0 as its code.
template <std::size_t N>
int lookUp(const std::pair<int, int> (&table)[N], int key)
{
    for (const auto &[qt, vk] : table) {
        if (qt == key)
            return vk;
    }
    return 0;
}

} // namespace

int FromQtKey(int qtKey, Qt::KeyboardModifiers modifiers)
{
    // The 5 gives 0x65 on the keypad and 0x35 on the main row; the asterisk gives 0x6A here but
    // '8' below. Keypad keys without a row of their own, such as Enter, fall through to the
    // general rules.
    if (modifiers.testFlag(Qt::KeypadModifier)) {
        if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
            return 0x60 + (qtKey - Qt::Key_0);
        if (const int vk = lookUp(kKeypadOperators, qtKey))
            return vk;
    }
    // Qt numbers these keys by their ASCII capitals and digits, which are also the Windows codes,
    // so they pass unchanged.
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9))
        return qtKey;
    // Both sides number the function keys in one unbroken run, so the offset carries over: F12 is
    // 0x70 + 11 = 0x7B.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24)
        return F1 + (qtKey - Qt::Key_F1);
    return lookUp(kNamedKeys, qtKey);
}

int ModifierMask(Qt::KeyboardModifiers modifiers)
{
    // Each modifier has its own bit, so Shift with Alt gives 5.
    return (modifiers.testFlag(Qt::ShiftModifier) ? 1 : 0) | (modifiers.testFlag(Qt::ControlModifier) ? 2 : 0)
           | (modifiers.testFlag(Qt::AltModifier) ? 4 : 0);
}

unsigned MouseKeyFlags(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers)
{
    // Buttons and modifiers combine freely in one value. Alt and the extra mouse buttons add
    // nothing.
    unsigned flags = 0;
    if (buttons.testFlag(Qt::LeftButton))
        flags |= MkLButton;
    if (buttons.testFlag(Qt::RightButton))
        flags |= MkRButton;
    if (buttons.testFlag(Qt::MiddleButton))
        flags |= MkMButton;
    if (modifiers.testFlag(Qt::ShiftModifier))
        flags |= MkShift;
    if (modifiers.testFlag(Qt::ControlModifier))
        flags |= MkControl;
    return flags;
}

} // namespace VirtualKeys
