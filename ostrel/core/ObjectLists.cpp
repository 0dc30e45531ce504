/*
 * Finds and deletes objects in a list by pointer, treating the list as their owner; null arguments
 * are accepted and change nothing.
 */
#include "ostrel/ObjectLists.h"

#include <algorithm>

CObject::~CObject() = default;

void ZqDeleteList(CObList *list)
{
    if (!list)
        return;
    for (CObject *object : *list)
        delete object;
    list->clear();
}

int ZqDeleteObj(CObList *list, CObject *obj)
{
    if (!list || !obj)
        return 0;
    const auto found = std::find(list->begin(), list->end(), obj);
    if (found == list->end())
        return 0;
    // Only the first matching entry goes, so an object must not be listed twice, or a pointer to
    // the deleted object would remain.
    list->erase(found);
    delete obj;
    return 1;
}

int ZqFindListIndex(const CObList *list, const CObject *obj)
{
    if (!list || !obj)
        return -1;
    const auto found = std::find(list->begin(), list->end(), obj);
    return found == list->end() ? -1 : static_cast<int>(std::distance(list->begin(), found));
}
