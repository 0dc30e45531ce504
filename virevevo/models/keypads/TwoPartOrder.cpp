/*
 * Splits a model id into two part names and lists the parts, giving an empty text when neither
 * count is positive.
 */
#include "virevevo/models/keypads/TwoPartOrder.h"

#include <QStringList>

#include <algorithm>

namespace TwoPartOrder {

Names NamesOf(const QString &modelId)
{
    const qsizetype slash = modelId.indexOf(QLatin1Char('/'), 1);
    if (slash < 0)
        return {modelId, modelId};
    // An id ending in "/" would give -1 here, and QString::right returns the whole string for a
    // negative length.
    const qsizetype tail = std::max<qsizetype>(modelId.size() - slash - 2, 0);
    return {modelId.left(slash - 1) + QLatin1Char(')'), modelId.right(tail)};
}

QString PartList(int longCaps, int smallCaps, const Names &names)
{
    QStringList lines;
    if (longCaps > 0)
        lines << QStringLiteral("%1 : %2").arg(longCaps).arg(names.longCaps);
    if (smallCaps > 0)
        lines << QStringLiteral("%1 : %2").arg(smallCaps).arg(names.smallCaps);
    return lines.join(QStringLiteral("\r\n"));
}

} // namespace TwoPartOrder
