#pragma once

#include <QString>

// A table, saved-query, column or parameter name written in the program's code. Only
// a constant can make one, so every identifier the database layer puts into SQL text
// is the program's own, never text read from a file or typed by a user.
class DaoName
{
public:
    constexpr DaoName() = default;
    consteval DaoName(const char *name) : m_name(name) {}

    const char *c_str() const { return m_name ? m_name : ""; }
    bool isEmpty() const { return !m_name || !*m_name; }
    QString toString() const { return QString::fromUtf8(c_str()); }

private:
    const char *m_name = nullptr;
};
