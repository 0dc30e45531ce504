/*
 * Turns version texts into numbers and compares them. Both readers build their numbers through
 * appendDigit, so an overlong run of digits saturates instead of overflowing. CompareVersion takes
 * arrays of unequal length too, since numberAt fills the gaps with 0.
 */
#include "restivo/core/VersionNumbers.h"

#include <climits>

namespace {

// Appends a decimal digit, holding at the largest value rather than wrapping.
long appendDigit(long number, QChar digit)
{
    const int value = digit.digitValue();
    // The test comes before the multiplication because signed overflow is undefined. With LONG_MAX
    // at 2147483647, 214748364 still takes a 7, but an 8 gives LONG_MAX.
    if (number > (LONG_MAX - value) / 10)
        return LONG_MAX;
    return number * 10 + value;
}

bool isAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

long numberAt(const std::vector<long> &numbers, int i)
{
    return i < static_cast<int>(numbers.size()) ? numbers[static_cast<size_t>(i)] : 0;
}

} // namespace

long VersionStringToVersionLong(const QString &text)
{
    long number = 0;
    for (const QChar c : text) {
        if (isAsciiDigit(c))
            number = appendDigit(number, c);
    }
    return number;
}

std::vector<long> VersionStringToVersionArray(const QString &text, int capacity)
{
    std::vector<long> numbers;
    long run = 0;
    bool inRun = false;
    // The end of the text closes the last run as any other separator does.
    for (qsizetype i = 0; i <= text.size(); ++i) {
        const QChar c = i < text.size() ? text.at(i) : QChar();
        if (isAsciiDigit(c)) {
            run = appendDigit(run, c);
            inRun = true;
            continue;
        }
        // In 1.2b.3 the b drops the 2, while the null character at the end is no letter and lets
        // the 3 in.
        if (inRun && !c.isLetter() && static_cast<int>(numbers.size()) < capacity)
            numbers.push_back(run);
        run = 0;
        inRun = false;
    }
    return numbers;
}

int CompareVersion(const std::vector<long> &a, const std::vector<long> &b, int count)
{
    for (int i = 0; i < count; ++i) {
        const long left = numberAt(a, i);
        const long right = numberAt(b, i);
        if (left != right)
            return left > right ? 1 : -1;
    }
    return 0;
}
