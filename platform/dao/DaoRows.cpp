/*
 * Holds a result as one flat list of cells, row after row, with texts and bytes in two side lists
 * that the cells point into by index. append copies a row in from the statement, load and loadRow
 * convert cells into members, and set overwrites a cell after an edit. A position outside the rows
 * reads as a null cell and is ignored by set.
 */
#include "platform/dao/DaoRows.h"

#include "platform/dao/DaoException.h"
#include "platform/dao/DaoFieldExchange.h"

#include <sqlite3.h>

#include <limits>
#include <utility>

namespace {

template <class T>
T checkedNumber(qint64 number, DaoName column)
{
    // The test is made on the 64-bit number, before the cast could cut it: 40000 passes for a
    // 32-bit member but throws for a 16-bit one, whose largest value is 32767.
    if (number < std::numeric_limits<T>::min() || number > std::numeric_limits<T>::max())
        throw CDaoException::numericOverflow(column.toString());
    return static_cast<T>(number);
}

} // namespace

void CDaoRows::reset(int width)
{
    m_width = width;
    m_count = 0;
    m_cells.clear();
    m_texts.clear();
    m_blobs.clear();
}

void CDaoRows::append(sqlite3_stmt *statement, int first)
{
    const std::size_t start = m_cells.size();
    // The new cells start as null, so store gives each text or blob a fresh slot in its side list.
    m_cells.resize(start + std::size_t(m_width));
    for (int c = 0; c < m_width; ++c)
        store(m_cells[start + std::size_t(c)], DaoCellOf(sqlite3_column_value(statement, first + c)));
    ++m_count;
}

DaoCell CDaoRows::full(const Cell &cell) const
{
    DaoCell value;
    value.kind = cell.kind;
    // The cell's numbers and index share one union, so only the one that the kind names may be
    // read.
    switch (cell.kind) {
    case Kind::Integer: value.integer = cell.integer; break;
    case Kind::Real: value.real = cell.real; break;
    case Kind::Text: value.text = m_texts[cell.index]; break;
    case Kind::Blob: value.bytes = m_blobs[cell.index]; break;
    case Kind::Null: break;
    }
    return value;
}

QVariant CDaoRows::value(int row, int column) const
{
    return DaoCellVariant(full(cell(row, column)));
}

// Written before its callers, and inline, so that the loops over a row's members have it
// in their body.
inline void CDaoRows::loadCell(const Cell &from, DaoFieldRef field, DaoName name, int textLimit) const
{
    switch (field.type) {
    case DaoFieldType::Text: {
        const QString &text = from.kind == Kind::Text ? m_texts[from.index] : DaoCellText(full(from));
        *field.text = DaoLimitedText(text, textLimit);
        break;
    }
    case DaoFieldType::Short: *field.shortValue = checkedNumber<std::int16_t>(integerOf(from), name); break;
    // A long member marked with shortRange still takes only -32768 to 32767, and a number beyond
    // that throws.
    case DaoFieldType::Long:
        *field.longValue = field.shortRange ? checkedNumber<std::int16_t>(integerOf(from), name)
                                            : checkedNumber<std::int32_t>(integerOf(from), name);
        break;
    // Yes/No columns hold -1 for yes; anything non-zero counts.
    case DaoFieldType::Bool: *field.boolValue = integerOf(from) != 0; break;
    case DaoFieldType::Double: *field.doubleValue = realOf(from); break;
    case DaoFieldType::Single: *field.singleValue = static_cast<float>(realOf(from)); break;
    case DaoFieldType::Blob:
        *field.bytes = from.kind == Kind::Blob ? m_blobs[from.index] : DaoCellBytes(full(from));
        break;
    }
}

void CDaoRows::load(int row, int column, DaoFieldRef field, DaoName name, int textLimit) const
{
    loadCell(cell(row, column), field, name, textLimit);
}

void CDaoRows::loadRow(int row, std::span<const DaoBoundField> fields, int textLimit) const
{
    // This also catches a result of no columns, where there is no first cell to point at. The
    // members still get the values of a null cell, so nothing of an earlier row stays in them.
    if (!holds(row, 0)) {
        for (const DaoBoundField &bound : fields)
            loadCell(Cell(), bound.field, bound.name, textLimit);
        return;
    }
    // With a width of 4, row 2 starts at cell 8, and each member's column is counted from there.
    const Cell *cells = &m_cells[slot(row, 0)];
    for (const DaoBoundField &bound : fields) {
        // A member left at column -1 has no cell and loads as null.
        const bool inRow = bound.column >= 0 && bound.column < m_width;
        loadCell(inRow ? cells[bound.column] : Cell(), bound.field, bound.name, textLimit);
    }
}

// A cell that already holds a value of the kind takes the new one in its own slot, so
// that a row edited again and again does not leave a string behind at each edit.
template <class Value>
void CDaoRows::setStored(Cell &cell, Kind kind, std::vector<Value> &values, Value value)
{
    if (cell.kind == kind) {
        values[cell.index] = std::move(value);
        return;
    }
    // A cell that changes kind takes a new slot at the end. Its old slot stays until reset, since
    // taking it out would shift the indexes other cells hold.
    cell.kind = kind;
    cell.index = values.size();
    values.push_back(std::move(value));
}

void CDaoRows::store(Cell &cell, DaoCell value)
{
    switch (value.kind) {
    case Kind::Null: cell.kind = Kind::Null; break;
    case Kind::Integer:
        cell.kind = Kind::Integer;
        cell.integer = value.integer;
        break;
    case Kind::Real:
        cell.kind = Kind::Real;
        cell.real = value.real;
        break;
    case Kind::Text: setStored(cell, Kind::Text, m_texts, std::move(value.text)); break;
    case Kind::Blob: setStored(cell, Kind::Blob, m_blobs, std::move(value.bytes)); break;
    }
}

void CDaoRows::set(int row, int column, DaoCell value)
{
    if (holds(row, column))
        store(m_cells[slot(row, column)], std::move(value));
}
