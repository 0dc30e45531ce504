/*
 * Draws a panel's faceplate, area frames, texts, exclusion crosses and engraved-label caption
 * through a PaintContext. DrawAreaFrames works out one colour and one widened update rectangle,
 * then hands them with each area to DrawFrame. DrawAreasText sets the text colour, runs the label
 * texts and then the caption, and puts the old colour back. While m_bLabelRaster is set, as
 * RenderLabelRaster does around its call, the texts come from the label's areas instead of the
 * panel's, in black and without the caption, so the label buttons must be loaded first.
 */
#include "virevevo/models/paper/PanelPrintableBase.h"

#include "platform/painting/GdiFont.h"
#include "platform/painting/PaintContext.h"
#include "platform/painting/TextBlock.h"
#include "platform/painting/WholeUnits.h"
#include "virevevo/panel/drawing/FrameColours.h"
#include "virevevo/panel/PanelDocument.h"

#include <QPainter>

#include <optional>

namespace {

constexpr int SelectedFrameWidth = 3;
constexpr int UpdateMargin = 3;
// Device databases after this version give the areas a colour of their own.
const QString AreaColourVersion = QStringLiteral("3.000.000");
// The exclusion cross stands this far beyond the area on every side (layout units).
constexpr int ExcludedMarkInflation = 50;
// The caption fills the panel's bottom 0.18 inch, in a bold 10-point face.
constexpr int CaptionHeight = 180;
constexpr int CaptionTenthsOfPoint = 100;
const QString Caption = QStringLiteral("  With An Engraved Label");
constexpr int ReferenceDpi = 96;

// The closed outline in the device's thinnest dotted line.
void drawDottedOutline(PaintContext &dc, const RECT &rc, const QColor &colour)
{
    const DevicePixels pixels(dc);
    QPainter &painter = pixels.painter();
    painter.save();
    // Width 0 gives a cosmetic pen, which stays one pixel wide whatever the painter's transform.
    painter.setPen(QPen(colour, 0, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(pixels.rect(rc));
    painter.restore();
}

bool hasText(const CAreaVirevevo &area)
{
    return !area.TextLine1.isEmpty() || !area.TextLine2.isEmpty();
}

} // namespace

void CPanelPrintableBase::DrawPanel(PaintContext &dc, const CPanelDocument & /*doc*/, RECT /*update*/)
{
    DrawFaceplateMetafile(dc);
}

QColor CPanelPrintableBase::FrameColour(bool silverForRealSize) const
{
    const CPanelDocument &doc = Doc();
    QColor colour = ContrastFrameColour(doc);
    if (silverForRealSize && IsRealSizeModel())
        colour = QColor(192, 192, 192);
    // Tested last, so with a later device database the area colour replaces the silver as well as
    // the contrast colour.
    if (doc.CompareDeviceDbVersion(AreaColourVersion) > 0)
        colour = doc.m_rgbArea.toQColor();
    return colour;
}

RECT CPanelPrintableBase::FrameBounds(RECT update)
{
    // A frame's line has width of its own, so one lying just outside the update can still reach
    // into it. An update from 100 to 200 is tested as 97 to 203.
    return {update.left - UpdateMargin, update.top - UpdateMargin, update.right + UpdateMargin,
            update.bottom + UpdateMargin};
}

void CPanelPrintableBase::DrawFrame(PaintContext &dc, const CAreaVirevevo &area, const RECT &bounds,
                                    const QColor &colour, bool solid) const
{
    // Scaled on a copy: the area's own rectangle stays in layout units, while the test against the
    // bounds needs display units.
    RECT shown = area.Rect;
    ScaleRectForDisplay(&shown);
    if (!shown.intersects(bounds) || area.IsObsolete || !area.IsCountedInMode())
        return;
    // The picked area's frame must show on the paper, which may have the outlines' colour.
    if (solid)
        dc.drawClosedOutline(shown, ContrastFrameColour(Doc()), SelectedFrameWidth);
    else
        drawDottedOutline(dc, shown, colour);
}

void CPanelPrintableBase::DrawAreaFrames(PaintContext &dc, RECT update)
{
    const CPanelDocument &doc = Doc();
    if (!doc.GetShowAreas())
        return;
    const QColor colour = FrameColour(false);
    const RECT bounds = FrameBounds(update);
    for (const auto &[index, area] : ModelAreas(LastAreaIndex()))
        DrawFrame(dc, area, bounds, colour, index == doc.m_nSelectedArea);
}

QColor CPanelPrintableBase::GetTextColor(bool /*printing*/) const
{
    return m_bLabelRaster ? QColor(Qt::black) : Doc().m_rgbText.toQColor();
}

void CPanelPrintableBase::DrawAreasText(PaintContext &dc, RECT update)
{
    const QColor previousText = dc.setTextColor(GetTextColor(dc.isPrinting()));
    DrawLabelTexts(dc, update, LastAreaIndex());
    DrawEngravedLabelCaption(dc);
    dc.setTextColor(previousText);
}

void CPanelPrintableBase::DrawLabelTexts(PaintContext &dc, RECT update, int lastIndex)
{
    const CPanelDocument &doc = Doc();
    const bool printing = dc.isPrinting();
    for (int i = 1; i <= lastIndex; ++i) {
        // A label with fewer buttons than the panel has areas leaves the remaining entries null,
        // and these are skipped.
        const CAreaVirevevo *source = m_bLabelRaster ? LabelArea(i) : Area(i);
        if (!source)
            continue;
        // The fonts are sized for this context on a copy, so the stored area keeps its own.
        CAreaVirevevo area = *source;
        // An area that is not counted but still visible goes on, since it may need its cross.
        if (!source->IsCountedInMode() && !area.IsVisible)
            continue;
        RECT shown = area.Rect;
        ScaleRectForDisplay(&shown);
        // Printing draws every text whatever the update rectangle; the cross below is not tested
        // against it in either case.
        if ((printing || shown.intersects(update)) && hasText(area)) {
            SizeFontsAsDrawn(area);
            DrawArea(dc, area);
        }
        // The cross marks the panel's own area, never the label's.
        const bool excluded = (area.IsObsolete && hasText(area)) || (area.IsHidden && area.IsVisible);
        if (excluded && doc.GetPrintMode() != PrintMode::LaserRasters) {
            const RECT &r = Area(i)->Rect;
            // Layout y grows upwards, so growing the rectangle adds to the top and subtracts from
            // the bottom: {1000, -500, 1800, -900} becomes {950, -450, 1850, -950}.
            DrawExcludedMark(dc, {r.left - ExcludedMarkInflation, r.top + ExcludedMarkInflation,
                                  r.right + ExcludedMarkInflation, r.bottom - ExcludedMarkInflation});
        }
    }
}

// On the screen the strip is in display units; on paper the page is in layout units
// already, so the caption lands at the printed panel's bottom edge.
void CPanelPrintableBase::DrawEngravedLabelCaption(PaintContext &dc)
{
    const SPanelInfo &info = Doc().m_PanelInfo;
    if (!info.IsEngraveLabel || m_bLabelRaster)
        return;
    // The panel's top edge is y = 0 and its bottom edge is -PanelHeight: a height of 4500 puts the
    // strip between -4320 and -4500.
    RECT strip{0, CaptionHeight - info.PanelHeight, info.PanelWidth, -info.PanelHeight};
    if (dc.mapping() != PaintContext::Mapping::HiEnglish)
        ScaleRectForDisplay(&strip);
    QFont font = GdiFont(info.DefaultLogFont1);
    font.setWeight(QFont::Bold);
    dc.drawCentredText(strip, Caption, font, CaptionTenthsOfPoint, Qt::black);
}

SIZE CPanelPrintableBase::MeasureAreaTextExtent(const QString &text, const LOGFONT &font, PaintContext *dc) const
{
    // Without a device, the screen's.
    std::optional<QImage> screenImage;
    // Declared after the image and before the context, so that destruction in reverse order ends
    // the painter while its image still exists.
    std::optional<QPainter> screenPainter;
    std::optional<PaintContext> screen;
    if (!dc) {
        screenImage.emplace(1, 1, QImage::Format_RGB32);
        screenPainter.emplace(&*screenImage);
        screen.emplace(*screenPainter, PaintContext::Device::Screen, ReferenceDpi, ReferenceDpi);
    }
    const PaintContext &target = dc ? *dc : *screen;
    const TextBlock block(text, GdiFont(font), target.pointFontEm(font.lfHeight), TextBlockOption(Qt::AlignLeft),
                          QRectF());
    const QRectF box = block.bounds();
    return {WholeUnits::truncated(box.width()), WholeUnits::truncated(box.height())};
}
