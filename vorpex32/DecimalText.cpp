/*
 * Turns the decimal number at the start of a text into an int, holding the running value within
 * range at each digit.
 */
#include "vorpex32/DecimalText.h"

#include <QtGlobal>

#include <algorithm>
#include <cstdint>

int AtoiValue(QStringView text)
{
    qsizetype i = 0;
    while (i < text.size() && text[i].isSpace())
        ++i;
    const bool negative = i < text.size() && text[i] == u'-';
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+'))
        ++i;
    qint64 value = 0;
    // The cap one above INT32_MAX lets -2147483648 come out exact and keeps the next value * 10
    // from overflowing.
    for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i)
        value = std::min<qint64>(value * 10 + (text[i].unicode() - u'0'), qint64(INT32_MAX) + 1);
    value = negative ? -value : std::min<qint64>(value, INT32_MAX);
    return int(std::max<qint64>(value, INT32_MIN));
}
