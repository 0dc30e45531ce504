/*
 * Builds message texts from numeric ids. Each constructor looks its id up through loadString()
 * and, when given arguments, puts them in with format(). The text is fixed at construction, so a
 * table has to be added with ZqAddStringTable() before the strings that need it are made.
 */
#include "ostrel/PelloString.h"

#include <vector>

namespace {

std::vector<QHash<unsigned, QString>> &stringTables()
{
    // Built on the first call, so it is ready even when another file's static initialiser asks for
    // a string.
    static std::vector<QHash<unsigned, QString>> tables{{
        {IDS_ENTER_AT_LEAST, QStringLiteral("Please enter at least %1 characters")},
        {IDS_FILE_NOT_FOUND, QStringLiteral("File not found: %1")},
        {IDP_PARSE_STRING_SIZE, QStringLiteral("Please enter no more than %1 characters.")},
    }};
    return tables;
}

QString loadString(unsigned id)
{
    // Tables are searched in the order they were added and the first match wins, so a later table
    // can add ids but not override one. An unknown id gives an empty text.
    for (const QHash<unsigned, QString> &table : stringTables()) {
        const auto found = table.constFind(id);
        if (found != table.constEnd())
            return *found;
    }
    return {};
}

// Replaces %1 and %2 in one pass, so that an argument holding "%2" stays as it is.
QString format(const QString &pattern, const QStringList &arguments)
{
    QString result;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        if (c == QLatin1Char('%') && i + 1 < pattern.size()) {
            const int n = pattern[i + 1].digitValue();
            // One digit is read, so "%10" is argument 1 followed by "0". A "%3" with two
            // arguments, or a "%" before a non-digit, stays as written.
            if (n >= 1 && n <= arguments.size()) {
                result += arguments[n - 1];
                ++i;
                continue;
            }
        }
        result += c;
    }
    return result;
}

} // namespace

CPelloString::CPelloString(unsigned id) : QString(loadString(id)) {}

CPelloString::CPelloString(unsigned id, const QString &a1) : QString(format(loadString(id), {a1})) {}

CPelloString::CPelloString(unsigned id, const QString &a1, const QString &a2)
    : QString(format(loadString(id), {a1, a2}))
{
}

void ZqAddStringTable(const QHash<unsigned, QString> &table)
{
    stringTables().push_back(table);
}
