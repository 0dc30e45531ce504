#include "virevevo/models/bexol10/PanelBexol10.h"

#include "virevevo/panel/rows/DeviceRows.h"
#include "virevevo/panel/PanelDocument.h"

#include <QStringList>

namespace {

enum Part { Single, Double, Triple };

// The part a column of that type carries.
Part partOf(int type)
{
    return type == 6 ? Single : type == 3 ? Double : Triple;
}

} // namespace

bool CPanelBexol10::GetBezelButtonPartIds(int finishId, QString *single, QString *dbl, QString *triple) const
{
    SFinishPartIds ids;
    if (!DeviceRows().GetFinishPartIds(finishId, &ids))
        return false;
    *single = ids.single;
    *dbl = ids.dbl;
    *triple = ids.triple;
    return true;
}

bool CPanelBexol10::ReadPartIds()
{
    m_PartIds = {QStringLiteral("Single Buttons"), QStringLiteral("Double Buttons"), QStringLiteral("Triple Buttons")};
    return GetBezelButtonPartIds(Doc().m_PanelInfo.BezelFinishId, &m_PartIds[Single], &m_PartIds[Double],
                                 &m_PartIds[Triple]);
}

std::array<int, 3> CPanelBexol10::CountParts() const
{
    std::array<int, 3> counts{};
    // A column with an excluded cap is no part at all.
    if (!IsLeftColumnExcluded())
        ++counts[partOf(m_nLeftColumnType)];
    if (!IsRightColumnExcluded())
        ++counts[partOf(m_nRightColumnType)];
    return counts;
}

QString CPanelBexol10::BuildLayoutParts(int quantity)
{
    // A list of nothing has no total: the order form must not print the last list's.
    if (!ReadPartIds() || quantity < 1) {
        MutableDoc().m_nTotalParts = 0;
        return {};
    }
    const std::array<int, 3> counts = CountParts();
    QStringList lines;
    for (std::size_t part = 0; part < counts.size(); ++part) {
        if (counts[part] != 0)
            lines << QStringLiteral("%1 : %2").arg(counts[part] * quantity).arg(m_PartIds[part]);
    }
    MutableDoc().m_nTotalParts = (counts[Single] + counts[Double] + counts[Triple]) * quantity;
    return lines.join(QStringLiteral("\r\n"));
}

QString CPanelBexol10::GetPartsSummary()
{
    ReadPartIds();
    const std::array<int, 3> counts = CountParts();
    QStringList items;
    for (std::size_t part = 0; part < counts.size(); ++part) {
        if (counts[part] == 0)
            continue;
        // The name is the part number up to its first blank; a number without one is
        // its own name.
        const QString &id = m_PartIds[part];
        const qsizetype blank = id.indexOf(QLatin1Char(' '));
        items << QStringLiteral("%1:%2").arg(blank < 0 ? id : id.left(blank)).arg(counts[part]);
    }
    return items.join(QStringLiteral(", "));
}

int CPanelBexol10::CountOrderedButtons() const
{
    int count = 0;
    int first = 0, last = 0;
    for (const bool left : {true, false}) {
        left ? GetLeftColumnRange(&first, &last) : GetRightColumnRange(&first, &last);
        for (int i = std::max(first, 1); i <= last; ++i) {
            const CAreaVirevevo *area = Area(i);
            if (area && area->IsButton && area->IsVisible && !area->IsHidden)
                ++count;
        }
    }
    return count;
}
