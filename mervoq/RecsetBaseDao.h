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
