/*
 * Turns the names and "Join" texts of reserved-join rows into name and number pairs appended to a
 * join list. Both texts are split at semicolons and paired by position, and the shorter side
 * decides how many pairs there are. An interlock row may instead give a run, whose names are made
 * up from the first one while numbers last.
 */
#include "vorpex32/JoinRowRules.h"

#include "vorpex32/DecimalText.h"
#include "vorpex32/JoinData.h"

#include <QList>
#include <QStringView>

#include <algorithm>

namespace {

// Splitting an empty text would give one empty item, hence the early return. The items are views
// into text, which must outlive them.
QList<QStringView> items(const QString &text)
{
    if (text.isEmpty())
        return {};
    return QStringView(text).split(u';');
}

// The numbers of a "Join" text at every `step`-th item from the first, at most `limit`.
std::vector<int> joinNumbers(const QString &joins, int step, qsizetype limit)
{
    std::vector<int> numbers;
    const QList<QStringView> all = items(joins);
    // With step 2, "5;1;7;1" gives 5 and 7.
    for (qsizetype i = 0; i < all.size() && qsizetype(numbers.size()) < limit; i += step)
        numbers.push_back(AtoiValue(all[i]));
    return numbers;
}

// The length of a run "first;*N", or -1 when the text is not one.
qint64 runLength(const QString &names)
{
    const qsizetype separator = names.indexOf(u';');
    if (separator < 0 || separator + 1 >= names.size() || names.at(separator + 1) != u'*')
        return -1;
    // "Source 1;*4" gives 4. A negative length becomes 0, which keeps it apart from the -1 for no
    // run.
    return std::max(0, AtoiValue(QStringView(names).mid(separator + 2)));
}

void appendPaired(CJoinList &list, const QList<QStringView> &names, const std::vector<int> &numbers)
{
    const qsizetype count = std::min(names.size(), qsizetype(numbers.size()));
    for (qsizetype i = 0; i < count; ++i)
        list.Append(names[i].toString(), numbers[size_t(i)]);
}

} // namespace

qint64 CountInterlockNames(const QString &names)
{
    if (names.isEmpty())
        return 0;
    const qint64 run = runLength(names);
    return run >= 0 ? run : items(names).size();
}

void AppendInterlockRow(CJoinList &list, const QString &names, const QString &joins)
{
    if (names.isEmpty())
        return;
    const qint64 run = runLength(names);
    if (run < 0) {
        const QList<QStringView> all = items(names);
        appendPaired(list, all, joinNumbers(joins, 2, all.size()));
        return;
    }
    // The length of the "Join" text bounds the limit without losing a number, as every second item
    // can never outnumber the characters.
    const std::vector<int> numbers = joinNumbers(joins, 2, qsizetype(std::min<qint64>(run, joins.size())));
    QStringView stem = QStringView(names).left(names.indexOf(u';'));
    // Takes the digit off the first name: "Source 1" leaves "Source ", to which 1, 2, 3 and so on
    // are added.
    stem.chop(1);
    for (size_t i = 0; i < numbers.size(); ++i)
        list.Append(stem.toString() + QString::number(i + 1), numbers[i]);
}

void AppendMomentarToAnalogRow(CJoinList &list, const QString &names, const QString &joins)
{
    appendPaired(list, items(names), joinNumbers(joins, 1, 2));
}

void AppendMomentaryRow(CJoinList &list, const QString &name, int join)
{
    list.Append(name, join);
}

void AppendToggleRow(CJoinList &list, const QString &name, const QString &joins)
{
    const std::vector<int> numbers = joinNumbers(joins, 1, 1);
    if (!numbers.empty())
        list.Append(name, numbers.front());
}
