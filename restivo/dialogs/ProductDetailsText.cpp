#include "restivo/dialogs/ProductDetailsText.h"

QString ProductDetailsText(const CProductInfo &info, int sizeBlanks)
{
    // One pass over the markers, so that a marker inside the catalogue's texts stays text.
    const QString size = QStringLiteral("%1").arg(static_cast<double>(info.GetSize()), 6, 'f', 2);
    return QStringLiteral("Date:     %1\nVersion: %2\nSize:%3%4MB")
        .arg(info.GetDate(), info.GetVersion(), QString(sizeBlanks, QLatin1Char(' ')), size);
}

QString ProductLine(const CProductInfo &info, bool withVersion, bool newer)
{
    QString line = QLatin1Char(' ') + info.GetName();
    if (withVersion)
        line += QLatin1Char(' ') + info.GetVersion();
    if (newer)
        line += QStringLiteral(" [Update Available]");
    return line;
}
