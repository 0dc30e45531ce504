/*
 * Reads a text out of the registry from one written field. SplitRegistryField cuts the field into
 * root name and path, GetPathFromRegistry cuts the path again into subkey and value name, and
 * GetKey picks the hive to open.
 */
#include "restivo/core/RegistryPath.h"

RegistryHive GetKey(const QString &name)
{
    if (name.compare(QLatin1String("HKEY_CURRENT_USER"), Qt::CaseInsensitive) == 0
        || name.compare(QLatin1String("HKEY_USERS"), Qt::CaseInsensitive) == 0)
        return RegistryHive::CurrentUser;
    // HKEY_LOCAL_MACHINE, HKEY_CLASSES_ROOT, HKEY_CURRENT_CONFIG, HKEY_PERFORMANCE_DATA,
    // HKEY_DYN_DATA and any other name.
    return RegistryHive::LocalMachine;
}

RegistryPath SplitRegistryField(const QString &field)
{
    const qsizetype slash = field.indexOf(QLatin1Char('\\'));
    if (slash < 0)
        return {field, field.mid(1)};
    return {field.left(slash), field.mid(slash + 1)};
}

QString GetPathFromRegistry(const RegistryPath &where)
{
    if (where.root.isEmpty() || where.path.isEmpty())
        return QString();
    const qsizetype slash = where.path.lastIndexOf(QLatin1Char('\\'));
    const QString subKey = slash < 0 ? QString() : where.path.left(slash);
    // With Software\Demo\Dir the subkey is Software\Demo and the value Dir; without a backslash,
    // slash is -1, so mid(0) takes the whole path.
    const QString valueName = where.path.mid(slash + 1);
    const RegistryKey key = RegistryKey::open(GetKey(where.root), subKey);
    return key.stringValue(valueName).value_or(QString()).left(kRegistryValueCapacity);
}
