/*
 * Checks the colour dialog behind the "More..." box and the custom colours it keeps in the
 * registry. The tests reach the dialog by keys through the popup, and queued scripts read or
 * change it. QColorDialog's custom colours are static and shared by the whole process, so what a
 * dialog starts with is read inside its script, after the popup has loaded them.
 */
#include "ColourPickerFixture.h"

#include "platform/Registry.h"

#include <QColorDialog>

namespace {

const QString kSettings = QStringLiteral("SOFTWARE\\Talvorin Electronics Inc.\\Kelvo-e Settings");

// Down enters the grid, Up steps back from the first row to the box, and Enter opens its dialog.
std::function<void(CColourPopup &)> openMore()
{
    return [](CColourPopup &popup) { press(popup, {Qt::Key_Down, Qt::Key_Up, Qt::Key_Return}); };
}

std::optional<QByteArray> storedCustomColours()
{
    const auto value = RegistryKey::open(RegistryHive::LocalMachine, kSettings).value(QStringLiteral("CustomColors"));
    return value ? std::optional(value->toByteArray()) : std::nullopt;
}

TEST_F(ColourPickerTest, CustomColoursSurviveInTheRegistry)
{
    colour = RGB(10, 20, 30);
    QColor startedWith;
    QColor customBefore;
    dialogs.scripts.push_back(Accepting<QColorDialog>([&](QColorDialog &dialog) {
        startedWith = dialog.currentColor();
        customBefore = QColorDialog::customColor(5);
        QColorDialog::setCustomColor(5, QColor(11, 22, 33));
        dialog.setCurrentColor(QColor(200, 100, 50));
    }));
    EXPECT_EQ(pick(3, 0, openMore()), 0);
    EXPECT_EQ(colour, RGB(200, 100, 50));
    EXPECT_EQ(startedWith, QColor(10, 20, 30));
    // Nothing stored yet: the popup's own colours are black.
    EXPECT_EQ(customBefore, QColor(0, 0, 0));

    const auto stored = storedCustomColours();
    ASSERT_TRUE(stored);
    ASSERT_EQ(stored->size(), 64);
    // Each colour takes four bytes, red, green, blue and a zero, so number 5 starts at byte 20:
    // 11, 22, 33 are 0B, 16, 21.
    EXPECT_EQ(stored->mid(5 * 4, 4), QByteArray("\x0B\x16\x21\x00", 4));

    // The next popup starts its dialog with them.
    QColorDialog::setCustomColor(5, Qt::white);
    dialogs.scripts.push_back([&](QDialog &) {
        customBefore = QColorDialog::customColor(5);
        return static_cast<int>(QDialog::Rejected);
    });
    EXPECT_EQ(pick(5, 0, openMore()), 1);
    EXPECT_EQ(customBefore, QColor(11, 22, 33));
}

TEST_F(ColourPickerTest, APseudoColourIsRefusedAndTheColourKept)
{
    colour = RGB(10, 20, 30);
    dialogs.scripts.push_back(Accepting<QColorDialog>([](QColorDialog &dialog) {
        QColorDialog::setCustomColor(0, QColor(9, 9, 9));
        dialog.setCurrentColor(QColor(1, 1, 3));
    }));
    EXPECT_EQ(pick(3, 0, openMore()), 0);
    EXPECT_EQ(colour, RGB(10, 20, 30));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, QStringLiteral("Invalid Color Selection\nColor not changed."));
    EXPECT_EQ(messages.shown[0].caption, QStringLiteral("INVALID ENTRY"));
    EXPECT_EQ(messages.shown[0].icon, MessageIcon::Warning);
    // The refusal also drops the custom colour set in the script.
    EXPECT_FALSE(storedCustomColours());
}

TEST_F(ColourPickerTest, AStoredValueOfAnotherSizeIsIgnored)
{
    // Ten bytes instead of 64: none of them may reach the dialog, which starts with black.
    RegistryKey::create(RegistryHive::LocalMachine, kSettings).setValue(QStringLiteral("CustomColors"), QByteArray(10, '\x7F'));
    QColor customBefore;
    dialogs.scripts.push_back([&](QDialog &) {
        customBefore = QColorDialog::customColor(0);
        return static_cast<int>(QDialog::Rejected);
    });
    EXPECT_EQ(pick(10, 0, openMore()), 1);
    EXPECT_EQ(customBefore, QColor(0, 0, 0));
}

} // namespace
