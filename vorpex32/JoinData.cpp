/*
 * Searches and fills the join lists, in which a position ties a join number to a row of names.
 * Lookups walk from the start, so the first of several duplicates wins and -1 means absent. Append
 * and AssignRows set numbers and name rows together, which Name relies on.
 */
#include "vorpex32/JoinData.h"

CJoinList::~CJoinList() = default;

int CJoinList::IndexOfJoin(int join) const
{
    for (int i = 0; i < Count(); ++i) {
        if (m_pnJoins[size_t(i)] == join)
            return i;
    }
    return -1;
}

int CJoinValue::IndexOf(int join, int type) const
{
    // The second bound lets a list filled without types answer -1 instead of reading past their
    // end.
    for (int i = 0; i < Count() && size_t(i) < m_pnTypes.size(); ++i) {
        if (m_pnJoins[size_t(i)] == join && m_pnTypes[size_t(i)] == type)
            return i;
    }
    return -1;
}

int CJoinList::IndexOfName(const QString &name) const
{
    for (int i = 0; i < Count(); ++i) {
        if (Name(i) == name)
            return i;
    }
    return -1;
}

void CJoinList::Append(const QString &name, int join)
{
    m_pnNameRows.push_back(int(m_astrNames.size()));
    m_astrNames << name;
    m_pnJoins.push_back(join);
}

void CJoinList::AssignRows(const QStringList &names, std::vector<int> rows, std::vector<int> joins)
{
    m_astrNames = names;
    m_pnNameRows = std::move(rows);
    m_pnJoins = std::move(joins);
}

int KeyboardJoinType(const QString &text)
{
    if (text == QLatin1String("Digital"))
        return 0;
    if (text == QLatin1String("Analog"))
        return 1;
    if (text == QLatin1String("Serial"))
        return 2;
    return -1;
}

QString JoinRangeText(int min, int max)
{
    return QStringLiteral("%1;%2").arg(min).arg(max);
}
