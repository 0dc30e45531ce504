/*
 * Draws the keypad's face, either as the finish's metafile or as a picture with its red recoloured
 * for the device. DrawPanel leads to DrawFaceplateMetafile, which goes on to
 * DrawPanelImageResource only when no metafile is named.
 */
#include "virevevo/models/keypads/PanelZolvar1.h"

#include "platform/painting/PaintContext.h"
#include "virevevo/models/keypads/KeypadBitmaps.h"
#include "virevevo/panel/PanelDocument.h"

#include <QGuiApplication>
#include <QPalette>

namespace {

// The picture's pure red, given the colour it stands for on this device.
QImage withRedReplaced(QImage bitmap, const QColor &replacement)
{
    // The loop reads each pixel as a 32-bit QRgb, so the image must have that layout first.
    bitmap = bitmap.convertToFormat(QImage::Format_ARGB32);
    const QRgb red = qRgb(255, 0, 0);
    const QRgb into = replacement.rgb();
    for (int y = 0; y < bitmap.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(bitmap.scanLine(y));
        for (int x = 0; x < bitmap.width(); ++x) {
            // Only fully opaque, exact red is replaced; a red of 254 or a half-transparent edge
            // pixel keeps its colour.
            if ((line[x] & RGB_MASK) == (red & RGB_MASK) && qAlpha(line[x]) == 255)
                line[x] = into;
        }
    }
    return bitmap;
}

} // namespace

CPanelZolvar1::CPanelZolvar1(const PanelContext &context)
    : CPanelBexolBase(context, Traits)
{
}

void CPanelZolvar1::OnFinishApplied()
{
    if (Doc().m_PanelInfo.BezelImageFileName.isEmpty())
        return;
    LoadPanelMetafile();
    if (Context().view)
        Context().view->UpdateAllViews();
}

void CPanelZolvar1::DrawFaceplateMetafile(PaintContext &dc)
{
    // The core plays the metafile, or paints the picture as it is.
    CPanelBexolBase::DrawFaceplateMetafile(dc);
    // This comes after the base's pass so that the recoloured picture covers the one painted as it
    // is.
    if (Doc().m_PanelInfo.BezelImageFileName.isEmpty())
        DrawPanelImageResource(dc, Qt::white);
}

void CPanelZolvar1::DrawPanelImageResource(PaintContext &dc, const QColor &transparent)
{
    const QImage bitmap = CurrentPanelBitmap(dc);
    if (bitmap.isNull())
        return;
    const QColor red = dc.isPrinting() ? QColor(Qt::white) : QGuiApplication::palette().color(QPalette::Dark);
    PaintPanelBitmap(dc, withRedReplaced(bitmap, red), transparent);
}

// Replaces the base's sequence of bezel, caps, outlines and bars with the face alone, drawn whole
// whatever the update rectangle.
void CPanelZolvar1::DrawPanel(PaintContext &dc, const CPanelDocument & /*doc*/, RECT /*update*/)
{
    DrawFaceplateMetafile(dc);
}
