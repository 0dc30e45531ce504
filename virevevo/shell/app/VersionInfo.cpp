#include "virevevo/shell/app/VersionInfo.h"

#include "platform/Registry.h"
#include "virevevo/document/ProgramVersion.h"
#include "virevevo/document/RegistryPaths.h"

namespace {
// The registry buffer the installed version was read into held 31 characters.
constexpr int kVersionLength = 31;
} // namespace

CVersionInfo::CVersionInfo()
    : m_strFileVersion(ProgramVersionText())
{
}

long CVersionInfo::GetFileVersionNumber() const
{
    return FileVersionNumber(m_strFileVersion);
}

long CVersionInfo::FileVersionNumber(const QString &fileVersion)
{
    QString digits = fileVersion;
    digits.remove(QLatin1Char('.')).remove(QLatin1Char(' '));
    // Read as atoi reads: the leading digits, 0 when there are none.
    long number = 0;
    for (const QChar c : digits) {
        if (!c.isDigit() || number > 99999999)
            break;
        number = number * 10 + c.digitValue();
    }
    return number;
}

QString GetInstalledVirevevoVersion()
{
    const RegistryKey key = RegistryKey::open(RegistryHive::LocalMachine, RegistryPaths::Program);
    if (!key.isOpen())
        return QStringLiteral("Dovizero Version is not found");
    return key.stringValue(QStringLiteral("Version")).value_or(QString()).left(kVersionLength);
}
