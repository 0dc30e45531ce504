/*
 * Splits order texts into lines and formats parts-list lines.
 */
#include "virevevo/panel/order/OrderText.h"

#include <QRegularExpression>

namespace OrderText {

QStringList Lines(const QString &text)
{
    static const QRegularExpression lineEnds(QStringLiteral("[\r\n]"));
    // CR LF leaves an empty piece between its two characters; skipping it makes "A\r\nB" two
    // lines.
    return text.split(lineEnds, Qt::SkipEmptyParts);
}

QString PartLine(int count, const QString &modelName, const QString &number, const QString &description)
{
    return QStringLiteral("%1 : %2 (%3) %4\r\n").arg(count).arg(modelName, number, description);
}

} // namespace OrderText
