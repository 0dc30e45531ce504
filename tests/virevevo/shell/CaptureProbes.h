#pragma once

#include "ImageProbes.h"

#include "virevevo/panel/areas/AreaVirevevo.h"
#include "virevevo/panel/PanelDocument.h"
#include "virevevo/panel/PanelVirevevo.h"

#include <vector>

// Per area with a first line, the pixels of the document's text colour inside the
// area's display rectangle: what a picture without the text pass lacks.
inline std::vector<int> textPixels(const QImage &image, const CPanelVirevevo &panel, const CPanelDocument &doc,
                                   int tolerance = 40)
{
    std::vector<int> counts;
    for (const CAreaVirevevo &area : panel.ButtonAreas()) {
        if (!area.IsVisible || area.TextLine1.isEmpty())
            continue;
        RECT r = area.Rect;
        panel.ScaleRectForDisplay(&r);
        const QRect shown = QRect(QPoint(r.left, r.top), QPoint(r.right, r.bottom)).normalized() & image.rect();
        counts.push_back(countNear(image, shown, doc.m_rgbText.toQColor(), tolerance));
    }
    return counts;
}
