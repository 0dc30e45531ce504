/*
 * Reads the size afresh, letting DrawPanel notice a changed screen.
 */
#include "virevevo/models/plus/ScreenSize.h"

#include <QGuiApplication>
#include <QScreen>

QSize CurrentScreenSize()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->size() : QSize();
}
