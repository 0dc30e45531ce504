/*
 * Draws the faceplate in two passes, first the plate with its window and slider, then the caps
 * with the maker's name on one of them. Rectangles are worked out in layout units, y running from
 * 0 at the plate's top to minus its height at the bottom, and pass through one conversion that
 * scales them for the screen or leaves them as they are for paper. Sizes depend on printing alone,
 * while DORNIX-2's colours turn to paper's during a snapshot as well. The slider comes back
 * already converted, so the indicator and the legend are placed from it without a second
 * conversion.
 */
#include "virevevo/models/wallboxes/DornixFaceplate.h"

#include "platform/painting/PaintContext.h"
#include "virevevo/models/kippel/KippelAreas.h"
#include "virevevo/models/kippel/KippelPaint.h"
#include "virevevo/models/wallboxes/WallBoxTraits.h"
#include "virevevo/panel/PanelDocument.h"
#include "virevevo/panel/SnapshotState.h"

#include <QPainter>

#include <algorithm>

namespace {

const QColor Silver(192, 192, 192);
const RgbColor Black{0, 0, 0};
const RgbColor White{255, 255, 255};

// Corner ellipses: display units on the screen, layout units on paper.
constexpr int PlateCorner = 10;
constexpr int PaperPlateCorner = 100;
constexpr int CapCorner = 5;
constexpr int PaperCapCorner = 50;

// The window and the slider, centred across the plate and measured up from its bottom.
constexpr int WindowHalfWidth = 90;
// Heights above the plate's bottom edge: on a plate 4500 high the window runs from -4500 + 530 =
// -3970 down to -4050.
constexpr int WindowTop = 530;
constexpr int WindowBottom = 450;
constexpr int SliderHalfWidth = 400;
constexpr int SliderTop = 380;
constexpr int SliderBottom = 300;
constexpr int IndicatorHalfWidth = 10;
constexpr int RunIndicatorFrom = 2;
constexpr int RunIndicatorTo = 20;

// A cap is its area grown by these, layout units.
constexpr int CapGrowX = 60;
// Layout y falls going down, so a cap grows by adding to its top and taking from its bottom: -1000
// to -1400 becomes -950 to -1500.
constexpr int CapGrowTop = 50;
constexpr int CapGrowBottom = 100;

} // namespace

CPanelDornixFaceplate::CPanelDornixFaceplate(const PanelContext &context, const KippelTraits &traits)
    : CPanelKippelBase(context, traits)
{
    // Both rows end at index 4, and the areas exist before a derived constructor's body runs.
    CreateModelAreas<CAreaKippel1>(traits.model.lastIndex);
}

CPanelDornix33::CPanelDornix33(const PanelContext &context)
    : CPanelDornixFaceplate(context, Traits)
{
}

bool CPanelDornixFaceplate::PaperColours(const PaintContext &dc) const
{
    // Decides colours only: a snapshot still draws with the screen's sizes, for which the code
    // asks isPrinting().
    return dc.isPrinting() || (ExportsAsPaper() && SnapshotState::InProgress(Doc()));
}

RECT CPanelDornixFaceplate::Device(const PaintContext &dc, RECT layout) const
{
    if (!dc.isPrinting())
        ScaleRectForDisplay(&layout);
    return layout;
}

void CPanelDornixFaceplate::DrawPanel(PaintContext &dc, const CPanelDocument &doc, RECT update)
{
    // Device() leaves layout units unscaled on paper, so the mapping has to be HiEnglish while
    // both passes run; elsewhere the context's current mapping is kept.
    const MappingScope scope(dc, dc.isPrinting() ? PaintContext::Mapping::HiEnglish : dc.mapping());
    // The plate's fill would cover the caps if it came second.
    DrawBezelAndInlay(dc, doc, update);
    DrawButtonCaps(dc, doc, update);
}

