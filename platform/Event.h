#pragma once

#include <functional>
#include <list>
#include <utility>

// A native event as the program's classes raise it: handlers are called synchronously,
// the most recently hooked first. Qt signals call in connection order, which is the
// opposite, so they are not used for these events.
template <class... Args>
class Event
{
public:
    using Handler = std::function<void(Args...)>;

    int hook(Handler handler)
    {
        const int id = ++m_lastId;
        m_handlers.push_front({id, std::move(handler)});
        return id;
    }

    void unhook(int id)
    {
        m_handlers.remove_if([id](const Entry &e) { return e.id == id; });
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
    int m_lastId = 0;
};
