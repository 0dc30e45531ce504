/*
 * Builds the parts text of an order and condenses it into a short summary. The summary parses what
 * BuildLayoutParts returns, so the "count : model" form must stay the same in both, and in any
 * model's override.
 */
#include "virevevo/panel/PanelVirevevo.h"

#include "virevevo/panel/PanelDocument.h"

#include <QRegularExpression>

QString CPanelVirevevo::BuildLayoutParts(int quantity)
{
    CPanelDocument &doc = *GetActiveVirevevoDoc();
    // Cleared before the early returns, so an order without parts leaves a total of 0.
    doc.m_nTotalParts = 0;
    if (quantity <= 0)
        return {};
    const int count = CountOrderedButtons() * quantity;
    if (count == 0)
        return {};
    doc.m_nTotalParts = count;
    return QStringLiteral("%1 : %2").arg(count).arg(doc.m_PanelInfo.ModelId);
}

QString CPanelVirevevo::GetPartsSummary()
{
    if (!IsEngravableModel())
        return {};
    QStringList entries;
    const QRegularExpression lineEnd(QStringLiteral("[\r\n]"));
    // Splitting at either CR or LF leaves an empty piece between the two, which SkipEmptyParts
    // drops.
    const QStringList lines = BuildLayoutParts(1).split(lineEnd, Qt::SkipEmptyParts);
    for (const QString &line : lines) {
        const QString count = line.section(QLatin1Char(':'), 0, 0).trimmed();
        const QString rest = line.section(QLatin1Char(':'), 1, 1).trimmed();
        // Only the first word after the colon is kept: "6 : 123 Keypad" becomes "123:6".
        entries << rest.section(QLatin1Char(' '), 0, 0) + QLatin1Char(':') + count;
    }
    return entries.join(QLatin1Char(','));
}
