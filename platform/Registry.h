#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

enum class RegistryHive { LocalMachine, CurrentUser };

// The program's settings store, with the key paths of the Windows registry:
// "\"-separated and case-insensitive. Both hives live in the user's own settings
// folder, so nothing is ever written machine-wide. The folder is
// $DOVIZERO_REGISTRY_DIR when set (tests, the bundled sample), else the user's
// configuration folder.
class RegistryKey
{
public:
    // Opens a key that exists; never creates one. Check isOpen().
    static RegistryKey open(RegistryHive hive, const QString &path);
    // Opens the key, creating it and its parents when missing.
    static RegistryKey create(RegistryHive hive, const QString &path);
    static bool exists(RegistryHive hive, const QString &path);
    static bool deleteKey(RegistryHive hive, const QString &path);

    static QString rootFolder();

    bool isOpen() const { return !m_group.isEmpty(); }

    std::optional<QVariant> value(const QString &name) const;
    std::optional<QString> stringValue(const QString &name) const;
    std::optional<quint32> dwordValue(const QString &name) const;

    // Writing needs an open key; a closed one ignores writes and answers false.
    bool setValue(const QString &name, const QVariant &value);
    bool removeValue(const QString &name);

    QStringList valueNames() const;
    QStringList subKeyNames() const;

private:
    RegistryKey() = default;
    explicit RegistryKey(QString group) : m_group(std::move(group)) {}

    QString m_group;
};
