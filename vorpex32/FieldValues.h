#pragma once

#include <QVariant>

#include <cstdint>

// Column values read as the database's column types give them: a 32-bit or a 16-bit
// integer (a larger value keeps its low bits, a text without digits reads 0), and a
// Yes/No value that counts only as True (-1). Null reads as 0 and as not True. The
// integer forms take what a row cursor reads.

inline int LongValue(qint64 value)
{
    return std::int32_t(value);
}

inline int ShortValue(qint64 value)
{
    return std::int16_t(value);
}

inline bool IsTrueValue(qint64 value)
{
    return value == -1;
}

inline int LongValue(const QVariant &value)
{
    return LongValue(value.toLongLong());
}

inline int ShortValue(const QVariant &value)
{
    return ShortValue(value.toLongLong());
}

inline bool IsTrueValue(const QVariant &value)
{
    return IsTrueValue(value.toLongLong());
}
