/*
 * Sets up Qt, the fonts and the panel families, then starts the application object and runs the
 * event loop. Each return goes through ExitInstance, whose result is the process's exit code.
 */
#include "platform/fonts/ApplicationFonts.h"
#include "virevevo/models/PanelFamilies.h"
#include "virevevo/shell/app/VirevevoApp.h"
#include "virevevo/shell/frame/MainFrame.h"

#include <QApplication>
#include <QDBusConnection>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Dovizero"));
    QApplication::setDesktopFileName(QStringLiteral("dovizero"));
    // The program's faces before any text is measured, its models before any panel.
    RegisterApplicationFonts(DefaultFontFolder());
    RegisterAllPanelFamilies();

    CVirevevoApp app;
    if (!app.InitInstance(QApplication::arguments()))
        return app.ExitInstance(0);
    // When automation cannot start for a host run, the event loop is never entered.
    if (app.IsHostRun() && !app.StartAutomation(QDBusConnection::sessionBus()))
        return app.ExitInstance(1);
    return app.ExitInstance(QApplication::exec());
}
