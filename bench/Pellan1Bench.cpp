// What the two-page panel costs on every page switch beside Qt drawing the same: the
// PELLAN-1 layout of the sample device database (83 areas, its texts filled in) drawn
// into an image after each switch, beside a bare QPainter drawing the picture, the
// marker, the caps' rectangles and the same strings.
#include "SampleLayout.h"

#include "platform/painting/PaintContext.h"
#include "virevevo/document/VirevevoDoc.h"
#include "virevevo/models/PanelFamilies.h"
#include "virevevo/panel/drawing/PanelRender.h"
#include "virevevo/panel/PanelVirevevo.h"
#include "virevevo/panel/capabilities/ModeSwitch.h"
#include "virevevo/panel/drawing/ProgramBitmaps.h"

#include <benchmark/benchmark.h>

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <memory>
#include <vector>

namespace {

// A new PELLAN-1 layout, made as the new-panel dialog makes it, every area given a text.
struct PagesLayout : SampleLayout
{
    PagesLayout()
        : SampleLayout(QStringLiteral("PELLAN-1"), 544, QStringLiteral("Pages.egr"))
    {
        for (int i = 1; i <= panel().LastAreaIndex(); ++i)
            panel().Area(i)->TextLine1 = QStringLiteral("KEY %1").arg(i);
    }

    CPanelVirevevo &panel() { return *doc->m_pPanel; }
};

void BM_Pellan1SwitchAndDraw(benchmark::State &state)
{
    PagesLayout layout;
    QImage image = layout.canvas();
    QPainter painter(&image);
    PaintContext dc(painter, PaintContext::Device::Screen, 96, 96);
    const RenderTarget target =
        RenderTarget::of(RenderTarget::Kind::Picture, dc, {0, 0, image.width(), image.height()}, *layout.doc);
    auto &pages = dynamic_cast<IModeSwitch &>(layout.panel());
    for (auto _ : state) {
        pages.ToggleMode();
        RenderPanel(layout.panel(), *layout.doc, target);
    }
    state.counters["areas"] = layout.panel().LastAreaIndex();
}

// The picture, the marker, the shown caps filled and every shown area's text, by Qt alone.
void BM_Pellan1SwitchAndDrawBaseline(benchmark::State &state)
{
    PagesLayout layout;
    const QImage picture = ProgramBitmaps::byId(layout.doc->m_PanelInfo.PanelImageResId);
    struct Place
    {
        QRect rect;
        QString text;
        bool cap;
        bool firstPage;
    };
    std::vector<Place> places;
    for (int i = 1; i <= layout.panel().LastAreaIndex(); ++i) {
        const CAreaVirevevo &area = *layout.panel().Area(i);
        RECT r = area.Rect;
        layout.panel().ScaleRectForDisplay(&r);
        places.push_back({QRect(r.left, r.top, r.right - r.left, r.bottom - r.top), area.TextLine1,
                          area.IsButton != 0, area.IsVisible != 0});
    }
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(8);
    QImage image = layout.canvas();
    QPainter painter(&image);
    painter.setFont(font);
    bool firstPage = true;
    for (auto _ : state) {
        firstPage = !firstPage;
        painter.drawImage(image.rect(), picture);
        painter.fillRect(firstPage ? QRect(200, 10, 15, 10) : QRect(200, 50, 15, 25), QColor(255, 0, 0));
        for (const Place &place : places) {
            if (place.cap && place.firstPage != firstPage)
                continue;
            if (place.cap)
                painter.fillRect(place.rect, QColor(239, 222, 205));
            painter.drawText(place.rect, Qt::AlignCenter, place.text);
        }
    }
}

} // namespace

BENCHMARK(BM_Pellan1SwitchAndDraw)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Pellan1SwitchAndDrawBaseline)->Unit(benchmark::kMicrosecond);
