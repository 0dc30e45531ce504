#pragma once

#include "platform/dao/DaoCell.h"
#include "platform/dao/DaoField.h"
#include "platform/dao/DaoName.h"

#include <QByteArray>
#include <QString>
#include <QVariant>

#include <cstdint>
#include <span>
#include <vector>

struct sqlite3_stmt;

// A member bound to the column at `column` of a result, under the member's `name`.
struct DaoBoundField
{
    DaoName name;
    DaoFieldRef field;
    int column = -1;
};

// The rows a recordset has read, every cell kept at the type the engine gave it: a
// number as a number, a text as one string. A member is loaded straight from its cell at
// its own type; a variant is made only for a caller that asks for a cell's value. The
// rows of a wide table are read by the thousand on every open, and a variant per cell,
// converted again per member, cost more than the engine's own reading.
class CDaoRows
{
public:
    // Drops every row; the rows to come have `width` cells each.
    void reset(int width);
    int count() const { return m_count; }

    // Appends the statement's current row, its columns from `first` on.
    void append(sqlite3_stmt *statement, int first);

    // The cell as a variant (DaoCell.h); a cell outside the rows as null.
    QVariant value(int row, int column) const;
    // Fills `field` from the cell as the field exchange reads a member (a cell outside
    // the rows reads as null); `name` names the column in the error of a number too large
    // for its member.
    void load(int row, int column, DaoFieldRef field, DaoName name, int textLimit) const;
    // load for every one of `fields`, the row found once.
    void loadRow(int row, std::span<const DaoBoundField> fields, int textLimit) const;
    // Sets the cell to `value`, as the engine gives it back once bound.
    void set(int row, int column, DaoCell value);

private:
    using Kind = DaoCellKind;
    struct Cell
    {
        Kind kind = Kind::Null;
        union {
            qint64 integer = 0;
            double real;
            std::size_t index; // into m_texts or m_blobs
        };
    };

    // Written here so that they are inlined into the loops over every cell.
    bool holds(int row, int column) const
    {
        return row >= 0 && row < m_count && column >= 0 && column < m_width;
    }
    std::size_t slot(int row, int column) const
    {
        return std::size_t(row) * std::size_t(m_width) + std::size_t(column);
    }
    Cell cell(int row, int column) const { return holds(row, column) ? m_cells[slot(row, column)] : Cell(); }
    // The cell for the conversions of DaoCell.h, which the members' own types spare.
    DaoCell full(const Cell &cell) const;
    void loadCell(const Cell &from, DaoFieldRef field, DaoName name, int textLimit) const;
    // The value into the cell; a text or bytes take the cell's own slot when it has one.
    void store(Cell &cell, DaoCell value);
    template <class Value>
    static void setStored(Cell &cell, Kind kind, std::vector<Value> &values, Value value);
    qint64 integerOf(const Cell &cell) const
    {
        return cell.kind == Kind::Integer ? cell.integer : DaoCellInteger(full(cell));
    }
    double realOf(const Cell &cell) const { return cell.kind == Kind::Real ? cell.real : DaoCellReal(full(cell)); }

    int m_width = 0;
    int m_count = 0;
    std::vector<Cell> m_cells;
    std::vector<QString> m_texts;
    std::vector<QByteArray> m_blobs;
};
