#include "platform/dao/DaoSqlite.h"

#include <QAnyStringView>

#include <sqlite3.h>

#include <algorithm>

QVariant DaoColumnValue(sqlite3_stmt *statement, int column)
{
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER: return QVariant(qint64(sqlite3_column_int64(statement, column)));
    case SQLITE_FLOAT: return QVariant(sqlite3_column_double(statement, column));
    case SQLITE_TEXT:
        return QVariant(QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(statement, column)),
                                          sqlite3_column_bytes(statement, column)));
    case SQLITE_BLOB:
        return QVariant(QByteArray(static_cast<const char *>(sqlite3_column_blob(statement, column)),
                                   sqlite3_column_bytes(statement, column)));
    default: return QVariant();
    }
}

void DaoBindValue(sqlite3_stmt *statement, int index, const QVariant &value)
{
    // The field exchange stores the members' own types; reading them directly spares
    // the variant's general conversion, which a table of rows would pay per value.
    switch (value.typeId()) {
    case QMetaType::UnknownType: sqlite3_bind_null(statement, index); break;
    case QMetaType::Short: sqlite3_bind_int(statement, index, *static_cast<const short *>(value.constData())); break;
    case QMetaType::Int: sqlite3_bind_int(statement, index, *static_cast<const int *>(value.constData())); break;
    case QMetaType::LongLong:
        sqlite3_bind_int64(statement, index, *static_cast<const qlonglong *>(value.constData()));
        break;
    case QMetaType::Double:
    case QMetaType::Float: sqlite3_bind_double(statement, index, value.toDouble()); break;
    case QMetaType::QString: {
        const QByteArray utf8 = value.toString().toUtf8();
        sqlite3_bind_text(statement, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
        break;
    }
    case QMetaType::QByteArray: {
        const QByteArray bytes = value.toByteArray();
        sqlite3_bind_blob(statement, index, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT);
        break;
    }
    default: sqlite3_bind_int64(statement, index, value.toLongLong()); break;
    }
}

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
