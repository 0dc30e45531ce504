// What one full repaint of the panel view costs beside the panel's own DrawPanel into an
// image of the same size: the difference is the view's workspace fill and its text and
// frame passes.
#include "BuildFolders.h"
#include "OffscreenPlatform.h"
#include "SampleDeviceDatabase.h"

#include "platform/MessageService.h"
#include "platform/fonts/ApplicationFonts.h"
#include "platform/painting/PaintContext.h"
#include "virevevo/document/VirevevoDoc.h"
#include "virevevo/models/PanelFamilies.h"
#include "virevevo/panel/PanelVirevevo.h"
#include "virevevo/shell/app/VirevevoApp.h"
#include "virevevo/shell/frame/MainFrame.h"
#include "virevevo/shell/view/VirevevoView.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <memory>

namespace {

// Message boxes answer at once: a benchmark waits for nobody.
class SilentMessages : public IMessageService
{
public:
    int show(const QString &, const QString &, MessageIcon, MessageButtons) override { return IDOK; }
};

// The program started on the sample layout, the largest panel of the sample device
// database (the 520 by 410 pixel touch panel).
struct SampleRun
{
    SampleRun()
    {
        UseSampleDeviceDatabase(registry);
        RegisterAllPanelFamilies();
        app.SetMessageService(&messages);
        app.InitInstance({QStringLiteral("dovizero"), sampleDir() + QStringLiteral("/Projects/Sample.egr")});
    }

    CVirevevoView &view() { return app.GetMainFrame()->GetActiveView(); }
    CVirevevoDoc &doc() { return *app.GetActiveDocument(); }
    QSize panelSize() { return QSize(view().CanvasSize().cx, view().CanvasSize().cy); }

    QTemporaryDir registry;
    SilentMessages messages;
    CVirevevoApp app;
};

// Made and destroyed in main(), while the application lives.
SampleRun *g_sample = nullptr;

SampleRun &sample()
{
    return *g_sample;
}

void BM_ViewFullRepaint(benchmark::State &state)
{
    SampleRun &run = sample();
    const QSize size = run.panelSize();
    run.view().resize(size);
    QImage window(size, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter painter(&window);
        run.view().OnDraw(painter, QRect(QPoint(0, 0), size));
        benchmark::DoNotOptimize(window.bits());
    }
    state.counters["pixels"] = size.width() * size.height();
}
BENCHMARK(BM_ViewFullRepaint)->Unit(benchmark::kMicrosecond);

// Baseline: the panel object draws itself into an image of the same size.
void BM_PanelDrawPanelBaseline(benchmark::State &state)
{
    SampleRun &run = sample();
    const QSize size = run.panelSize();
    QImage image(size, QImage::Format_RGB32);
    const RECT whole{0, 0, size.width(), size.height()};
    for (auto _ : state) {
        QPainter painter(&image);
        PaintContext dc(painter, PaintContext::Device::Screen, 96, 96);
        run.doc().m_pPanel->DrawPanel(dc, run.doc(), whole);
        benchmark::DoNotOptimize(image.bits());
    }
    state.counters["pixels"] = size.width() * size.height();
}
BENCHMARK(BM_PanelDrawPanelBaseline)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    UseOffscreenPlatformUnlessChosen();
    QApplication application(argc, argv);
    RegisterApplicationFonts(DefaultFontFolder());
    auto run = std::make_unique<SampleRun>();
    g_sample = run.get();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    run.reset();
    return 0;
}
