/*
 * Opens the help file whose path the active document holds, or tells the user why that failed.
 * ShowHelpContents stops at the first obstacle: no document ends it silently, while a missing file
 * and a viewer that does not start each get their own message.
 */
#include "virevevo/shell/frame/HelpCommand.h"

#include "virevevo/document/DocumentHelpers.h"
#include "virevevo/document/RegistryPaths.h"
#include "virevevo/document/VirevevoDoc.h"
#include "virevevo/shell/frame/FrameHost.h"
#include "virevevo/shell/frame/UrlOpener.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace {

// The program ships no help file: the dealer learns where it was looked for, or that
// the device database's settings name no folder for it.
QString missingHelpMessage(const QString &path)
{
    const QString missing = QStringLiteral("The help file %1 cannot be found.").arg(kHelpFileName);
    if (path.isEmpty()) {
        return missing + QStringLiteral("\nThe device database names no folder for it: the value \"Help\" of %1 is not set.")
                             .arg(RegistryPaths::DeviceDatabase);
    }
    return missing
        + QStringLiteral("\nIt was looked for in the folder %1.")
              .arg(QDir::toNativeSeparators(QFileInfo(path).absolutePath()));
}

} // namespace

void ShowHelpContents(IFrameHost &app, IUrlOpener &opener)
{
    const CVirevevoDoc *doc = app.GetActiveDocument();
    if (!doc)
        return;
    const QString path = doc->m_strHelpPath;
    // An empty path and a path that names a folder fail here too; missingHelpMessage then tells
    // the empty path apart from a file that is not there.
    if (!QFileInfo(path).isFile()) {
        app.ShowMessageBox(missingHelpMessage(path), true);
        return;
    }
    if (!opener.open(QUrl::fromLocalFile(path)))
        app.ShowMessageBox(
            QStringLiteral("No program could be opened to show the help file %1.").arg(QDir::toNativeSeparators(path)),
            true);
}
