// What measuring and drawing area texts cost beside Qt's own calls on the same strings:
// the fit check runs on every keystroke of the text dialogs, the text pass on every
// repaint of the panel.
#include "platform/fonts/ApplicationFonts.h"
#include "platform/painting/PaintContext.h"
#include "virevevo/panel/PanelDocument.h"
#include "virevevo/panel/PanelVirevevo.h"

#include <benchmark/benchmark.h>

#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

namespace {

class BenchDocument : public CPanelDocument
{
public:
    bool IsEmbedded() const override { return false; }
    const SFinishFacts &FinishFacts() const override { return m_finish; }
    const SDeviceDbVersion &DeviceDbVersion() const override { return m_version; }
    bool CanExcludeAreas(int) const override { return false; }
    int GetSavedRequestedButtons(CRecordList *) override { return 0; }

private:
    SFinishFacts m_finish;
    SDeviceDbVersion m_version;
};

class BenchPanel : public CPanelVirevevo
{
public:
    explicit BenchPanel(const PanelContext &context) : CPanelVirevevo(context)
    {
        CreateAreas<CAreaVirevevo>(context.document->m_PanelInfo.NumButtons);
    }
};

const QString faces[] = {"Arial", "RomanD", "Talvorin Transport", "Talvorin Transport Outline"};
const QString texts[] = {"Volume 12", "Lights On", "ABC P", "DEF"};

// A panel of `count` visible one-line areas in rows of ten, 0.6 by 0.4 inches each.
struct Panel
{
    explicit Panel(int count)
    {
        doc.m_PanelInfo.NumButtons = count;
        panel = std::make_unique<BenchPanel>(PanelContext{&doc});
        int i = 0;
        for (CAreaVirevevo &area : panel->ButtonAreas()) {
            const int left = 100 + 600 * (i % 10);
            const int top = -100 - 400 * (i / 10);
            area.Rect = {left, top, left + 550, top - 350};
            area.IsVisible = 1;
            area.TextLine1 = texts[i % 4];
            area.LogFont1.lfFaceName = faces[i % 4];
            ++i;
        }
    }

    BenchDocument doc;
    std::unique_ptr<BenchPanel> panel;
};

void BM_FitCheck(benchmark::State &state)
{
    Panel p(1);
    CAreaVirevevo &area = *p.panel->Area(1);
    area.NumTextLines = 2;
    area.TextLine1 = QStringLiteral("Volume");
    area.TextLine2 = QStringLiteral("Up");
    p.doc.m_nSelectedArea = 1;
    for (auto _ : state)
        benchmark::DoNotOptimize(area.FitTextToArea());
}

// The same two texts measured by Qt alone, the font made once.
void BM_FitCheckBaseline(benchmark::State &state)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(133);
    const QFontMetricsF metrics(font);
    for (auto _ : state) {
        benchmark::DoNotOptimize(metrics.horizontalAdvance(QStringLiteral("Volume")));
        benchmark::DoNotOptimize(metrics.horizontalAdvance(QStringLiteral("Up")));
    }
}

QImage canvas()
{
    QImage image(700, 500, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

void BM_TextPass100Areas(benchmark::State &state)
{
    Panel p(100);
    QImage image = canvas();
    QPainter painter(&image);
    PaintContext dc(painter, PaintContext::Device::Screen, 96, 96);
    for (auto _ : state)
        p.panel->DrawAreasText(dc, {0, 0, 700, 500});
}

// The same strings in the same faces and places, drawn by Qt alone.
void BM_TextPass100AreasBaseline(benchmark::State &state)
{
    Panel p(100);
    std::vector<std::pair<QRect, QFont>> places;
    for (const CAreaVirevevo &area : p.panel->ButtonAreas()) {
        RECT r = area.Rect;
        p.panel->ScaleRectForDisplay(&r);
        QFont font(area.LogFont1.lfFaceName);
        font.setPixelSize(13);
        places.emplace_back(QRect(r.left, r.top, r.right - r.left, r.bottom - r.top), font);
    }
    QImage image = canvas();
    QPainter painter(&image);
    for (auto _ : state) {
        int i = 0;
        for (const auto &[rect, font] : places) {
            painter.setFont(font);
            painter.drawText(rect, Qt::AlignCenter, texts[i++ % 4]);
        }
    }
}

} // namespace

BENCHMARK(BM_FitCheck);
BENCHMARK(BM_FitCheckBaseline);
BENCHMARK(BM_TextPass100Areas)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TextPass100AreasBaseline)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    RegisterApplicationFonts(DefaultFontFolder());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
