#include "platform/dao/DaoSqlite.h"

#include <QAnyStringView>

#include <algorithm>

QString DaoQuoted(const QString &identifier)
{
    if (!identifier.contains(QLatin1Char('"')))
        return QLatin1Char('"') + identifier + QLatin1Char('"');
    QString text = identifier;
    text.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + text + QLatin1Char('"');
}

QString DaoQuoted(DaoName identifier)
{
    return DaoQuoted(identifier.toString());
}

namespace {

char16_t asciiLower(char16_t c)
{
    return c >= u'A' && c <= u'Z' ? char16_t(c + (u'a' - u'A')) : c;
}

} // namespace

bool DaoSameName(const QString &column, QUtf8StringView name, Qt::CaseSensitivity cs)
{
    // Column names are compared by the hundred on every open. A name can only match a
    // column of as many UTF-16 units as it has, with or without case (folding keeps each
    // unit one unit), and its UTF-8 has at least as many bytes as that, as many when it is
    // ASCII: most columns are passed over on their length, without the full comparison.
    if (column.size() > name.size())
        return false;
    if (column.size() < name.size()) {
        if (std::all_of(name.begin(), name.end(), [](char c) { return uchar(c) < 0x80; }))
            return false;
        return QAnyStringView::compare(column, name, cs) == 0;
    }
    // Letters of ASCII compare here. From the first letter beyond it on, Qt's comparison
    // decides: a letter of another script may fold onto one of ASCII.
    for (qsizetype i = 0; i < column.size(); ++i) {
        const char16_t a = column.at(i).unicode();
        const auto b = char16_t(uchar(name.data()[i]));
        if (a >= 0x80 || b >= 0x80)
            return QAnyStringView::compare(column, name, cs) == 0;
        if (a != b && (cs == Qt::CaseSensitive || asciiLower(a) != asciiLower(b)))
            return false;
    }
    return true;
}
