#include "virevevo/models/orbel/PanelOrbel.h"

#include "virevevo/panel/rows/DeviceRows.h"
#include "virevevo/panel/PanelDocument.h"

#include <QStringList>

namespace {

// The rocker part of a position's configuration, by its programming type.
QString rockerPart(int position, int type)
{
    switch (type) {
    case 0: return QStringLiteral("Btn%1-RockerMode=0,Btn%1-PressHldMode=0,").arg(position);
    case 1: return QStringLiteral("Btn%1-RockerMode=1,Btn%1-PressHldMode=0,").arg(position);
    case 2: return QStringLiteral("Btn%1-RockerMode=1,Btn%1-PressHldMode=1,").arg(position);
    default: return {};
    }
}

void chopCommas(QString &text)
{
    while (text.endsWith(QLatin1Char(',')))
        text.chop(1);
}

} // namespace

// The cues of the programming areas shown, and each position's rocker modes and whether
// it is merged into the button above.
CPanelVirevevo::Configuration CPanelOrbelBase::GetCurrentConfiguration() const
{
    Configuration configuration;
    for (int p = 1; p <= Positions; ++p) {
        std::array<CAreaOrbel *, 3> shown{};
        GetPositionAreas(p, shown, false, true);
        for (const CAreaOrbel *area : shown) {
            if (area)
                configuration.cues += area->InputCue + QLatin1Char(':') + area->OutputCue + QLatin1Char(',');
        }
        QString &settings = configuration.settings;
        settings += rockerPart(p, Position(p).ProgramConfigType);
        if (p > 1)
            settings += QStringLiteral("Btn%1-MergeWBtn%2=%3,").arg(p).arg(p - 1).arg(Position(p).Height == 0 ? 1 : 0);
    }
    chopCommas(configuration.cues);
    chopCommas(configuration.settings);
    return configuration;
}

// The programming areas of the area's position: one, two or three, by its type.
QString CPanelOrbelBase::GetRelatedProgrammableAreas(int areaId) const
{
    if (areaId <= FaceAreas || areaId > AreaCount)
        return {};
    const int p = GetPositionOfArea(areaId);
    const int first = GetPositionAreaId(p, false, true);
    if (first == 0)
        return {};
    QStringList ids;
    for (int i = 0; i <= Position(p).ProgramConfigType; ++i)
        ids << QString::number(first + i);
    return ids.join(QLatin1Char(','));
}

bool CPanelOrbelBase::ReadBezelExtraData(int finishId)
{
    SFinishPartIds ids;
    if (!DeviceRows().GetFinishPartIds(finishId, &ids))
        return false;
    m_PartIds = {ids.single, ids.dbl, ids.triple, ids.singleSpacer, ids.doubleSpacer, ids.tripleSpacer};
    return true;
}

bool CPanelOrbelBase::CountParts(int quantity)
{
    m_PartCounts.fill(0);
    m_PartIds = {QStringLiteral("Single Buttons"), QStringLiteral("Double Buttons"), QStringLiteral("Triple Buttons"),
                 QString(), QString(), QString()};
    if (!ReadBezelExtraData(Doc().m_PanelInfo.BezelFinishId))
        return false;
    for (int p = 1; p <= Positions; ++p) {
        const SOrbelPosition &position = Position(p);
        const int first = GetPositionAreaId(p, true, false);
        if (first == 0 || GetAreaState(first) != 0)
            continue;
        ++m_PartCounts[static_cast<std::size_t>((position.IsSpacer ? 3 : 0) + position.Height - 1)];
    }
    for (int &count : m_PartCounts)
        count *= quantity;
    return true;
}

// "count : part" lines, the buttons' and then the spacers'.
QString CPanelOrbelBase::BuildLayoutParts(int quantity)
{
    // A list of nothing has no total: the order form must not print the last list's.
    if (quantity <= 0 || !CountParts(quantity)) {
        MutableDoc().m_nTotalParts = 0;
        return {};
    }
    QStringList buttons;
    QStringList spacers;
    int total = 0;
    for (std::size_t part = 0; part < m_PartCounts.size(); ++part) {
        const int count = m_PartCounts[part];
        total += count;
        if (count != 0)
            (part < 3 ? buttons : spacers) << QStringLiteral("%1 : %2").arg(count).arg(m_PartIds[part]);
    }
    MutableDoc().m_nTotalParts = total;
    QStringList lists;
    for (const QStringList *list : {&buttons, &spacers}) {
        if (!list->isEmpty())
            lists << list->join(QStringLiteral("\r\n"));
    }
    return lists.join(QStringLiteral("\r\n"));
}

// "part:count" items for one layout, the buttons' named up to the first blank of their
// part number (the whole number when it has none), the spacers' by the whole number.
// The order's quantity and part total are left as they are.
QString CPanelOrbelBase::GetPartsSummary()
{
    if (!CountParts(1))
        return {};
    QStringList buttons;
    QStringList spacers;
    for (std::size_t part = 0; part < m_PartCounts.size(); ++part) {
        const int count = m_PartCounts[part];
        if (count == 0)
            continue;
        QString id = m_PartIds[part];
        if (part < 3) {
            const qsizetype blank = id.indexOf(QLatin1Char(' '));
            if (blank >= 0)
                id.truncate(blank);
            buttons << QStringLiteral("%1:%2").arg(id).arg(count);
        } else {
            spacers << QStringLiteral("%1:%2").arg(id).arg(count);
        }
    }
    QStringList lists;
    for (const QStringList *list : {&buttons, &spacers}) {
        if (!list->isEmpty())
            lists << list->join(QStringLiteral(", "));
    }
    return lists.join(QLatin1Char(','));
}
