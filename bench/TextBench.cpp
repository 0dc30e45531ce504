// What measuring and drawing area texts cost beside Qt's own calls on the same strings:
// the fit check runs on every keystroke of the text dialogs, the text pass on every
// repaint of the panel.
#include "BenchPanel.h"

#include "platform/painting/PaintContext.h"

#include <benchmark/benchmark.h>

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>

#include <vector>

namespace {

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

// Line one as typed, a new text at every keystroke: each one is laid out afresh, while
// line two's stays as it was measured.
std::vector<QString> typedTexts()
{
    std::vector<QString> typed;
    for (int i = 0; i < 65536; ++i)
        typed.push_back(QStringLiteral("Volume %1").arg(i));
    return typed;
}

void BM_FitCheckWhileTyping(benchmark::State &state)
{
    const std::vector<QString> typed = typedTexts();
    Panel p(1);
    CAreaVirevevo &area = *p.panel->Area(1);
    area.NumTextLines = 2;
    area.TextLine2 = QStringLiteral("Up");
    p.doc.m_nSelectedArea = 1;
    std::size_t i = 0;
    for (auto _ : state) {
        area.TextLine1 = typed[i++ % typed.size()];
        benchmark::DoNotOptimize(area.FitTextToArea());
    }
}

// The same texts measured by Qt alone.
void BM_FitCheckWhileTypingBaseline(benchmark::State &state)
{
    const std::vector<QString> typed = typedTexts();
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(133);
    const QFontMetricsF metrics(font);
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(metrics.horizontalAdvance(typed[i++ % typed.size()]));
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
BENCHMARK(BM_FitCheckWhileTyping);
BENCHMARK(BM_FitCheckWhileTypingBaseline);
BENCHMARK(BM_TextPass100Areas)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TextPass100AreasBaseline)->Unit(benchmark::kMicrosecond);
