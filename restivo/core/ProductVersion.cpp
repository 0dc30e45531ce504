/*
 * Reads a module's version from its version note and keeps the last path and results in the
 * object; the numeric form builds on the text form.
 */
#include "restivo/ProductVersion.h"

#include "restivo/core/ElfVersionNote.h"

CProductVersion::~CProductVersion() = default;

QString CProductVersion::GetProductVersion(const QString &path)
{
    m_strPath = path;
    m_strVersion = ReadVersionNote(path);
    return m_strVersion;
}

long CProductVersion::GetProductVersionLong(const QString &path)
{
    QString digits = GetProductVersion(path).trimmed();
    // Dropping the separators joins the parts: "2.1.0 beta" becomes "210beta", which is read as
    // 210.
    digits.remove(QLatin1Char('.')).remove(QLatin1Char(' ')).remove(QLatin1Char(','));
    // Read as a decimal number: the leading digits count, as atol reads them.
    qsizetype length = 0;
    while (length < digits.size() && digits.at(length).isDigit() && digits.at(length).unicode() < 0x80)
        ++length;
    bool ok = false;
    m_lVersion = digits.left(length).toLong(&ok);
    // No leading digits, or too many for a long, give 0.
    if (!ok)
        m_lVersion = 0;
    return m_lVersion;
}
