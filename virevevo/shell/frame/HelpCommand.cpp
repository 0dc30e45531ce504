#include "virevevo/shell/frame/HelpCommand.h"

#include "virevevo/document/DocumentHelpers.h"
#include "virevevo/document/VirevevoDoc.h"
#include "virevevo/shell/frame/FrameHost.h"
#include "virevevo/shell/frame/UrlOpener.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

void ShowHelpContents(IFrameHost &app, IUrlOpener &opener)
{
    const CVirevevoDoc *doc = app.GetActiveDocument();
    if (!doc)
        return;
    const QString path = doc->m_strHelpPath;
    if (!QFileInfo(path).isFile()) {
        // A device database that names no help folder leaves no path: the dealer still
        // learns which file is missing.
        const QString named = path.isEmpty() ? kHelpFileName : QDir::toNativeSeparators(path);
        app.ShowMessageBox(QStringLiteral("The help file %1 cannot be found.").arg(named), true);
        return;
    }
    if (!opener.open(QUrl::fromLocalFile(path)))
        app.ShowMessageBox(
            QStringLiteral("No program could be opened to show the help file %1.").arg(QDir::toNativeSeparators(path)),
            true);
}
