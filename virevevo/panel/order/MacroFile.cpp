/*
 * Collects macro lines in memory and formats coordinates with integer arithmetic.
 */
#include "virevevo/panel/order/MacroFile.h"

#include <cstdlib>

void MacroFile::writeLine(const QString &line)
{
    QString text = line;
    for (QChar &c : text) {
        if (c.category() == QChar::Other_Control)
            c = QLatin1Char(' ');
    }
    m_bytes += text.toLatin1();
    m_bytes += "\r\n";
}

QString MacroFile::Coordinate(int layoutUnits)
{
    // Widened first, because the lowest int has no positive counterpart in an int.
    const long long magnitude = std::llabs(static_cast<long long>(layoutUnits));
    const long long whole = magnitude / 1000;
    // The remainder is padded to three digits, so 1005 gives "1.005".
    return QStringLiteral("%1%2.%3")
        .arg(layoutUnits < 0 ? QStringLiteral("-") : QString())
        .arg(whole == 0 ? QString() : QString::number(whole))
        .arg(magnitude % 1000, 3, 10, QLatin1Char('0'));
}
