/*
 * Pins the translation from Qt's keys, modifiers and mouse buttons to the Windows virtual key
 * codes and flag masks that the view reports to its host. The functions keep no state, so each
 * check stands alone.
 */
#include "virevevo/shell/view/VirtualKeys.h"

#include <gtest/gtest.h>

TEST(VirtualKeys, QtKeysMapToTheVirtualKeyCodes)
{
    // The keypad modifier separates keys Qt gives the same code: 0 is 0x30 on the main row and
    // 0x60 on the keypad. A shifted character maps back to its digit key, so '!' gives 0x31. Keys
    // without a counterpart give 0.
    struct
    {
        int qtKey;
        Qt::KeyboardModifiers modifiers;
        int vk;
    } const cases[] = {
        {Qt::Key_A, {}, 0x41},
        {Qt::Key_Z, Qt::ShiftModifier, 0x5A},
        {Qt::Key_0, {}, 0x30},
        {Qt::Key_0, Qt::KeypadModifier, 0x60},
        {Qt::Key_9, Qt::KeypadModifier, 0x69},
        {Qt::Key_Plus, Qt::KeypadModifier, 0x6B},
        {Qt::Key_Plus, {}, 0xBB},
        {Qt::Key_Exclam, Qt::ShiftModifier, 0x31},
        {Qt::Key_ParenRight, Qt::ShiftModifier, 0x30},
        {Qt::Key_F1, {}, 0x70},
        {Qt::Key_F12, {}, 0x7B},
        {Qt::Key_Tab, {}, 0x09},
        {Qt::Key_Backtab, Qt::ShiftModifier, 0x09},
        {Qt::Key_Return, {}, 0x0D},
        {Qt::Key_Enter, Qt::KeypadModifier, 0x0D},
        {Qt::Key_Escape, {}, 0x1B},
        {Qt::Key_Delete, {}, 0x2E},
        {Qt::Key_Insert, {}, 0x2D},
        {Qt::Key_Left, {}, 0x25},
        {Qt::Key_Down, {}, 0x28},
        {Qt::Key_Shift, Qt::ShiftModifier, 0x10},
        {Qt::Key_Control, {}, 0x11},
        {Qt::Key_Alt, {}, 0x12},
        {Qt::Key_Apostrophe, {}, 0xDE},
        {Qt::Key_unknown, {}, 0},
        {Qt::Key_Eacute, {}, 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(VirtualKeys::FromQtKey(c.qtKey, c.modifiers), c.vk) << std::hex << c.qtKey;
}

TEST(VirtualKeys, ModifierMaskAndMouseFlags)
{
    EXPECT_EQ(VirtualKeys::ModifierMask({}), 0);
    EXPECT_EQ(VirtualKeys::ModifierMask(Qt::ShiftModifier), 1);
    EXPECT_EQ(VirtualKeys::ModifierMask(Qt::ControlModifier), 2);
    EXPECT_EQ(VirtualKeys::ModifierMask(Qt::AltModifier), 4);
    // Shift 1 and Alt 4 make 5; Meta adds nothing.
    EXPECT_EQ(VirtualKeys::ModifierMask(Qt::ShiftModifier | Qt::AltModifier | Qt::MetaModifier), 5);
    EXPECT_EQ(VirtualKeys::ModifierMask(Qt::KeypadModifier), 0);

    EXPECT_EQ(VirtualKeys::MouseKeyFlags(Qt::LeftButton, {}), 0x01u);
    // Right 0x02, Shift 0x04 and middle 0x10 add up to 0x16.
    EXPECT_EQ(VirtualKeys::MouseKeyFlags(Qt::RightButton | Qt::MiddleButton, Qt::ShiftModifier), 0x16u);
    EXPECT_EQ(VirtualKeys::MouseKeyFlags({}, Qt::ControlModifier), 0x08u);
}
