#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// The pads of the panels ("Pad Area") and the kinds of pad communication ("Pad Comm").
// Databases before version 1.003.005 list every pad once for all panels; later ones
// say per panel, in a Yes/No column, which pads it carries.

// A pad of the old layout.
class CPadArea
{
public:
    int m_nAnalogValue = 0;
    QString m_strName;
    QStringList m_astrComms;
};

// The pads of one panel, in table order: position k of each list is the k-th pad.
class CNewPadArea
{
public:
    std::vector<int> m_pnAnalogValues;
    QStringList m_astrNames;
    std::vector<QStringList> m_aastrComms;
};

class CPadComm
{
public:
    int m_nIndex = 0;
    QString m_strCommType;
};

// Whether a database of version `version` lists its pads per panel.
bool IsNewPadLayout(const QString &version);
