#pragma once

#include <QString>

// The program's own version, as the build stamps it.
class CVersionInfo
{
public:
    CVersionInfo();

    const QString &FileVersion() const { return m_strFileVersion; }
    // The file version's digits read as one decimal number: "5.04.021" gives 504021.
    long GetFileVersionNumber() const;
    static long FileVersionNumber(const QString &fileVersion);

private:
    QString m_strFileVersion;
};

// The installed program's version as its installer registered it, or
// "Dovizero Version is not found" when the program's key is missing.
QString GetInstalledVirevevoVersion();
