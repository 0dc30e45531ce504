#pragma once

#include <algorithm>
#include <functional>
#include <list>
#include <utility>

// A native event as the program's classes raise it: handlers are called synchronously,
// the most recently hooked first. Qt signals call in connection order, which is the
// opposite, so they are not used for these events.
// Hook ids are unique across all events, so an id can only ever unhook what it hooked.
inline int NextEventHookId()
{
    static int lastId = 0;
    return ++lastId;
}

template <class... Args>
class Event
{
public:
    using Handler = std::function<void(Args...)>;

    int hook(Handler handler)
    {
        const int id = NextEventHookId();
        m_handlers.push_front({id, std::move(handler)});
        return id;
    }

    // 0 when the hook was removed, 1 when no hook of this event had that id.
    int unhook(int id)
    {
        const auto it = std::find_if(m_handlers.begin(), m_handlers.end(), [id](const Entry &e) { return e.id == id; });
        if (it == m_handlers.end())
            return 1;
        m_handlers.erase(it);
        return 0;
    }

    void raise(Args... args) const
    {
        // A handler may unhook itself or others while being called.
        const auto snapshot = m_handlers;
        for (const Entry &e : snapshot)
            e.handler(args...);
    }

    bool isHooked() const { return !m_handlers.empty(); }

private:
    struct Entry
    {
        int id;
        Handler handler;
    };
    std::list<Entry> m_handlers;
};
