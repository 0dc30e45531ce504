/*
 * Works out which parts an order needs and how many, as text lines, and leaves their total in the
 * document's m_nTotalParts. A panel with a layout takes its parts from the device database;
 * another is ordered by model id, per counted button or as a whole. The summary rewrites the same
 * lines for a single panel.
 */
#include "virevevo/panel/PanelVirevevo.h"

#include "virevevo/panel/rows/DeviceRows.h"
#include "virevevo/panel/order/OrderText.h"
#include "virevevo/panel/PanelDocument.h"

#include <algorithm>
#include <vector>

int CPanelVirevevo::CountOrderedButtons() const
{
    const auto &areas = ButtonAreas();
    return static_cast<int>(std::count_if(areas.begin(), areas.end(), OrderText::IsCountedButton));
}

// The total is reset first, so each early return leaves it at 0 along with an empty list.
QString CPanelVirevevo::BuildLayoutParts(int quantity)
{
    CPanelDocument &doc = MutableDoc();
    doc.m_nTotalParts = 0;
    if (quantity <= 0)
        return {};
    const SPanelInfo &info = doc.m_PanelInfo;
    if (info.HasPanelLayout) {
        std::vector<SPanelLayoutPartData> parts;
        DeviceRows().GetPanelLayoutPartData(&parts, doc.m_LayoutInfo.LayoutId, info.BezelFinishId);
        QString list;
        for (const SPanelLayoutPartData &part : parts) {
            // More of a part's buttons excluded than the part counts orders none, not fewer.
            const int n = std::max(GetUnusedPartCount(part), 0) * quantity;
            doc.m_nTotalParts += n;
            if (n > 0)
                list += OrderText::PartLine(n, part.PartModelName, part.PartNumber, part.PartDescription);
        }
        return list;
    }

    // A panel ordered whole counts once per quantity; otherwise 5 counted buttons at quantity 3
    // give 15.
    int count = quantity;
    if (!doc.IsOrderedAsWholePanel()) {
        count = CountOrderedButtons() * quantity;
        if (count == 0)
            return {};
    }
    doc.m_nTotalParts = count;
    return QStringLiteral("%1 : %2").arg(count).arg(info.ModelId);
}

QString CPanelVirevevo::GetPartsSummary()
{
    if (!IsEngravableModel())
        return {};
    // A summary is a question: the order and its part total stay as they are.
    CPanelDocument &doc = MutableDoc();
    const int total = doc.m_nTotalParts;
    const QString parts = BuildLayoutParts(1);
    doc.m_nTotalParts = total;
    QStringList entries;
    for (const QString &line : OrderText::Lines(parts)) {
        const QString count = line.section(QLatin1Char(':'), 0, 0).trimmed();
        // The part name ends at its first blank: "5 : AB Grey" becomes "AB:5".
        const QString name = line.section(QLatin1Char(':'), 1, 1).trimmed().section(QLatin1Char(' '), 0, 0);
        entries << name + QLatin1Char(':') + count;
    }
    return entries.join(QLatin1Char(','));
}
