#pragma once

#include <QString>

#include <list>

class CAreaVirevevo;

// What a panel model hands to the event dispatcher: the event's name and the fields
// that event reads. The areas are the panel's own, borrowed for the call.
struct SVirevevoEventInfo
{
    int x = 0;
    int y = 0;
    int flags = 0;
    const CAreaVirevevo *firstArea = nullptr;
    const CAreaVirevevo *secondArea = nullptr;
    std::list<const CAreaVirevevo *> areas;
    // The count limit of an area list; the area number of OnTextChanged.
    int count = 0;
    QString caption;
    QString firstText;
    QString secondText;
    int key = 0;
    int modifiers = 0;
    int localMode = 0;
    int layoutViewVisible = 0;
    QString action;
    QString eventName;
};
