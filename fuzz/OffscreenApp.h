#pragma once

#include <QGuiApplication>

// The targets that draw need a GUI application: one for the process, on Qt's offscreen
// platform, made with the first input. It is never destroyed: the process ends in
// exit(), after Qt's own globals are gone, and the application's destructor still needs
// them once fonts have been registered.
inline void UseOffscreenApp()
{
    static int argc = 1;
    static char name[] = "fuzz";
    static char *argv[] = {name, nullptr};
    static const bool offscreen = qputenv("QT_QPA_PLATFORM", "offscreen");
    static const QGuiApplication *app = new QGuiApplication(argc, argv);
    (void)offscreen;
    (void)app;
}
