#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// What a panel offers at its video output and inputs, one entry per panel column of
// "Output Resolutions" and "Video Source Input Cards"; position i of each list belongs
// to the i-th row offered on the panel.

class CRefreshRate
{
public:
    QStringList m_astrResolutions;
    QStringList m_astrRates;
    QStringList m_astrSizes;
};

class CVideoInput
{
public:
    std::vector<int> m_pnInputValues;
    QStringList m_astrMotherCards;
    QStringList m_astrDaughterCards;
};
