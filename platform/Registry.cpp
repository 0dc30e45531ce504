/*
 * Keeps a registry-like tree of keys and values in one INI file through a shared QSettings. A path
 * is split, lower-cased and joined under its hive's prefix into a group, and a marker entry in
 * that group is what makes the key exist: create writes the markers, open looks for them. A key
 * object holds just its group name and fetches the store anew on each call. Changes are synced
 * before the call returns.
 */
#include "platform/Registry.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

namespace {

// Marks a key as existing (a key may hold no values) and keeps its name as written.
const QString kKeyMarker = QStringLiteral("@key");

QStringList components(const QString &path)
{
    // Leading, doubled and trailing separators vanish: "\A\\B\" gives A and B.
    return path.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
}

QString hivePrefix(RegistryHive hive)
{
    return hive == RegistryHive::LocalMachine ? QStringLiteral("hklm") : QStringLiteral("hkcu");
}

// LocalMachine with parts A and B gives "hklm/a/b"; lowering the case here is what makes paths
// case-insensitive.
QString groupOf(RegistryHive hive, const QStringList &parts)
{
    QString group = hivePrefix(hive);
    for (const QString &part : parts)
        group += QLatin1Char('/') + part.toLower();
    return group;
}

QString entry(const QString &group, const QString &name)
{
    // An empty value name is the key's default value.
    return group + QLatin1Char('/') + (name.isEmpty() ? QStringLiteral("@default") : name.toLower());
}

QSettings &store()
{
    // One QSettings per folder; the folder may change between tests.
    static std::unique_ptr<QSettings> settings;
    const QString file = RegistryKey::rootFolder() + QStringLiteral("/registry.ini");
    // Replacing the object lets the old one write its pending changes and ends the life of
    // references handed out before.
    if (!settings || settings->fileName() != file) {
        QDir().mkpath(RegistryKey::rootFolder());
        settings = std::make_unique<QSettings>(file, QSettings::IniFormat);
    }
    return *settings;
}

} // namespace

QString RegistryKey::rootFolder()
{
    const QString fromEnvironment = qEnvironmentVariable("DOVIZERO_REGISTRY_DIR");
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
           + QStringLiteral("/Dovizero");
}

bool RegistryKey::exists(RegistryHive hive, const QString &path)
{
    const QStringList parts = components(path);
    // An empty path names no key, so a hive's root can be neither opened nor deleted.
    return !parts.isEmpty() && store().contains(entry(groupOf(hive, parts), kKeyMarker));
}

RegistryKey RegistryKey::open(RegistryHive hive, const QString &path)
{
    if (!exists(hive, path))
        return RegistryKey();
    return RegistryKey(groupOf(hive, components(path)));
}

RegistryKey RegistryKey::create(RegistryHive hive, const QString &path)
{
    const QStringList parts = components(path);
    if (parts.isEmpty())
        return RegistryKey();
    QSettings &settings = store();
    // Marks each level from the top, so for A\B both "hkcu/a" and "hkcu/a/b" exist; a marker
    // already there is left alone and keeps its first spelling.
    for (qsizetype i = 1; i <= parts.size(); ++i) {
        const QString marker = entry(groupOf(hive, parts.first(i)), kKeyMarker);
        if (!settings.contains(marker))
            settings.setValue(marker, parts.at(i - 1));
    }
    settings.sync();
    return RegistryKey(groupOf(hive, parts));
}

bool RegistryKey::deleteKey(RegistryHive hive, const QString &path)
{
    if (!exists(hive, path))
        return false;
    QSettings &settings = store();
    // Removing a group takes its values and all its subkeys with it.
    settings.remove(groupOf(hive, components(path)));
    settings.sync();
    return true;
}

std::optional<QVariant> RegistryKey::value(const QString &name) const
{
    if (!isOpen())
        return std::nullopt;
    const QString key = entry(m_group, name);
    if (!store().contains(key))
        return std::nullopt;
    return store().value(key);
}

std::optional<QString> RegistryKey::stringValue(const QString &name) const
{
    const auto v = value(name);
    if (!v)
        return std::nullopt;
    return v->toString();
}

std::optional<quint32> RegistryKey::dwordValue(const QString &name) const
{
    const auto v = value(name);
    if (!v)
        return std::nullopt;
    bool ok = false;
    // Values read back from the INI file are text, so "12" gives 12 while "abc" gives no value.
    const quint32 number = v->toUInt(&ok);
    return ok ? std::optional<quint32>(number) : std::nullopt;
}

bool RegistryKey::setValue(const QString &name, const QVariant &value)
{
    if (!isOpen())
        return false;
    store().setValue(entry(m_group, name), value);
    // Syncing first makes the status below cover the write to the file.
    store().sync();
    return store().status() == QSettings::NoError;
}

bool RegistryKey::removeValue(const QString &name)
{
    if (!isOpen() || !store().contains(entry(m_group, name)))
        return false;
    store().remove(entry(m_group, name));
    store().sync();
    return true;
}

QStringList RegistryKey::valueNames() const
{
    if (!isOpen())
        return {};
    QSettings &settings = store();
    // The store is shared, so the group must be closed again or later lookups would be taken
    // relative to it.
    settings.beginGroup(m_group);
    QStringList names = settings.childKeys();
    settings.endGroup();
    names.removeAll(kKeyMarker);
    return names;
}

QStringList RegistryKey::subKeyNames() const
{
    if (!isOpen())
        return {};
    QSettings &settings = store();
    settings.beginGroup(m_group);
    const QStringList groups = settings.childGroups();
    QStringList names;
    // Group names are lower-cased; the marker's value restores the spelling, and the group name
    // stands in where there is no marker.
    for (const QString &group : groups)
        names << settings.value(group + QLatin1Char('/') + kKeyMarker, group).toString();
    settings.endGroup();
    return names;
}
