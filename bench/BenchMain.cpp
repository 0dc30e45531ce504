// The benchmarks paint and measure text: a GUI application with the program's fonts.
#include "OffscreenPlatform.h"
#include "platform/fonts/ApplicationFonts.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>

int main(int argc, char **argv)
{
    UseOffscreenPlatformUnlessChosen();
    QGuiApplication app(argc, argv);
    RegisterApplicationFonts(DefaultFontFolder());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
