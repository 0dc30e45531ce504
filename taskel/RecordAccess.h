#pragma once

#include "platform/dao/DaoRecordset.h"
#include "taskel/RecordList.h"

#include <cstddef>

// A record of a query list as the class the query made it. A record of another class
// throws std::bad_cast rather than being read through the wrong members.
template <class R>
const R &recordAs(const std::unique_ptr<CDaoRecordset> &record)
{
    return dynamic_cast<const R &>(*record);
}

template <class R>
const R &recordAt(const CRecordList &list, std::size_t index)
{
    return recordAs<R>(list.at(index));
}
