/*
 * Turns comma-separated id text into lists of integers. Both parsers cut the text with Tokens and
 * read numbers with ToInt, which reports no failure: an unreadable token becomes 0, so 0 may stand
 * among the ids. ParseExtended adds ranges and two keywords and needs the button count to bound
 * them.
 */
#include "virevevo/panel/areas/IdList.h"

#include <algorithm>
#include <limits>

namespace IdList {

QStringList Tokens(const QString &text)
{
    return text.split(QLatin1Char(','), Qt::SkipEmptyParts);
}

int ToInt(const QString &token)
{
    qsizetype i = 0;
    const qsizetype n = token.size();
    while (i < n && (token[i] == QLatin1Char(' ') || (token[i] >= QLatin1Char('\t') && token[i] <= QLatin1Char('\r'))))
        ++i;
    bool negative = false;
    if (i < n && (token[i] == QLatin1Char('+') || token[i] == QLatin1Char('-'))) {
        negative = token[i] == QLatin1Char('-');
        ++i;
    }
    // Saturate rather than overflow on absurdly long numbers.
    long long value = 0;
    for (; i < n && token[i] >= QLatin1Char('0') && token[i] <= QLatin1Char('9'); ++i) {
        // The cap is one past the int maximum, so "-2147483648" keeps its full size until the sign
        // is applied. The clamp below brings a positive 2147483648 down to 2147483647.
        value = std::min<long long>(value * 10 + (token[i].unicode() - '0'),
                                    static_cast<long long>(std::numeric_limits<int>::max()) + 1);
    }
    value = negative ? -value : value;
    return static_cast<int>(std::clamp<long long>(value, std::numeric_limits<int>::min(),
                                                  std::numeric_limits<int>::max()));
}

std::list<int> Parse(const QString &text)
{
    std::list<int> ids;
    for (const QString &token : Tokens(text))
        ids.push_back(ToInt(token));
    return ids;
}

std::list<int> ParseExtended(const QString &text, int buttonCount)
{
    std::list<int> ids;
    for (const QString &token : Tokens(text)) {
        // A dash anywhere makes the token a range. With 8 buttons, "6-20" gives 6, 7, 8, and a
        // reversed "5-3" gives nothing.
        const qsizetype dash = token.indexOf(QLatin1Char('-'));
        if (dash >= 0) {
            // Only buttons that exist: a range from a database cannot make the list
            // longer than the panel.
            const int lo = std::max(ToInt(token.left(dash)), 1);
            const int hi = std::min(ToInt(token.mid(dash + 1)), buttonCount);
            for (int id = lo; id <= hi; ++id)
                ids.push_back(id);
        } else if (token.contains(QLatin1String("All"))) {
            // Ids from earlier tokens are dropped, so "2,All" with 3 buttons gives 1, 2, 3 without
            // a second 2.
            ids.clear();
            for (int id = 1; id <= buttonCount; ++id)
                ids.push_back(id);
            break;
        } else if (token.contains(QLatin1String("None"))) {
            ids.clear();
            break;
        } else {
            ids.push_back(ToInt(token));
        }
    }
    return ids;
}

} // namespace IdList
