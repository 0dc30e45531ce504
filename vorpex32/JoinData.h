#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// The join data of the panel-definition database. A join is a numbered signal of a
// touch panel; each list pairs its names with its join numbers by position, and the
// readers keep the two the same length, so that a name never takes another's number.
class CJoinList
{
public:
    virtual ~CJoinList();

    int Count() const { return int(m_pnJoins.size()); }
    // The first position holding the join number, or -1.
    int IndexOfJoin(int join) const;
    // The first position holding the name (exact comparison), or -1.
    int IndexOfName(const QString &name) const;
    const QString &Name(int position) const { return m_astrNames.at(m_pnNameRows[size_t(position)]); }
    void Append(const QString &name, int join);
    // Replaces the pairs with those of one column of a table whose columns all take
    // their names from its rows: position i pairs `names[rows[i]]` with `joins[i]`.
    // The names are shared, not copied, by every column given them.
    void AssignRows(const QStringList &names, std::vector<int> rows, std::vector<int> joins);

    QString m_strKey;
    std::vector<int> m_pnJoins;

private:
    // The names the pairs take theirs from, by the row each position gives.
    QStringList m_astrNames;
    std::vector<int> m_pnNameRows;
};

// A column of an old-format join-definitions table, a reserved join list, or the
// internal keyboard's joins (which alone use the types: 0 digital, 1 analog, 2 serial,
// -1 other).
class CJoinValue : public CJoinList
{
public:
    // The first position holding both the join number and the type, or -1.
    int IndexOf(int join, int type) const;

    std::vector<int> m_pnTypes;
};

// A panel's rows of the new format's "Digital Reserved Joins".
class CDigitalReservedJoinData : public CJoinList
{
};

// A panel's rows of "Analog Reserved Joins": each join's range, default and flag at
// the join's position.
class CAnalogReservedJoinData : public CJoinList
{
public:
    std::vector<int> m_pnMax;
    std::vector<int> m_pnMin;
    std::vector<int> m_pnDefault;
    std::vector<int> m_pnFlags;
};

// The value range and flag of an old-format reserved analog join.
class CAnalogResJoins
{
public:
    quint16 m_nJoin = 0;
    QString m_strRange; // "min;max"
    int m_nFlag = 0;
};

// The keyboard type code of a "Join Type" text.
int KeyboardJoinType(const QString &text);
// A "min;max" range text.
QString JoinRangeText(int min, int max);
