#include "virevevo/panel/PanelVirevevo.h"

#include "virevevo/panel/rows/DeviceRows.h"
#include "virevevo/panel/ModelTests.h"
#include "virevevo/panel/order/OrderText.h"
#include "virevevo/panel/PanelDocument.h"

#include <algorithm>
#include <vector>

namespace {

QString partLine(int count, const QString &modelName, const QString &number, const QString &description)
{
    return QStringLiteral("%1 : %2 (%3) %4\r\n").arg(count).arg(modelName, number, description);
}

} // namespace

QString CPanelVirevevo::BuildLayoutParts(int quantity)
{
    CPanelDocument &doc = *GetActiveVirevevoDoc();
    doc.m_nTotalParts = 0;
    if (quantity <= 0)
        return {};
    const SPanelInfo &info = doc.m_PanelInfo;
    if (ModelTests::IsCombinablePanel(info))
        return BuildCombinablePanelParts(quantity);

    if (info.HasPanelLayout) {
        std::vector<SPanelLayoutPartData> parts;
        DeviceRows().GetPanelLayoutPartData(&parts, doc.m_LayoutInfo.LayoutId, info.BezelFinishId);
        QString list;
        for (const SPanelLayoutPartData &part : parts) {
            // More of a part's buttons excluded than the part counts orders none, not fewer.
            const int n = std::max(GetUnusedPartCount(part), 0) * quantity;
            doc.m_nTotalParts += n;
            if (n > 0)
                list += partLine(n, part.PartModelName, part.PartNumber, part.PartDescription);
        }
        return list;
    }

    int count = quantity;
    if (!doc.IsOrderedAsWholePanel()) {
        count = CountOrderedButtons() * quantity;
        if (count == 0)
            return {};
    }
    doc.m_nTotalParts = count;
    return QStringLiteral("%1 : %2").arg(count).arg(info.ModelId);
}

QString CPanelVirevevo::BuildCombinablePanelParts(int quantity)
{
    CPanelDocument &doc = *GetActiveVirevevoDoc();
    const auto shown = [this](int buttonId) {
        const CAreaVirevevo *area = GetAreaById(buttonId);
        return area && area->IsVisible && !area->IsHidden;
    };

    QStringList counted;
    std::vector<const SBezelPartAreaImage *> listed;
    std::vector<const SBezelPartAreaImage *> grouped;
    const auto countOnce = [&](const SBezelPartAreaImage &part) {
        if (!ListHasString(counted, part.PartNumber))
            listed.push_back(&part);
        counted << part.PartNumber;
    };
    for (const SBezelPartAreaImage &part : doc.m_lstPartAreaImages) {
        if (part.SingleAreaId != -1) {
            if (part.IncludePartInOrder && !part.IsAreaGrouped && shown(part.SingleAreaId))
                countOnce(part);
        } else if (part.IncludePartInOrder) {
            if (part.IsAreaGrouped) {
                grouped.push_back(&part);
            } else {
                listed.push_back(&part);
                counted << part.PartNumber;
            }
        }
    }
    for (const SBezelPartAreaImage *part : grouped) {
        const std::list<int> ids = CollectIdsFromLists({part->GroupedAreaid});
        if (std::any_of(ids.cbegin(), ids.cend(), shown))
            countOnce(*part);
    }

    QString list;
    for (const SBezelPartAreaImage *part : listed) {
        const int n = FindStringInList(counted, part->PartNumber) * quantity;
        doc.m_nTotalParts += n;
        if (n > 0)
            list += partLine(n, part->PartModelName, part->PartNumber, part->PartDescription);
    }
    return list;
}

QString CPanelVirevevo::GetPartsSummary()
{
    if (!IsEngravableModel())
        return {};
    // A summary is a question: the order and its part total stay as they are.
    CPanelDocument &doc = *GetActiveVirevevoDoc();
    const int total = doc.m_nTotalParts;
    const QString parts = BuildLayoutParts(1);
    doc.m_nTotalParts = total;
    QStringList entries;
    for (const QString &line : OrderText::Lines(parts)) {
        const QString count = line.section(QLatin1Char(':'), 0, 0).trimmed();
        const QString name = line.section(QLatin1Char(':'), 1, 1).trimmed().section(QLatin1Char(' '), 0, 0);
        entries << name + QLatin1Char(':') + count;
    }
    return entries.join(QLatin1Char(','));
}
