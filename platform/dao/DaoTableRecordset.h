#pragma once

#include "platform/dao/DaoRecordset.h"

#include <QList>

#include <cstdint>
#include <initializer_list>
#include <vector>

class CDaoColumnTable;
struct DaoColumnGroup;

// A condition of a reader: `column`, an entry of the record's column table, holds `value`.
struct DaoCondition
{
    const char *column;
    QVariant value;
};

// Base of the recordsets that describe themselves by a column table (DaoColumnTable.h):
// the source a class stands for, how it binds, and each column with the member it
// fills. Binding, counting and copying walk that table; m_nFields is the number of
// columns the record binds (before an adaptive open, the most it can bind).
//
// Readers choose rows with OpenWhere and the like rather than with SQL text: the
// statement is built from the class's source and from column names looked up in its
// table (without regard to case, taking the table's spelling), and every value is bound.
class CDaoTableRecordset : public CDaoRecordset
{
public:
    using CDaoRecordset::Open;
    // Every row of the class's source.
    void Open(int openType = AFX_DAO_USE_DEFAULT_TYPE);
    void OpenWhere(const char *column, const QVariant &value);
    // Rows meeting every condition, in the order of the column `orderBy` when given.
    void OpenWhere(std::initializer_list<DaoCondition> conditions, const char *orderBy = nullptr);
    // Rows whose `column` holds a yes: any non-zero value, not only the -1 Jet writes.
    void OpenWhereNonZero(const char *column);
    void OpenWhereIn(const char *column, const QList<int> &values);
    void OpenOrdered(const char *orderBy);

    void DoFieldExchange(CDaoFieldExchange *pFX) override;

    // Takes every member the table names from `source`; a record of another class
    // throws std::bad_cast.
    void CopyColumns(const CDaoTableRecordset &source);

protected:
    CDaoTableRecordset(CDaoDatabase *database, const CDaoColumnTable &columns);

    // Switches one of the table's optional column groups on or off.
    void SetColumnGroup(DaoColumnGroup group, bool bound);

private:
    DaoName tableColumn(const char *name) const;
    bool bindsEntry(int index) const;
    int bindableCount() const;
    void chooseColumns();
    void openWith(std::vector<Condition> conditions, DaoName orderBy);

    const CDaoColumnTable &m_table;
    std::uint32_t m_groups = ~0u;
    // The columns bound by the last open, in exchange order, with the members they fill
    // and their positions in the result: the exchange of every row walks these, not the table.
    std::vector<DaoBoundField> m_bound;
};
