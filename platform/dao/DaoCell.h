#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>

#include <cstdint>

struct sqlite3_stmt;
struct sqlite3_value;

// A value as the engine holds it, and the one rule by which the layer reads it at
// another type. The row store, the row cursor and GetFieldValue all read through it:
//
//   cell     as integer                      as real          as text           as variant   as bytes
//   null     0                               0                null string       invalid      none
//   integer  itself                          itself           decimal           64-bit int   its text
//   real     rounded half away from zero,    itself           shortest decimal  double       its text
//            held to 64 bits; not a number 0                  that reads back
//   text     the number it holds (spaces     the number it    itself            string       its UTF-8
//            around it aside), as that       holds; else 0
//            number reads; else 0
//   bytes    as the UTF-8 text they are      as that text     that text         bytes        themselves
//
// A number too large for the member it is read into fails there, not here.
enum class DaoCellKind : std::uint8_t { Null, Integer, Real, Text, Blob };

struct DaoCell
{
    DaoCellKind kind = DaoCellKind::Null;
    qint64 integer = 0;
    double real = 0;
    QString text;
    QByteArray bytes;
};

// Yes is stored as -1, as the files' Yes/No columns hold it; no as 0.
constexpr int DaoStoredYes(bool value)
{
    return value ? -1 : 0;
}

qint64 DaoCellInteger(const DaoCell &cell);
double DaoCellReal(const DaoCell &cell);
QString DaoCellText(const DaoCell &cell);
QVariant DaoCellVariant(const DaoCell &cell);
QByteArray DaoCellBytes(const DaoCell &cell);

// The engine's value as a cell.
DaoCell DaoCellOf(sqlite3_value *value);
// A caller's value as the engine is to store it: a whole number of any width as an
// integer, yes/no as -1/0, a float as a real. Any other type (a date, a list) has no
// column to go to in these files and throws CDaoException rather than be stored as 0.
DaoCell DaoCellFromVariant(const QVariant &value);
// Binds the cell to the placeholder at `index`, at its own kind.
void DaoBindCell(sqlite3_stmt *statement, int index, const DaoCell &cell);
