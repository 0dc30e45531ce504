/*
 * Draws the keypad's printed pages: the first carries the panel and the cap colour report, the
 * last the order form, and a single page carries both. The panel's parts are drawn in layout units
 * under a MappingScope that each step opens for itself. Where QPainter is used directly,
 * DevicePixels converts positions and widths first. The colour report alone works in device
 * pixels, with y growing downwards.
 */
#include "virevevo/models/vistrel/PanelVistrel1.h"

#include "platform/painting/PaintContext.h"
#include "virevevo/panel/capabilities/CapColorReport.h"
#include "virevevo/panel/PanelDocument.h"
#include "virevevo/panel/drawing/PrintPages.h"

#include <QPainter>

#include <algorithm>
#include <array>

namespace {

// The report's colours in the order and with the labels the page prints; the counts are
// those of the order's cap colour report, found by colour.
struct ReportColour
{
    // Converted with fromLatin1, so a label must stay within Latin-1.
    const char *label;
    RgbColor color;
};
constexpr std::array<ReportColour, SCapColorReport::RowCount> ReportColours{{
    {"Black:", {0, 0, 0}},
    {"Blue:", {20, 99, 177}},
    {"Blue-Gray:", {128, 132, 179}},
    {"Dark-Gray:", {43, 36, 23}},
    {"Green:", {0, 98, 0}},
    {"Ivory:", {253, 224, 123}},
    {"Light-Gray:", {177, 170, 152}},
    {"Red:", {155, 9, 9}},
    {"Yellow:", {253, 205, 38}},
}};

// Caps are rounded by a 150 x 150 corner ellipse on paper (layout units).
constexpr int PrintCornerRadius = 75;
// In layout units, like the corner radius; PrintDivisionLines converts it to device pixels.
constexpr int PrintLineWidth = 3;
// The report's type and columns keep their size on paper whatever the printer's
// resolution: 10 points, columns 1.25 inch apart.
constexpr int ReportTenthsOfPoint = 100;
// At 600 dots per inch a column is 750 pixels wide.
constexpr double ReportColumnInches = 1.25;
constexpr double LineSpacing = 1.15;

} // namespace

// Pages count from 1. The faceplate is drawn first so that frames, lines and texts lie on top of
// it. Cap outlines and the report do not depend on the show settings.
void CPanelVistrel1::DrawPanelPrint(PaintContext &dc, int page, int pageCount)
{
    const CPanelDocument &doc = Doc();
    if (page == 1) {
        if (doc.GetShowPanel())
            DrawFaceplateMetafile(dc);
        if (doc.GetShowAreas()) {
            // The inner block closes this scope before the following steps open their own.
            const MappingScope scope(dc, PaintContext::Mapping::HiEnglish);
            for (const CAreaVirevevo &area : ButtonAreas()) {
                if (area.IsVisible && !area.IsButton)
                    DrawDottedFrame(dc, area.Rect);
            }
        }
        if (doc.GetShowLines())
            PrintDivisionLines(dc);
        if (doc.GetShowText())
            DrawTextAreas(dc);
        DrawCapOutlines(dc);
        PrintCapColorReport(dc);
    }
    if (page == pageCount)
        PrintOrderForm(dc, doc, page);
}

// A second line counts only while NumTextLines is 2, so text left in TextLine2 of a one-line area
// does not get the area drawn.
void CPanelVistrel1::DrawTextAreas(PaintContext &dc)
{
    const MappingScope scope(dc, PaintContext::Mapping::HiEnglish);
    for (const CAreaVirevevo &area : ButtonAreas()) {
        const bool hasText = !area.TextLine1.isEmpty() || (area.NumTextLines == 2 && !area.TextLine2.isEmpty());
        if (area.IsVisible && !area.IsButton && hasText)
            DrawArea(dc, area);
    }
}

void CPanelVistrel1::DrawCapOutlines(PaintContext &dc)
{
    const MappingScope scope(dc, PaintContext::Mapping::HiEnglish);
    const DevicePixels pixels(dc);
    QPainter &painter = pixels.painter();
    // Width 0 is Qt's cosmetic pen, one device pixel wide at any resolution.
    painter.setPen(QPen(Qt::black, 0));
    painter.setBrush(Qt::NoBrush);
    // drawRoundedRect gets device pixels here, so the radius is found by converting a square of
    // that size.
    const qreal radius = pixels.rect(RECT{0, 0, PrintCornerRadius, PrintCornerRadius}).width();
    for (const CAreaVirevevo &area : ButtonAreas()) {
        if (area.IsVisible && area.IsButton)
            painter.drawRoundedRect(pixels.rect(area.HitRect), radius, radius);
    }
}

// Only visible text areas have their lines printed; the ends are rounded to whole device pixels.
void CPanelVistrel1::PrintDivisionLines(PaintContext &dc)
{
    const MappingScope scope(dc, PaintContext::Mapping::HiEnglish);
    const DevicePixels pixels(dc);
    QPainter &painter = pixels.painter();
    const qreal width = pixels.rect(RECT{0, 0, PrintLineWidth, PrintLineWidth}).width();
    painter.setPen(QPen(Qt::black, width));
    for (const auto &[index, area] : ModelAreas<CAreaVistrel1>(Traits.model.lastIndex)) {
        if (area.IsButton || !area.IsVisible)
            continue;
        for (const DivisionLine &line : DivisionLines(index, area))
            painter.drawLine(pixels.point(line.from).toPoint(), pixels.point(line.to).toPoint());
    }
}

// Prints a heading, then a line for each listed colour in use: label, short count and long count
// in three columns. On a device 5000 pixels wide at 600 dots per inch they start at 2000, 2750 and
// 3500.
void CPanelVistrel1::PrintCapColorReport(PaintContext &dc)
{
    const MappingScope scope(dc, PaintContext::Mapping::Text);
    const QPaintDevice &device = *dc.painter().device();
    QFont font(Doc().m_PanelInfo.DefaultLogFont1.lfFaceName);
    const double em = dc.pointFontEm(ReportTenthsOfPoint);
    const int column = static_cast<int>(dc.dpiX() * ReportColumnInches);
    // A line of the report: the type's height with its leading.
    const int cy = static_cast<int>(em * LineSpacing);
    const int left = static_cast<int>(device.width() / 2.5);
    RECT r{left, device.height() / 5, device.width(), device.height() + cy};
    const QColor previous = dc.setTextColor(Qt::black);
    // Holds `r` by reference, so moving the rectangle moves the next text.
    const auto text = [&](const QString &s) { dc.drawText(r, s, font, em, 0); };
    text(QStringLiteral("Button Cap Color Report:"));
    // Top and bottom move together to keep the rectangle's height; two steps leave a blank line
    // below the heading.
    r.top += 2 * cy;
    r.bottom += 2 * cy;
    const SCapColorReport report = FillCapColorReport(*this);
    for (const ReportColour &colour : ReportColours) {
        const auto row = std::find_if(report.rows.begin(), report.rows.end(),
                                      [&](const SCapColorReport::Row &counted) { return counted.color == colour.color; });
        // An unused colour takes up no line. The test for the end must come first, before `row` is
        // dereferenced.
        if (row == report.rows.end() || row->shortCaps + row->longCaps == 0)
            continue;
        text(QString::fromLatin1(colour.label));
        r.left += column;
        text(QStringLiteral("%1 short").arg(row->shortCaps));
        r.left += column;
        text(QStringLiteral("%1 long").arg(row->longCaps));
        r.left = left;
        r.top += cy;
        r.bottom += cy;
    }
    // Puts back the text colour the context had before the report.
    dc.setTextColor(previous);
}
