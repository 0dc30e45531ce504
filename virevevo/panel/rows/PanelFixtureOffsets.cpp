#include "virevevo/panel/rows/FixtureOffsets.h"
#include "virevevo/panel/PanelVirevevo.h"

#include "platform/Registry.h"
#include "virevevo/panel/rows/FixtureOffsets.h"

#include <QByteArray>

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace {

const QString kLaserKey = QStringLiteral("SOFTWARE\\Talvorin Electronics inc.\\Talvorin Dovizero\\LaserVirevevo");

// A value as the program always read it: at most 63 characters of text, read as a
// decimal number the way atoi reads it (leading blanks, a sign, digits up to the first
// other character; 0 when there are none, or when the value is missing). A number past
// the range of an int takes the nearest end of it rather than an undefined value.
int parsedOffset(const QString &value)
{
    const QByteArray text = value.left(63).toLatin1();
    const long long number = std::strtoll(text.constData(), nullptr, 10);
    return static_cast<int>(std::clamp<long long>(number, INT_MIN, INT_MAX));
}

int offsetValue(const RegistryKey &key, const QString &name)
{
    return parsedOffset(key.stringValue(name).value_or(QString()));
}

void readIfPresent(const RegistryKey &key, const QString &name, int *offset)
{
    if (const std::optional<QString> value = key.stringValue(name))
        *offset = parsedOffset(*value);
}

} // namespace

void CPanelVirevevo::ReadLaserOffsets(const QString &buttonX, const QString &buttonY, const QString &faceplateX,
                                      const QString &faceplateY)
{
    const RegistryKey key = RegistryKey::open(RegistryHive::LocalMachine, kLaserKey);
    if (!key.isOpen())
        return;
    m_laserOffsets.buttonX = offsetValue(key, buttonX);
    m_laserOffsets.buttonY = offsetValue(key, buttonY);
    m_laserOffsets.faceplateX = offsetValue(key, faceplateX);
    m_laserOffsets.faceplateY = offsetValue(key, faceplateY);
}

void FixtureOffsets::ReadButtonOffsets(CPanelVirevevo &panel, const QString &buttonX, const QString &buttonY)
{
    const RegistryKey key = RegistryKey::open(RegistryHive::LocalMachine, kLaserKey);
    if (!key.isOpen())
        return;
    readIfPresent(key, buttonX, &panel.LaserOffsets().buttonX);
    readIfPresent(key, buttonY, &panel.LaserOffsets().buttonY);
}

void CPanelVirevevo::LoadFixtureOffsets()
{
    if (!m_row.offsetPrefix.empty()) {
        const QString prefix = RowText(m_row.offsetPrefix);
        const QString x = prefix + QStringLiteral("OFFSETX");
        const QString y = prefix + QStringLiteral("OFFSETY");
        if (m_row.buttonOffsetsOnly)
            FixtureOffsets::ReadButtonOffsets(*this, x, y);
        else
            ReadLaserOffsets(x, y, QString(), QString());
        return;
    }
    ReadLaserOffsets(QStringLiteral("QUAVINBUTTONSFIXTUREOFFSETX"), QStringLiteral("QUAVINBUTTONSFIXTUREOFFSETY"),
                     QStringLiteral("QUAVINBEZELFIXTUREOFFSETX"), QStringLiteral("QUAVINBEZELFIXTUREOFFSETY"));
}
