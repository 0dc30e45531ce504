/*
 * Passes a URL to the desktop's registered handler through Qt.
 */
#include "virevevo/shell/app/UrlOpener.h"

#include <QDesktopServices>
#include <QUrl>

bool DesktopUrlOpener::open(const QUrl &url)
{
    return QDesktopServices::openUrl(url);
}
