/*
 * Converts values between SQLite, the DaoCell struct and the Qt types callers use. Engine values
 * come in through DaoCellOf and callers' values through DaoCellFromVariant; both leave a cell
 * whose kind says which member holds the value. The readers switch on that kind and give zero or
 * an empty result where nothing fits, while DaoBindCell passes a cell on to a statement. A variant
 * of an unsupported type throws instead.
 */
#include "platform/dao/DaoCell.h"

#include "platform/dao/DaoException.h"

#include <QLocale>

#include <sqlite3.h>

#include <cmath>
#include <limits>

namespace {

// Rounds halves away from zero, 2.5 to 3 and -2.5 to -3, and clamps to the 64-bit range because
// casting a double beyond it is undefined.
qint64 roundedReal(double real)
{
    // Not-a-number fails both range comparisons below and would otherwise reach the cast.
    if (std::isnan(real))
        return 0;
    // 2^63 is the first double beyond the integers' range; below -2^63 none is in it.
    constexpr double limit = 9223372036854775808.0;
    const double rounded = std::round(real);
    if (rounded >= limit)
        return std::numeric_limits<qint64>::max();
    if (rounded < -limit)
        return std::numeric_limits<qint64>::min();
    return static_cast<qint64>(rounded);
}

qint64 textInteger(const QString &text)
{
    bool whole = false;
    // Whole numbers are read as integers first, since a double can lose digits beyond 2^53:
    // "9007199254740993" stays exact. Other numbers fall through to rounding, so "12.5" gives 13
    // and "1e3" gives 1000.
    const qint64 integer = text.toLongLong(&whole);
    if (whole)
        return integer;
    bool number = false;
    const double real = text.toDouble(&number);
    return number ? roundedReal(real) : 0;
}

} // namespace

qint64 DaoCellInteger(const DaoCell &cell)
{
    switch (cell.kind) {
    case DaoCellKind::Integer: return cell.integer;
    case DaoCellKind::Real: return roundedReal(cell.real);
    case DaoCellKind::Text: return textInteger(cell.text);
    case DaoCellKind::Blob: return textInteger(QString::fromUtf8(cell.bytes));
    case DaoCellKind::Null: break;
    }
    return 0;
}

double DaoCellReal(const DaoCell &cell)
{
    switch (cell.kind) {
    // Integers beyond 2^53 in size may be rounded to a nearby double.
    case DaoCellKind::Integer: return static_cast<double>(cell.integer);
    case DaoCellKind::Real: return cell.real;
    case DaoCellKind::Text: return cell.text.toDouble();
    case DaoCellKind::Blob: return QString::fromUtf8(cell.bytes).toDouble();
    case DaoCellKind::Null: break;
    }
    return 0;
}

QString DaoCellText(const DaoCell &cell)
{
    switch (cell.kind) {
    case DaoCellKind::Integer: return QString::number(cell.integer);
    case DaoCellKind::Real: return QString::number(cell.real, 'g', QLocale::FloatingPointShortest);
    case DaoCellKind::Text: return cell.text;
    case DaoCellKind::Blob: return QString::fromUtf8(cell.bytes);
    case DaoCellKind::Null: break;
    }
    return QString();
}

QVariant DaoCellVariant(const DaoCell &cell)
{
    switch (cell.kind) {
    case DaoCellKind::Integer: return QVariant(cell.integer);
    case DaoCellKind::Real: return QVariant(cell.real);
    case DaoCellKind::Text: return QVariant(cell.text);
    case DaoCellKind::Blob: return QVariant(cell.bytes);
    case DaoCellKind::Null: break;
    }
    return QVariant();
}

QByteArray DaoCellBytes(const DaoCell &cell)
{
    // Only a blob keeps its raw bytes; integer 12 becomes the two characters "12", and a null cell
    // gives an empty array.
    return cell.kind == DaoCellKind::Blob ? cell.bytes : DaoCellText(cell).toUtf8();
}

DaoCell DaoCellOf(sqlite3_value *value)
{
    DaoCell cell;
    switch (sqlite3_value_type(value)) {
    case SQLITE_INTEGER:
        cell.kind = DaoCellKind::Integer;
        cell.integer = sqlite3_value_int64(value);
        break;
    case SQLITE_FLOAT:
        cell.kind = DaoCellKind::Real;
        cell.real = sqlite3_value_double(value);
        break;
    case SQLITE_TEXT:
        cell.kind = DaoCellKind::Text;
        // The byte count, not a terminator, sets the length, so text with embedded zero characters
        // is kept whole.
        cell.text = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_value_text(value)),
                                      sqlite3_value_bytes(value));
        break;
    case SQLITE_BLOB:
        cell.kind = DaoCellKind::Blob;
        // Copies the data, because SQLite's pointer is good only as long as the value is.
        cell.bytes = QByteArray(static_cast<const char *>(sqlite3_value_blob(value)), sqlite3_value_bytes(value));
        break;
    // SQL NULL ends here and leaves the cell at its default kind, Null.
    default: break;
    }
    return cell;
}

DaoCell DaoCellFromVariant(const QVariant &value)
{
    DaoCell cell;
    switch (value.typeId()) {
    // An invalid variant becomes a Null cell.
    case QMetaType::UnknownType: break;
    case QMetaType::Bool:
        cell.kind = DaoCellKind::Integer;
        cell.integer = DaoStoredYes(value.toBool());
        break;
    case QMetaType::Double:
    case QMetaType::Float:
        cell.kind = DaoCellKind::Real;
        cell.real = value.toDouble();
        break;
    case QMetaType::QString:
        cell.kind = DaoCellKind::Text;
        cell.text = value.toString();
        break;
    case QMetaType::QByteArray:
        cell.kind = DaoCellKind::Blob;
        cell.bytes = value.toByteArray();
        break;
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        cell.kind = DaoCellKind::Integer;
        cell.integer = value.toLongLong();
        break;
    default:
        throw CDaoException(DaoErrorDataTypeMismatch,
                            QStringLiteral("Data type mismatch: a value of type %1 cannot be stored.")
                                .arg(QString::fromLatin1(value.metaType().name())));
    }
    return cell;
}

// `index` counts from 1, as SQLite's placeholders do.
void DaoBindCell(sqlite3_stmt *statement, int index, const DaoCell &cell)
{
    switch (cell.kind) {
    case DaoCellKind::Null: sqlite3_bind_null(statement, index); break;
    case DaoCellKind::Integer: sqlite3_bind_int64(statement, index, cell.integer); break;
    case DaoCellKind::Real: sqlite3_bind_double(statement, index, cell.real); break;
    case DaoCellKind::Text: {
        const QByteArray utf8 = cell.text.toUtf8();
        // The UTF-8 buffer dies at the end of this case, before the statement runs, so
        // SQLITE_TRANSIENT makes SQLite take its own copy.
        sqlite3_bind_text(statement, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
        break;
    }
    case DaoCellKind::Blob:
        // Copied as well, so the statement does not depend on the cell staying alive.
        sqlite3_bind_blob(statement, index, cell.bytes.constData(), int(cell.bytes.size()), SQLITE_TRANSIENT);
        break;
    }
}
