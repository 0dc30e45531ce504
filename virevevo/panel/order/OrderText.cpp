#include "virevevo/panel/order/OrderText.h"

#include <QRegularExpression>

namespace OrderText {

QStringList Lines(const QString &text)
{
    static const QRegularExpression lineEnds(QStringLiteral("[\r\n]"));
    return text.split(lineEnds, Qt::SkipEmptyParts);
}

} // namespace OrderText
