/*
 * Runs Qt's colour dialog around sixteen custom colours that are read from the registry first and
 * written back once a usable colour has been accepted. Qt holds the dialog's custom colours
 * globally, so they are copied in before it runs and out after it.
 */
#include "CustomColours.h"

#include "ColourTable.h"
#include "Services.h"

#include "platform/MessageService.h"
#include "platform/Registry.h"

#include <QColorDialog>
#include <QtEndian>

namespace {

const QString kSettingsKey = QStringLiteral("SOFTWARE\\Talvorin Electronics Inc.\\Kelvo-e Settings");
const QString kValueName = QStringLiteral("CustomColors");
constexpr int kBytes = 16 * 4;

} // namespace

void LoadCustomColours(CustomColourSet &colours)
{
    const RegistryKey key = RegistryKey::create(RegistryHive::LocalMachine, kSettingsKey);
    const auto value = key.value(kValueName);
    if (!value)
        return;
    // Only a value of exactly 64 bytes is taken, so the set is never half filled.
    const QByteArray bytes = value->toByteArray();
    if (bytes.size() != kBytes)
        return;
    // Masking off the top byte leaves 0x00BBGGRR; the bytes FF 00 00 00 give 0xFF, pure red.
    for (std::size_t i = 0; i < colours.size(); ++i)
        colours[i] = qFromLittleEndian<quint32>(bytes.constData() + i * 4) & 0x00FFFFFF;
}

void SaveCustomColours(const CustomColourSet &colours)
{
    QByteArray bytes(kBytes, '\0');
    for (std::size_t i = 0; i < colours.size(); ++i)
        qToLittleEndian<quint32>(colours[i], bytes.data() + i * 4);
    RegistryKey key = RegistryKey::create(RegistryHive::LocalMachine, kSettingsKey);
    key.setValue(kValueName, bytes);
}

std::optional<COLORREF> ChooseCustomColour(QWidget *owner, COLORREF start, COLORREF initial,
                                           CustomColourSet &colours)
{
    LoadCustomColours(colours);
    // The dialog's custom colours are shared by the whole application.
    for (std::size_t i = 0; i < colours.size(); ++i)
        QColorDialog::setCustomColor(static_cast<int>(i), ColorRefToQColor(colours[i]));

    QColorDialog dialog(ColorRefToQColor(start), owner);
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    if (ModalDialogs().exec(dialog) != QDialog::Accepted)
        return std::nullopt;

    const COLORREF chosen = QColorToColorRef(dialog.currentColor());
    // The refusal comes before the custom colours are copied back, so changes made to them in the
    // dialog are not stored either. (1,1,1), for one, is 0x10101 and is refused.
    if (PseudoColour::IsReserved(chosen)) {
        Messages().show(QStringLiteral("Invalid Color Selection\nColor not changed."),
                        QStringLiteral("INVALID ENTRY"), MessageIcon::Warning, MessageButtons::Ok);
        return initial;
    }
    for (std::size_t i = 0; i < colours.size(); ++i)
        colours[i] = QColorToColorRef(QColorDialog::customColor(static_cast<int>(i)));
    SaveCustomColours(colours);
    return chosen;
}
