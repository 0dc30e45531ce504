// What drawing a whole panel costs beside Qt drawing the same rectangles and strings:
// the view draws the panel and its texts on every repaint.
#include "BuildFolders.h"
#include "BenchPanel.h"

#include "platform/painting/PaintContext.h"
#include "virevevo/models/plus/PanelVirevevoPlus.h"
#include "virevevo/panel/drawing/PanelRender.h"

#include <benchmark/benchmark.h>

#include <QFont>
#include <QImage>
#include <QPainter>

#include <vector>

namespace {

constexpr int AreaCount = 240;
constexpr int Columns = 12;

// 240 button areas with text, on a panel just large enough for them, in colours.
template <class PanelClass>
void colourPanel(PanelOf<PanelClass> &p)
{
    p.doc.m_PanelInfo.PanelWidth = 200 + 600 * Columns;
    p.doc.m_PanelInfo.PanelHeight = 200 + 400 * (AreaCount / Columns);
    p.doc.m_rgbBezel = {40, 40, 40};
    p.doc.m_rgbInlay = {230, 225, 200};
    p.doc.m_rgbCap = {180, 180, 180};
    for (CAreaVirevevo &area : p.panel->ButtonAreas())
        area.IsButton = 1;
}

// The same panel drawn from the sample's panel image, with its texts and the selected
// area's frame recorded in the screen picture.
struct ImagePanel : PanelOf<CPanelVirevevoPlus>
{
    ImagePanel()
        : PanelOf<CPanelVirevevoPlus>(AreaCount, Columns)
    {
        colourPanel(*this);
        doc.m_strImagesFolder = sampleDir() + QStringLiteral("/Database/Images/Dovizero/");
        doc.m_PanelInfo.BezelImageFileName = QStringLiteral("korvan1-black.png");
        doc.m_PanelInfo.BezelPrintImageFileName = QStringLiteral("korvan1-black-print.png");
        doc.m_nSelectedArea = 1;
        for (CAreaVirevevo &area : panel->ButtonAreas())
            area.MaxTextLines = 2;
    }
};

struct ColouredPanel : Panel
{
    ColouredPanel()
        : Panel(AreaCount, Columns)
    {
        colourPanel(*this);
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
    const RenderTarget target =
        RenderTarget::of(RenderTarget::Kind::Picture, dc, {0, 0, image.width(), image.height()}, p.doc);
    for (auto _ : state)
        RenderPanel(*p.panel, p.doc, target);
}

// A full repaint of the image panel: the recorded screen picture played.
void BM_DrawPlusPanel240Areas(benchmark::State &state)
{
    ImagePanel p;
    QImage image(p.doc.m_PanelInfo.PanelWidth / 10, p.doc.m_PanelInfo.PanelHeight / 10, QImage::Format_RGB32);
    QPainter painter(&image);
    PaintContext dc(painter, PaintContext::Device::Screen, 96, 96);
    const RECT update{0, 0, image.width(), image.height()};
    p.panel->DrawPanel(dc, p.doc, update);
    for (auto _ : state)
        p.panel->DrawPanel(dc, p.doc, update);
}

// A click on the image panel: the screen picture recorded again, then played.
void BM_SelectAndDrawPlusPanel240Areas(benchmark::State &state)
{
    ImagePanel p;
    QImage image(p.doc.m_PanelInfo.PanelWidth / 10, p.doc.m_PanelInfo.PanelHeight / 10, QImage::Format_RGB32);
    QPainter painter(&image);
    PaintContext dc(painter, PaintContext::Device::Screen, 96, 96);
    const RECT update{0, 0, image.width(), image.height()};
    p.panel->DrawPanel(dc, p.doc, update);
    for (auto _ : state) {
        p.panel->LeftButtonUpEvent.raise();
        p.panel->DrawPanel(dc, p.doc, update);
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
BENCHMARK(BM_DrawPlusPanel240Areas)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SelectAndDrawPlusPanel240Areas)->Unit(benchmark::kMicrosecond);
