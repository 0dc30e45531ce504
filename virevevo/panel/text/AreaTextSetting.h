#pragma once

#include "platform/painting/PaintContext.h"

#include <QRectF>

class CPanelDocument;
class QFont;
class QString;
class QTextOption;

// How the area texts are set on a device, in text space (PaintContext): the pieces that
// the one-line and two-line layouts share.
namespace AreaTextSetting {

// The em, in text-space units, of a font size in points. A point is DPI / 72 of them:
// device pixels on the screen; on the printer the text space is in layout units, and
// the print path's page scale of 100 / DPI makes a point DPI / 72 of those too.
qreal EmUnits(const PaintContext &dc, float points);

// Draws the text in the rectangle with the area's format.
void Draw(PaintContext &dc, const QString &text, const QFont &font, float points, const QTextOption &format,
          const QRectF &rect, const QColor &color);

// The mapping screen text is set in: device pixels while a printable panel is current,
// the context's own otherwise.
PaintContext::Mapping ScreenTextMapping(const PaintContext &dc, const CPanelDocument &doc);

} // namespace AreaTextSetting