RECT CPanelDornixFaceplate::DrawPlate(PaintContext &dc, const CPanelDocument &doc, const QColor &fill,
                                      const QColor &edge, bool withSlider)
{
    const SPanelInfo &info = doc.m_PanelInfo;
    const int w = info.PanelWidth;
    const int h = info.PanelHeight;
    const bool printing = dc.isPrinting();
    KippelPaint::roundRect(dc, Device(dc, {0, 0, w, -h}), printing ? PaperPlateCorner : PlateCorner, fill, edge);
    const int middle = w / 2;
    dc.fillSolidRect(
        Device(dc, {middle - WindowHalfWidth, -h + WindowTop, middle + WindowHalfWidth, -h + WindowBottom}), Silver);
    const RECT slider =
        Device(dc, {middle - SliderHalfWidth, -h + SliderTop, middle + SliderHalfWidth, -h + SliderBottom});
    if (withSlider) {
        // The slot of the slider is left in the context's own white brush.
        const DevicePixels pixels(dc);
        QPainter &painter = pixels.painter();
        // The pen and the brush are put back so that later drawing on this context does not
        // inherit them.
        painter.save();
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(Qt::white);
        painter.drawRect(pixels.rect(slider));
        painter.restore();
    }
    // Answered even when the slider is not drawn, in which case the caller has to leave out the
    // legend itself.
    return slider;
}

void CPanelDornixFaceplate::DrawSliderLegend(PaintContext &dc, const RECT &s)
{
    const QColor previous = dc.setTextColor(Silver);
    const QString legend = QString::fromLatin1(SliderLegend);
    // Below the slider means a smaller y on paper, where y runs upwards, but a larger one on the
    // screen, hence -50 against +5.
    if (dc.isPrinting())
        DrawBoldArialText(legend, dc, s.left - 100, s.bottom - 50, 100, false);
    else
        DrawBoldArialText(legend, dc, s.left - 10, s.bottom + 5, 10, false);
    dc.setTextColor(previous);
}

bool CPanelDornixFaceplate::DrawCap(PaintContext &dc, const RECT &a, RECT update, const QColor &fill,
                                    const QColor &edge)
{
    const RECT cap = Device(dc, {a.left - CapGrowX, a.top + CapGrowTop, a.right + CapGrowX, a.bottom - CapGrowBottom});
    const bool printing = dc.isPrinting();
    // Paper skips the test, since DrawFaceplateMetafile() passes an empty update rectangle. A
    // false answer tells the caller that nothing was drawn, so the maker's name is left out too.
    if (!printing && !cap.intersects(update))
        return false;
    KippelPaint::roundRect(dc, cap, printing ? PaperCapCorner : CapCorner, fill, edge);
    return true;
}

void CPanelDornixFaceplate::DrawMakerName(PaintContext &dc, const RECT &a, int stripHeight, POINT screenShift,
                                          int screenHeight, POINT paperShift, int paperHeight)
{
    constexpr int StripBottom = 20;
    const RECT strip = Device(dc, {a.left, a.bottom + stripHeight, a.right, a.bottom + StripBottom});
    const QColor previous = dc.setTextColor(Silver);
    const QString name = QString::fromLatin1(MakerName);
    // The shifts are added after the conversion, so each output needs its own pair: DORNIX-2 moves
    // the name 6 down on the screen and 60 down on paper, with opposite signs.
    if (dc.isPrinting())
        DrawBoldArialText(name, dc, strip.left + paperShift.x, strip.top + paperShift.y, paperHeight, true);
    else
        DrawBoldArialText(name, dc, strip.left + screenShift.x, strip.top + screenShift.y, screenHeight, true);
    dc.setTextColor(previous);
}

