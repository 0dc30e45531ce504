/*
 * Opens recordsets and exchanges their rows by walking a column table instead of hand-written
 * field lists. The OpenWhere family turns column names into the table's own spelling and hands the
 * conditions to openSource. In DoFieldExchange, BindField picks the columns into m_bound and notes
 * their positions, and Store and Fixup then use that list for the rows. A change of column groups
 * therefore reaches the exchange only at the next BindField.
 */
#include "platform/dao/DaoTableRecordset.h"

#include "platform/dao/DaoColumnTable.h"
#include "platform/dao/DaoException.h"
#include "platform/dao/DaoFieldExchange.h"

#include <QAnyStringView>
#include <QByteArrayView>

#include <typeinfo>
#include <utility>

CDaoTableRecordset::CDaoTableRecordset(CDaoDatabase *database, const CDaoColumnTable &columns)
    : CDaoRecordset(database)
    , m_table(columns)
{
    // m_groups starts with all bits set, so the optional columns count here until a derived class
    // switches their group off.
    m_nFields = bindableCount();
}

void CDaoTableRecordset::Open(int openType)
{
    openSource(openType, m_table.source(), {}, DaoName());
}

void CDaoTableRecordset::OpenWhere(const char *column, const QVariant &value)
{
    OpenWhere({{column, value}});
}

void CDaoTableRecordset::OpenWhere(std::initializer_list<DaoCondition> conditions, const char *orderBy)
{
    std::vector<Condition> tests;
    // tableColumn throws for a name the table lacks, so a misspelt condition stops here, before
    // anything is opened.
    for (const DaoCondition &condition : conditions)
        tests.push_back({tableColumn(condition.column), Condition::Equals, {condition.value}});
    openWith(std::move(tests), orderBy ? tableColumn(orderBy) : DaoName());
}

void CDaoTableRecordset::OpenWhereNonZero(const char *column)
{
    openWith({{tableColumn(column), Condition::NonZero, {}}}, DaoName());
}

void CDaoTableRecordset::OpenWhereIn(const char *column, const QList<int> &values)
{
    QVariantList bound;
    for (const int value : values)
        bound << value;
    openWith({{tableColumn(column), Condition::In, bound}}, DaoName());
}

void CDaoTableRecordset::OpenOrdered(const char *orderBy)
{
    openWith({}, tableColumn(orderBy));
}

void CDaoTableRecordset::openWith(std::vector<Condition> conditions, DaoName orderBy)
{
    openSource(AFX_DAO_USE_DEFAULT_TYPE, m_table.source(), std::move(conditions), orderBy);
}

// Gives the table's entry rather than the caller's text, so what reaches the statement is a name
// from the table. The first entry that matches wins, whatever its role.
DaoName CDaoTableRecordset::tableColumn(const char *name) const
{
    // Compared without regard to case, as the engine compares names.
    const QUtf8StringView wanted(name);
    for (int i = 0; i < m_table.count(); ++i) {
        const DaoName column = m_table.column(i).name;
        if (QAnyStringView::compare(QUtf8StringView(column.c_str()), wanted, Qt::CaseInsensitive) == 0)
            return column;
    }
    throw CDaoException::itemNotFound(QString::fromUtf8(name));
}

bool CDaoTableRecordset::bindsEntry(int index) const
{
    const DaoColumnInfo &column = m_table.column(index);
    // The shift binds tighter than the mask: for group 2 this reads bit 2 of m_groups. Key and
    // Parameter entries are not bound as result columns.
    return column.role == DaoColumnRole::Column
           || (column.role == DaoColumnRole::Optional && (m_groups >> column.group & 1u));
}

int CDaoTableRecordset::bindableCount() const
{
    int count = 0;
    for (int i = 0; i < m_table.count(); ++i)
        count += bindsEntry(i);
    return count;
}

