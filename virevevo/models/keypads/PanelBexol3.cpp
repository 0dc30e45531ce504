#include "virevevo/models/keypads/FixedKeypads.h"

#include "virevevo/panel/OrderText.h"
#include "virevevo/panel/PanelDocument.h"

namespace {

// A cap taller than this takes two lines.
constexpr int TwoLineCapHeight = 200;

struct PartNames
{
    QString longCaps;
    QString smallCaps;
};

// "LONG CAP (4)/ SMALL CAP (4)" names the long caps "LONG CAP (4)" (the text before the
// character ahead of the "/", closed again) and the small caps "SMALL CAP (4)" (the
// text after the "/" and the blank behind it). An id without a "/" names both parts.
PartNames partNames(const QString &modelId)
{
    const qsizetype slash = modelId.indexOf(QLatin1Char('/'), 1);
    if (slash < 0)
        return {modelId, modelId};
    const qsizetype tail = std::max<qsizetype>(modelId.size() - slash - 2, 0);
    return {modelId.left(slash - 1) + QLatin1Char(')'), modelId.right(tail)};
}

} // namespace

int CPanelBexol3::SetInputDlgLineCount(const CAreaVirevevo &area) const
{
    const int index = area.PanelButtonNumber;
    if (area.Rect.top - area.Rect.bottom > TwoLineCapHeight || index == 0)
        return 2;
    if (CAreaVirevevo *own = Area(index))
        own->IsVertical = 0;
    return 0;
}

QString CPanelBexol3::BuildLayoutParts(int quantity)
{
    CPanelDocument &doc = *GetActiveVirevevoDoc();
    int longCaps = 0;
    int smallCaps = 0;
    for (const auto &[index, area] : ModelAreas(LastAreaIndex())) {
        if (OrderText::IsCountedButton(area))
            ++(index <= LastLongCap ? longCaps : smallCaps);
    }
    // No quantity orders no part.
    longCaps *= std::max(quantity, 0);
    smallCaps *= std::max(quantity, 0);
    doc.m_nTotalParts = longCaps + smallCaps;

    const PartNames names = partNames(doc.m_PanelInfo.ModelId);
    QStringList lines;
    if (longCaps > 0)
        lines << QStringLiteral("%1 : %2").arg(longCaps).arg(names.longCaps);
    if (smallCaps > 0)
        lines << QStringLiteral("%1 : %2").arg(smallCaps).arg(names.smallCaps);
    return lines.join(QStringLiteral("\r\n"));
}
