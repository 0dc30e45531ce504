#pragma once

#include "platform/dao/DaoFieldExchange.h"
#include "platform/dao/DaoRecordset.h"

#include <tuple>

// Recordset classes describe their columns once, as a table of (column name, member),
// in exchange order; binding, adaptive binding and copying all walk that table.
template <class R, class T>
struct ColumnBinding
{
    const char *name;
    T R::*member;
};

template <class R, class T>
constexpr ColumnBinding<R, T> column(const char *name, T R::*member)
{
    return {name, member};
}

// Binds every column; a column missing from the source fails the open.
template <class R, class... C>
void exchangeColumns(CDaoFieldExchange *pFX, R &record, const std::tuple<C...> &columns)
{
    pFX->SetFieldType(CDaoFieldExchange::outputColumn);
    std::apply([&](const auto &...c) { (DFX(pFX, c.name, record.*(c.member)), ...); }, columns);
}

// Binds only the columns the source has, comparing names exactly, in the order of the
// source's fields; the others keep their constructor values. Returns how many it bound.
template <class R, class... C>
int exchangePresentColumns(CDaoFieldExchange *pFX, R &record, const std::tuple<C...> &columns)
{
    pFX->SetFieldType(CDaoFieldExchange::outputColumn);
    const CDaoRecordset &rs = *pFX->m_prs;
    int bound = 0;
    for (int i = 0; i < rs.GetFieldCount(); ++i) {
        const QByteArray field = rs.GetFieldName(i).toUtf8();
        std::apply([&](const auto &...c) {
            ((field == c.name ? (DFX(pFX, c.name, record.*(c.member)), ++bound) : 0), ...);
        }, columns);
    }
    return bound;
}

template <class R, class... C>
void copyColumns(R &target, const R &source, const std::tuple<C...> &columns)
{
    std::apply([&](const auto &...c) { ((target.*(c.member) = source.*(c.member)), ...); }, columns);
}

template <class T>
void exchangeParameter(CDaoFieldExchange *pFX, const char *name, T &value)
{
    pFX->SetFieldType(CDaoFieldExchange::param);
    DFX(pFX, name, value);
}
