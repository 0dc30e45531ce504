#pragma once

// The face of a panel as the sample's metafile pictures show it, shared by the tools that
// draw the device database's pictures.
#include "platform/pictures/EmfWriter.h"

#include <QColor>
#include <QRect>
#include <QSize>
#include <QString>

#include <vector>

// A picture the device database names is a metafile when its name says so.
inline bool isMetafileName(const QString &name)
{
    return name.endsWith(QLatin1String(".emf"), Qt::CaseInsensitive);
}

// The bezel's rounded outline over the whole `units` (layout units) with `caps` (layout
// units, y down from the panel's top edge) on it; false with the reason in `error`.
inline bool savePanelMetafile(const QString &path, const QSize &units, const QColor &bezel, const QColor &cap,
                              const QColor &outline, const std::vector<QRect> &caps, QString *error)
{
    EmfWriter emf(units);
    emf.setPen(outline, 20);
    emf.setBrush(bezel);
    emf.drawRoundedRectangle(QRect(10, 10, units.width() - 20, units.height() - 20), QSize(240, 240));
    emf.setPen(outline, 15);
    emf.setBrush(cap);
    for (const QRect &rect : caps)
        emf.drawRoundedRectangle(rect, QSize(120, 120));
    return emf.save(path, error);
}
