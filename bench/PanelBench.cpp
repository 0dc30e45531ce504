// What drawing a whole panel costs beside Qt drawing the same rectangles and strings:
// the view draws the panel and its texts on every repaint.
#include "BenchPanel.h"

#include "platform/painting/PaintContext.h"

#include <benchmark/benchmark.h>

#include <QFont>
#include <QImage>
#include <QPainter>

#include <vector>

namespace {

constexpr int AreaCount = 240;
constexpr int Columns = 12;

// 240 button areas with text, on a panel just large enough for them, in colours.
struct ColouredPanel : Panel
{
    ColouredPanel()
        : Panel(AreaCount, Columns)
    {
        doc.m_PanelInfo.PanelWidth = 200 + 600 * Columns;
        doc.m_PanelInfo.PanelHeight = 200 + 400 * (AreaCount / Columns);
        doc.m_rgbBezel = {40, 40, 40};
        doc.m_rgbInlay = {230, 225, 200};
        doc.m_rgbCap = {180, 180, 180};
        for (CAreaVirevevo &area : panel->ButtonAreas())
            area.IsButton = 1;
    }

    QImage canvas() const
    {
        QImage image(doc.m_PanelInfo.PanelWidth / 10, doc.m_PanelInfo.PanelHeight / 10, QImage::Format_RGB32);
        image.fill(Qt::white);
        return image;
    }

    RECT display(RECT r) const
    {
        panel->ScaleRectForDisplay(&r);
        return r;
    }

    static QRect toQRect(const RECT &r) { return QRect(r.left, r.top, r.right - r.left, r.bottom - r.top); }
};

void BM_DrawPanel240Areas(benchmark::State &state)
{
    ColouredPanel p;
    QImage image = p.canvas();
    QPainter painter(&image);
    PaintContext dc(painter, PaintContext::Device::Screen, 96, 96);
    const RECT update{0, 0, image.width(), image.height()};
    for (auto _ : state) {
        p.panel->DrawPanel(dc, p.doc, update);
        p.panel->DrawAreasText(dc, update);
    }
}

// Bezel, inlay, caps and texts: the same rectangles and strings, drawn by Qt alone.
void BM_DrawPanel240AreasBaseline(benchmark::State &state)
{
    ColouredPanel p;
    const SPanelInfo &info = p.doc.m_PanelInfo;
    const QRect bezel = ColouredPanel::toQRect(p.display({0, 0, info.PanelWidth, -info.PanelHeight}));
    const QRect inlay =
        ColouredPanel::toQRect(p.display({100, -100, info.PanelWidth - 100, 100 - info.PanelHeight}));
    struct Place
    {
        QRect cap;
        QRect text;
        QFont font;
    };
    std::vector<Place> places;
    for (const CAreaVirevevo &area : p.panel->ButtonAreas()) {
        const RECT &a = area.Rect;
        QFont font(area.LogFont1.lfFaceName);
        font.setPixelSize(13);
        places.push_back({ColouredPanel::toQRect(p.display({a.left - 60, a.top + 50, a.right + 60, a.bottom - 50})),
                          ColouredPanel::toQRect(p.display(a)), font});
    }
    QImage image = p.canvas();
    QPainter painter(&image);
    for (auto _ : state) {
        painter.fillRect(bezel, QColor(40, 40, 40));
        painter.fillRect(inlay, QColor(230, 225, 200));
        for (const Place &place : places)
            painter.fillRect(place.cap, QColor(180, 180, 180));
        int i = 0;
        for (const Place &place : places) {
            painter.setFont(place.font);
            painter.drawText(place.text, Qt::AlignCenter, texts[i++ % 4]);
        }
    }
}

} // namespace

BENCHMARK(BM_DrawPanel240Areas)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DrawPanel240AreasBaseline)->Unit(benchmark::kMicrosecond);
