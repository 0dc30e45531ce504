#pragma once

#include "platform/dao/DaoRecordset.h"

#include <cstddef>
#include <memory>
#include <vector>

// The records a query hands back. The list owns them; whoever owns the list
// decides when they go.
using CRecordList = std::vector<std::unique_ptr<CDaoRecordset>>;

// The record at `index` as the class the query made it. A record of another class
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
