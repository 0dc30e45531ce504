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
    for (int i = 0; i < Count() && size_t(i) < m_pnTypes.size(); ++i) {
        if (m_pnJoins[size_t(i)] == join && m_pnTypes[size_t(i)] == type)
            return i;
    }
    return -1;
}

int CJoinList::IndexOfName(const QString &name) const
{
    return int(m_astrNames.indexOf(name));
}

void CJoinList::Append(const QString &name, int join)
{
    m_astrNames << name;
    m_pnJoins.push_back(join);
}

void CJoinList::Reserve(int count)
{
    m_astrNames.reserve(count);
    m_pnJoins.reserve(size_t(count));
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
