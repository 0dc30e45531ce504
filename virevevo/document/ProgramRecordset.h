#pragma once

#include "platform/dao/ColumnTable.h"
#include "platform/dao/DaoRecordset.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <utility>
#include <variant>
#include <vector>

// Base of the program's own recordsets. Their readers pass their own SELECT texts; the
// values a text selects by are named parameters (":Name") given here, so that nothing
// from a database row or a layout file ever becomes part of the statement.
class CProgramRecordset : public CDaoRecordset
{
public:
    // `defaultSql` is the bracketed table or saved query the class stands for, or null
    // for the classes whose readers always pass their own text.
    CProgramRecordset(CDaoDatabase *database, const char *defaultSql, int fieldCount, OpenType defaultType)
        : CDaoRecordset(database)
        , m_defaultSql(QString::fromUtf8(defaultSql))
    {
        m_nFields = fieldCount;
        m_nDefaultType = defaultType;
    }

    QString GetDefaultSQL() const override { return m_defaultSql; }

    void SetParameter(const char *name, std::int32_t value) { m_parameters.emplace_back(name, value); }
    void SetParameter(const char *name, const QString &value) { m_parameters.emplace_back(name, value); }

    // Derived classes exchange their columns, then call this for the parameters.
    void DoFieldExchange(CDaoFieldExchange *pFX) override
    {
        for (auto &[name, value] : m_parameters)
            std::visit([&](auto &v) { exchangeParameter(pFX, name.constData(), v); }, value);
    }

protected:
    // The two ways a class binds its column table, each followed by the parameters:
    // only the columns the source has (counted into m_nFields), or every column.
    template <class R, class Columns>
    void exchangeAdaptive(CDaoFieldExchange *pFX, R &self, const Columns &columns)
    {
        m_nFields = exchangePresentColumns(pFX, self, columns);
        CProgramRecordset::DoFieldExchange(pFX);
    }

    template <class R, class Columns>
    void exchangeFixed(CDaoFieldExchange *pFX, R &self, const Columns &columns)
    {
        exchangeColumns(pFX, self, columns);
        CProgramRecordset::DoFieldExchange(pFX);
    }

private:
    QString m_defaultSql;
    std::vector<std::pair<QByteArray, std::variant<std::int32_t, QString>>> m_parameters;
};
