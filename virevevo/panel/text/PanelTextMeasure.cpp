#include "virevevo/panel/PanelVirevevo.h"

#include "platform/painting/GdiFont.h"
#include "platform/painting/PaintContext.h"
#include "platform/painting/TextBlock.h"
#include "platform/painting/WholeUnits.h"
#include "virevevo/panel/text/TextFaces.h"
#include "virevevo/panel/text/TextPlacement.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>

#include <cmath>
#include <optional>

namespace {

// Texts are measured as the screen sets them, on the reference screen of 96 DPI rather
// than on whichever screen shows the program, so that a layout fits or does not fit the
// same everywhere. Its DPI scale is 1.
constexpr qreal ReferenceDpi = 96;
constexpr qreal PointsPerInch = 72;
constexpr float SpaceAllowanceFactor = 1.5f;
constexpr int FontScaleBase = 1000;
constexpr int StrokeFontScale = 40;
constexpr int TransportFontScale = 400;

// The em in pixels of the reference screen of a font size in points.
qreal referencePixels(float points)
{
    return points * ReferenceDpi / PointsPerInch;
}

// The screen reads a positive record height as the character cell, ascent plus descent,
// and a negative one as the em.
qreal emOfRecordHeight(const QFont &font, int height)
{
    if (height < 0)
        return -height;
    QFont probe = font;
    constexpr int ProbeEm = 1000;
    probe.setPixelSize(ProbeEm);
    const QFontMetricsF metrics(probe);
    return height * ProbeEm / (metrics.ascent() + metrics.descent());
}

// The screen's device, for measurements made without one.
class ReferenceScreen
{
public:
    ReferenceScreen() : m_image(1, 1, QImage::Format_RGB32), m_painter(&m_image),
        m_dc(m_painter, PaintContext::Device::Screen, ReferenceDpi, ReferenceDpi) {}
    PaintContext &dc() { return m_dc; }

private:
    QImage m_image;
    QPainter m_painter;
    PaintContext m_dc;
};

} // namespace

SIZE CPanelVirevevo::MeasureTextWithFont(const CAreaVirevevo *area, const QString &text, const LOGFONT &font) const
{
    const float em = GetTextHeightMils(TextFaces::IsArial(font.lfFaceName), area);
    const SIZE empty{0, static_cast<std::int32_t>(em)};
    if (text.isEmpty())
        return empty;
    const RECT &r = area->Rect;
    const QRectF layout(r.left, std::abs(r.top), r.right - r.left, std::abs(r.bottom - r.top));
    const QRectF box =
        MeasureTextRanges(text, TextBlockFace(font.lfFaceName), referencePixels(em), CreateStringFormat(area), layout);
    return {static_cast<std::int32_t>(box.width()), empty.cy};
}

SIZE CPanelVirevevo::MeasureAreaText(const QString &text, const LOGFONT &font) const
{
    return MeasureTextWithFont(GetCurrentArea(), text, font);
}

void CPanelVirevevo::TruncateTextToWidth(const CAreaVirevevo *area, QString &text, const LOGFONT &font,
                                         float maxWidth) const
{
    // A width equal to the limit is too wide.
    while (!text.isEmpty() && static_cast<float>(MeasureTextWithFont(area, text, font).cx) >= maxWidth) {
        const bool pair = text.size() >= 2 && text.back().isLowSurrogate() && text.at(text.size() - 2).isHighSurrogate();
        text.chop(pair ? 2 : 1);
    }
}

QRectF CPanelVirevevo::MeasureTextRanges(const QString &text, const QFont &font, qreal em, const QTextOption &format,
                                         const QRectF &layout) const
{
    if (text.isEmpty())
        return {};
    const QRectF bounds = TextBlock(text, font, em, format, layout).bounds();
    return QRectF(0, 0, bounds.width(), bounds.height());
}

int CPanelVirevevo::MeasureCharWidth(char c, const LOGFONT &font) const
{
    const QFont face = GdiFont(font);
    const QRectF box = MeasureTextRanges(QString(QChar::fromLatin1(c)), face, emOfRecordHeight(face, font.lfHeight),
                                         CreateStringFormat(GetCurrentArea()), QRectF());
    return static_cast<int>(box.width());
}

SIZE CPanelVirevevo::MeasureAreaTextExtent(const QString &text, const LOGFONT &font, PaintContext *dc) const
{
    if (text == QLatin1String(" "))
        return {0, font.lfHeight};
    std::optional<ReferenceScreen> screen;
    if (!dc)
        screen.emplace();
    const PaintContext &target = dc ? *dc : screen->dc();
    const auto extent = static_cast<float>(target.textExtent(text, font));
    return {WholeUnits::truncated(extent / static_cast<float>(target.dpiX()) * 1000.0f), font.lfHeight};
}

int CPanelVirevevo::GetSpaceAllowance(const CAreaVirevevo &area, PaintContext *dc) const
{
    return MeasuredSpaces(area, dc, SpaceAllowanceFactor);
}

int CPanelVirevevo::MeasuredSpaces(const CAreaVirevevo &area, PaintContext *dc, float blanks) const
{
    LOGFONT font = DefaultLogFont();
    font.lfHeight = GetMaxTextHeight(area.PanelButtonNumber);
    const int space = MeasureAreaTextExtent(QStringLiteral(" "), font, dc).cx;
    return static_cast<int>(static_cast<float>(space) * blanks);
}

int CPanelVirevevo::GetFontScale(const LOGFONT &font) const
{
    // No height, or one beyond the base (q = 0), has no scale.
    if (font.lfHeight == 0)
        return 0;
    const int q = FontScaleBase / font.lfHeight;
    if (q == 0)
        return 0;
    const QString &face = font.lfFaceName;
    if (face == TextFaces::RomanD || TextFaces::IsArial(face))
        return StrokeFontScale / q;
    if (TextFaces::IsTransport(face))
        return TransportFontScale / q;
    return 0;
}

float CPanelVirevevo::GetTextHeightMils(bool isArial, const CAreaVirevevo *area) const
{
    const auto height =
        static_cast<float>(TextPlacement::TextHeightMM(isArial ? area->ArialFontHeightMM : area->TalvorinFontHeightMM));
    const float inches = static_cast<float>(height / 25.4);
    return static_cast<float>(inches * 1000);
}
