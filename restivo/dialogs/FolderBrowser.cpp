/*
 * Leaves the choice to the given interface and keeps the caller's folder when the answer is empty.
 */
#include "restivo/dialogs/FolderBrowser.h"

#include "restivo/LiveUpdateUi.h"

bool BrowseForFolder(ILiveUpdateUi &ui, QWidget *owner, QString &folder)
{
    const QString chosen
        = ui.ChooseFolder(owner, QStringLiteral("Select a folder to download the updated Talvorin products..."));
    if (chosen.isEmpty())
        return false;
    folder = chosen;
    return true;
}
