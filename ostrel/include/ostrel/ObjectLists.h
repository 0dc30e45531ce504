#pragma once

#include "ostrel/OstrelExport.h"

#include <list>

// The base of objects kept in the library's lists: deleted through it.
class OSTREL_EXPORT CObject
{
public:
    CObject() = default;
    CObject(const CObject &) = default;
    CObject &operator=(const CObject &) = default;
    virtual ~CObject();
};

using CObList = std::list<CObject *>;

// Deletes every element, in list order, and empties the list.
OSTREL_EXPORT void ZqDeleteList(CObList *list);
// Removes the first node holding obj and deletes obj; 0 when it is not in the list.
OSTREL_EXPORT int ZqDeleteObj(CObList *list, CObject *obj);
// The position of the first node holding obj; -1 when there is none.
OSTREL_EXPORT int ZqFindListIndex(const CObList *list, const CObject *obj);