void CPanelDornix2::DrawBezelAndInlay(PaintContext &dc, const CPanelDocument &doc, RECT /*update*/)
{
    const QColor fill = PaperColours(dc) ? QColor(Qt::white) : doc.m_rgbInlay.toQColor();
    RECT s = DrawPlate(dc, doc, fill, Qt::black, true);
    // The indicator stands where the mode puts the slider: in the middle to set, at the
    // left end to run.
    const int middle = s.left + (s.right - s.left) / 2;
    // A slider from 20 to 100 has its middle at 60: set mode fills 50 to 70, run mode 22 to 40. A
    // mode other than Set is drawn as run.
    const RECT indicator = m_nMode == RunSetMode::Set
                               ? RECT{middle - IndicatorHalfWidth, s.top, middle + IndicatorHalfWidth, s.bottom}
                               : RECT{s.left + RunIndicatorFrom, s.top, s.left + RunIndicatorTo, s.bottom};
    dc.fillSolidRect(indicator, Qt::black);
    DrawSliderLegend(dc, s);
}

void CPanelDornix2::DrawButtonCaps(PaintContext &dc, const CPanelDocument &doc, RECT update)
{
    constexpr int NamedArea = 3;
    const bool paper = PaperColours(dc);
    QColor edge = doc.m_rgbText.toQColor();
    QColor fill = doc.m_rgbCap.toQColor();
    // On paper a coloured cap is a white cap edged in its colour.
    if (paper && doc.m_rgbCap != White) {
        // The edge has to take the cap's colour before the fill is overwritten. A red cap becomes
        // white with a red edge; a white cap skips this and keeps the text colour as its edge.
        edge = fill;
        fill = Qt::white;
    }
    for (const auto &[index, area] : ModelAreas(LastAreaIndex())) {
        // DrawCap() stands first in the condition because it does the drawing; with the index test
        // in front, only the named cap would appear.
        if (DrawCap(dc, area.Rect, update, fill, edge) && index == NamedArea)
            DrawMakerName(dc, area.Rect, 120, {-1, 6}, 8, {-10, -60}, 80);
    }
    dc.setTextColor(Qt::black);
}

bool CPanelDornix33::HasSlider(const QString &finishModelId)
{
    // One listed part anywhere in the id is enough to drop the slider. The length is passed along
    // because a string view need not end in a null.
    return std::none_of(std::begin(WallBoxTable::NoSliderFinishes), std::end(WallBoxTable::NoSliderFinishes),
                        [&](std::u16string_view part) {
                            return finishModelId.contains(QStringView(part.data(), qsizetype(part.size())));
                        });
}

void CPanelDornix33::DrawBezelAndInlay(PaintContext &dc, const CPanelDocument &doc, RECT /*update*/)
{
    const bool printing = dc.isPrinting();
    const QColor inlay = doc.m_rgbInlay.toQColor();
    // Only black turns white, and only on paper. The exported picture keeps the screen's colours,
    // as this class leaves ExportsAsPaper() false.
    const QColor fill = printing && doc.m_rgbInlay == Black ? QColor(Qt::white) : inlay;
    const bool slider = HasSlider(doc.m_PanelInfo.ModelId);
    // Off paper the edge takes the inlay's own colour, so the plate shows no separate outline.
    const RECT s = DrawPlate(dc, doc, fill, printing ? QColor(Qt::black) : inlay, slider);
    if (slider)
        DrawSliderLegend(dc, s);
}

void CPanelDornix33::DrawButtonCaps(PaintContext &dc, const CPanelDocument &doc, RECT update)
{
    constexpr int NamedArea = 1;
    const bool printing = dc.isPrinting();
    const QColor edge = printing ? QColor(Qt::black) : doc.m_rgbText.toQColor();
    // Unlike on DORNIX-2, a coloured cap keeps its fill on paper and gets a black edge.
    const QColor fill = printing && doc.m_rgbCap == Black ? QColor(Qt::white) : doc.m_rgbCap.toQColor();
    for (const auto &[index, area] : ModelAreas(LastAreaIndex())) {
        if (DrawCap(dc, area.Rect, update, fill, edge) && index == NamedArea)
            DrawMakerName(dc, area.Rect, 250, {12, 10}, 13, {120, -100}, 130);
    }
    dc.setTextColor(Qt::black);
}
