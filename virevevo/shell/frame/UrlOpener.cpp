/*
 * Passes the URL straight to Qt's desktop services and returns their answer.
 */
#include "virevevo/shell/frame/UrlOpener.h"

#include <QDesktopServices>
#include <QUrl>

bool DesktopUrlOpener::open(const QUrl &url)
{
    return QDesktopServices::openUrl(url);
}
