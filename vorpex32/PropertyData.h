#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

// The properties of the objects of a touch-panel page (buttons, gauges, lists), each
// known by a number.

// One object column of the fallback file's "Object Properties": the object's value of
// the property at the same position.
class CObjectProp
{
public:
    std::vector<int> m_pnValues;
    std::uint16_t m_nObjectCode = 0;
    std::vector<int> m_pnPropIds;
};

// A panel's property records from the saved query "PropertiesForPanel"; position i of
// every list belongs to record i.
class CKelvoPropsData
{
public:
    int Count() const { return int(m_pnPropertyId.size()); }

    QString m_strPanel;
    int m_nFamilyId = 0;
    std::vector<int> m_pnObjectId;
    std::vector<int> m_pnPropertyTypeId;
    QStringList m_astrDescription;
    std::vector<int> m_pnPropertyId;
    std::vector<int> m_pnIoId;
    std::vector<int> m_pnBelongsToId;
};
