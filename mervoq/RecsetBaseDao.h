#pragma once

#include "platform/dao/ColumnTable.h"
#include "platform/dao/DaoRecordset.h"

#include <QString>

#include <cstdint>
#include <typeinfo>

// Base of the query library's recordsets. Each typed class is used three ways: as
// the live recordset a query walks, as a detached record filled by Copy from it,
// and as a writer (AddNew, members, Update) on a layout file.
class CRecset_BaseDao : public CDaoRecordset
{
public:
    explicit CRecset_BaseDao(CDaoDatabase *database = nullptr);

    // Takes the column values of `source`, a recordset of the same class.
    virtual void Copy(const CRecset_BaseDao *source);

protected:
    // Copy is handed recordsets through the base; a record of another class is a
    // caller's mistake that would otherwise read the wrong members.
    template <class R>
    static const R &sameClass(const CRecset_BaseDao *source)
    {
        const R *typed = dynamic_cast<const R *>(source);
        if (!typed)
            throw std::bad_cast();
        return *typed;
    }
};

enum class Binding {
    Fixed,    // every column must be there, or the open fails
    Adaptive, // only the columns the source has; m_nFields counts them
};

// The typed recordsets describe themselves with a table: `Columns()` lists (column,
// member) in exchange order, `kBinding` says how they bind, and a class with a
// parameter gives `Parameter()`. Binding and copying follow from the table.
template <class Derived, class Base = CRecset_BaseDao>
class CTypedRecset : public Base
{
public:
    // `fields` is the most columns the class binds; `params` 1 when it has a parameter.
    CTypedRecset(CDaoDatabase *database, int fields, int params = 0)
        : Base(database)
    {
        this->m_nFields = fields;
        this->m_nParams = params;
    }

    void DoFieldExchange(CDaoFieldExchange *pFX) override
    {
        Derived &self = static_cast<Derived &>(*this);
        if constexpr (Derived::kBinding == Binding::Adaptive)
            this->m_nFields = exchangePresentColumns(pFX, self, Derived::Columns());
        else
            exchangeColumns(pFX, self, Derived::Columns());
        if constexpr (requires { Derived::Parameter(); }) {
            const auto parameter = Derived::Parameter();
            exchangeParameter(pFX, parameter.name, self.*(parameter.member));
        }
    }

    void Copy(const CRecset_BaseDao *source) override
    {
        CRecset_BaseDao::Copy(source);
        copyColumns(static_cast<Derived &>(*this), CRecset_BaseDao::sameClass<Derived>(source),
                    Derived::Columns());
    }
};
