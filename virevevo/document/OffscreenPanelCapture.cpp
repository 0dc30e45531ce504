/*
 * Paints a panel into a bitmap without a window, the faceplate first and the area texts over it.
 */
#include "virevevo/document/OffscreenPanelCapture.h"

#include "platform/painting/PaintContext.h"
#include "virevevo/panel/PanelDocument.h"
#include "virevevo/panel/PanelVirevevo.h"

#include <QPainter>

#include <algorithm>

namespace {

// Layout units are thousandths of an inch; at 96 DPI a display unit is one pixel.
constexpr int kLayoutUnitsPerPixel = 10;
constexpr int kLargestSide = 4000;

} // namespace

QImage CapturePanelOffscreen(CPanelVirevevo &panel, const CPanelDocument &doc)
{
    // Division drops the remainder, so 10375 units give 1037 pixels. A zero or negative size
    // becomes 1, since a null image cannot be painted on.
    const int width = std::clamp(doc.m_PanelInfo.PanelWidth / kLayoutUnitsPerPixel, 1, kLargestSide);
    const int height = std::clamp(doc.m_PanelInfo.PanelHeight / kLayoutUnitsPerPixel, 1, kLargestSide);
    QImage image(width, height, QImage::Format_RGB32);
    // A new QImage holds uninitialised pixels.
    image.fill(Qt::white);
    QPainter painter(&image);
    PaintContext dc(painter, PaintContext::Device::Screen, 96, 96);
    const RECT whole{0, 0, width, height};
    panel.DrawPanel(dc, doc, whole);
    panel.DrawAreasText(dc, whole);
    return image;
}