void CDaoTableRecordset::SetColumnGroup(DaoColumnGroup group, bool bound)
{
    // The group's index must be below 32, the width of m_groups. Switching group 3 off clears the
    // bit of value 8 and leaves the other groups alone.
    const std::uint32_t bit = 1u << group.index;
    m_groups = bound ? m_groups | bit : m_groups & ~bit;
    m_nFields = bindableCount();
}

// Rebuilds m_bound from nothing, so a second open does not add to the first one's columns. Plain
// columns come first and the optional groups after them.
void CDaoTableRecordset::chooseColumns()
{
    m_bound.clear();
    const int count = m_table.count();
    const bool shortIntegers = m_table.integers() == DaoIntegers::Short;
    const auto bind = [&](int i) {
        DaoFieldRef field = m_table.field(*this, i);
        field.shortRange = shortIntegers;
        m_bound.push_back({m_table.column(i).name, field});
    };
    const auto isColumn = [&](int i) { return m_table.column(i).role == DaoColumnRole::Column; };
    if (m_table.binding() == DaoBinding::Adaptive) {
        // Every field is matched against every column: the exact names are compared as the
        // UTF-8 they are written in, each field's converted once.
        std::vector<std::pair<int, QByteArrayView>> columns;
        for (int i = 0; i < count; ++i) {
            if (isColumn(i))
                columns.emplace_back(i, QByteArrayView(m_table.column(i).name.c_str()));
        }
        // The result's fields lead here, so the bound columns follow the result's order. A field
        // without an entry is skipped, and an entry without a field stays unbound, its member
        // untouched by the exchange.
        for (int f = 0; f < GetFieldCount(); ++f) {
            const QByteArray field = GetFieldName(f).toUtf8();
            for (const auto &[i, name] : columns) {
                // The sizes are compared first, which settles most pairs cheaply. Unlike
                // tableColumn, this match regards case.
                if (field.size() == name.size() && field == name)
                    bind(i);
            }
        }
    } else {
        for (int i = 0; i < count; ++i) {
            if (isColumn(i))
                bind(i);
        }
    }
    // The optional groups the record has on follow, bound in full.
    for (int i = 0; i < count; ++i) {
        if (!isColumn(i) && bindsEntry(i))
            bind(i);
    }
    // An adaptive open can lower the count: with five plain columns in the table and three of them
    // in the result, it goes from 5 to 3, plus the optional ones.
    m_nFields = int(m_bound.size());
}

void CDaoTableRecordset::DoFieldExchange(CDaoFieldExchange *pFX)
{
    switch (pFX->m_nOperation) {
    case CDaoFieldExchange::BindParam:
        pFX->SetFieldType(CDaoFieldExchange::param);
        for (int i = 0; i < m_table.count(); ++i) {
            if (m_table.column(i).role == DaoColumnRole::Parameter)
                DFX_Field(pFX, m_table.column(i).name, m_table.field(*this, i));
        }
        break;
    // The list must be complete before the positions are bound, since Store and Fixup read both
    // from m_bound.
    case CDaoFieldExchange::BindField:
        chooseColumns();
        for (DaoBoundField &bound : m_bound)
            bound.column = bindColumn(bound.name);
        break;
    case CDaoFieldExchange::Store:
        // Every row of a table that is filled: the positions bound at the open serve.
        for (const DaoBoundField &bound : m_bound)
            storeColumn(bound.column, bound.field);
        break;
    case CDaoFieldExchange::Fixup:
        // Every row that is read: as the store, by the positions bound at the open.
        loadColumns(m_bound);
        break;
    }
}

void CDaoTableRecordset::CopyColumns(const CDaoTableRecordset &source)
{
    // Checked before the first field is copied, so a record of the wrong class leaves this one
    // unchanged.
    if (!m_table.describes(source))
        throw std::bad_cast();
    for (int i = 0; i < m_table.count(); ++i) {
        // Key entries are passed over, so this record keeps its own key members.
        if (m_table.column(i).role != DaoColumnRole::Key)
            m_table.copyField(*this, source, i);
    }
}
