#pragma once

#include <QString>

// The file version of a module. A Windows module carried it in a version resource;
// our build stamps the project version into every binary it makes as an ELF note,
// and this reads it back. A file without the note gives an empty text.
class CProductVersion
{
public:
    CProductVersion() = default;
    virtual ~CProductVersion();
    // Copies the text, the number and the path, never what was read from the file.
    CProductVersion(const CProductVersion &) = default;
    CProductVersion &operator=(const CProductVersion &) = default;

    QString GetProductVersion(const QString &path);
    // The version with every ".", blank and "," removed, read as a decimal number.
    long GetProductVersionLong(const QString &path);

private:
    QString m_strVersion;
    long m_lVersion = 0;
    QString m_strPath;
};
