/*
 * Reads, writes and deletes string values under the local machine hive, with one length limit for
 * both reading and writing.
 */
#include "ostrel/RegistryStrings.h"

#include "platform/Registry.h"

namespace {

// The value with its terminating zero fits the 260-byte buffer of the original readers.
constexpr qsizetype kMaxValueLength = 259;

} // namespace

void ZqWriteRegistryString(const QString &key, const QString &valueName, const QString &value)
{
    // The limit counts UTF-8 bytes, not characters: 129 "é" take 258 bytes and are stored, 130
    // take 260 and are dropped without notice.
    if (value.toUtf8().size() > kMaxValueLength)
        return;
    RegistryKey::create(RegistryHive::LocalMachine, key).setValue(valueName, value);
}

QString ZqReadRegistryString(const QString &key, const QString &valueName, const QString &defaultValue)
{
    const RegistryKey opened = RegistryKey::open(RegistryHive::LocalMachine, key);
    if (!opened.isOpen())
        return defaultValue;
    const std::optional<QString> value = opened.stringValue(valueName);
    // A missing value and one over the limit both give the default, so the caller cannot tell them
    // apart.
    if (!value || value->toUtf8().size() > kMaxValueLength)
        return defaultValue;
    return *value;
}

int ZqDeleteRegistryEntry(const QString &key, const QString &valueName)
{
    RegistryKey opened = RegistryKey::open(RegistryHive::LocalMachine, key);
    return opened.isOpen() && opened.removeValue(valueName) ? 1 : 0;
}
