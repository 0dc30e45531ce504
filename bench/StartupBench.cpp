// How long the program takes to start: from its application object to its main window
// painted with the new-panel dialog about to show, beside a bare Qt main window with a
// menu, a toolbar and a status bar, shown and painted in the same way. Both run in one
// application, offscreen, as the shell tests start the program; the process itself and
// the program's fonts are started once, before either.
//   build/bin/startup_bench
#include "OffscreenPlatform.h"
#include "SampleDeviceDatabase.h"

#include "platform/MessageService.h"
#include "platform/fonts/ApplicationFonts.h"
#include "virevevo/document/NewPanelDialog.h"
#include "virevevo/models/PanelFamilies.h"
#include "virevevo/shell/app/VirevevoApp.h"
#include "virevevo/shell/frame/MainFrame.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>

namespace {

class SilentMessages : public IMessageService
{
public:
    int show(const QString &, const QString &, MessageIcon, MessageButtons) override { return IDOK; }
};

// The new-panel dialog's moment: the main window is on screen behind it. The window is
// painted, the time taken, and the dialog left as Exit leaves it, which ends the run.
class FirstDialog : public INewPanelDialog
{
public:
    bool exec(const QString &, int, SNewPanelChoice *) override
    {
        benchmark::DoNotOptimize(app->GetMainFrame()->grab());
        elapsed = timer.nsecsElapsed();
        return false;
    }

    CVirevevoApp *app = nullptr;
    QElapsedTimer timer;
    qint64 elapsed = 0;
};

void BM_StartupUntilTheFirstDialog(benchmark::State &state)
{
    SilentMessages messages;
    FirstDialog dialog;
    for (auto _ : state) {
        dialog.timer.start();
        {
            CVirevevoApp app;
            app.SetMessageService(&messages);
            app.SetNewPanelDialog(&dialog);
            dialog.app = &app;
            app.InitInstance({QStringLiteral("dovizero")});
            app.ExitInstance(0);
        }
        state.SetIterationTime(double(dialog.elapsed) / 1e9);
    }
}
BENCHMARK(BM_StartupUntilTheFirstDialog)->Unit(benchmark::kMillisecond)->UseManualTime();

// The baseline: an empty main window with a menu, a toolbar and a status bar.
void BM_StartupBareMainWindow(benchmark::State &state)
{
    QElapsedTimer timer;
    for (auto _ : state) {
        timer.start();
        qint64 elapsed = 0;
        {
            QMainWindow window;
            QMenu *file = window.menuBar()->addMenu(QStringLiteral("&File"));
            file->addAction(QStringLiteral("&New"));
            file->addAction(QStringLiteral("&Open..."));
            window.addToolBar(QStringLiteral("Standard"))->addAction(QStringLiteral("New"));
            window.statusBar()->showMessage(QStringLiteral("Ready"));
            window.setCentralWidget(new QLabel);
            window.show();
            benchmark::DoNotOptimize(window.grab());
            elapsed = timer.nsecsElapsed();
        }
        state.SetIterationTime(double(elapsed) / 1e9);
    }
}
BENCHMARK(BM_StartupBareMainWindow)->Unit(benchmark::kMillisecond)->UseManualTime();

} // namespace

int main(int argc, char **argv)
{
    UseOffscreenPlatformUnlessChosen();
    QApplication application(argc, argv);
    RegisterApplicationFonts(DefaultFontFolder());
    RegisterAllPanelFamilies();
    const QTemporaryDir registry;
    UseSampleDeviceDatabase(registry);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
