#pragma once

#include <QString>

#include <list>

class CAreaVirevevo;

// What an event carries to the host: the fields that event reads, every other one left
// at its default. Every member has one, so that a firer names only what it sets. The
// areas are the current panel's own, borrowed for the call.
struct SVirevevoEventInfo
{
    int x = 0;
    int y = 0;
    int flags = 0;
    const CAreaVirevevo *firstArea = nullptr;
    const CAreaVirevevo *secondArea = nullptr;
    std::list<const CAreaVirevevo *> areas{};
    // The count limit of an area list; the area number of OnTextChanged.
    int count = 0;
    QString caption{};
    QString firstText{};
    QString secondText{};
    int key = 0;
    int modifiers = 0;
    int localMode = 0;
    int layoutViewVisible = 0;
    QString action{};
    // The event a dispatch by name fires, and the one OnQueryEvent asks about.
    QString eventName{};
};
