/*
 * Shows the download window modally and turns its result into 0 for accepted, 1 otherwise.
 */
#include "restivo/Download.h"

#include "restivo/LiveUpdateUi.h"
#include "restivo/dialogs/DlgDownload.h"

int StartDownload(std::vector<CProductInfo> *products, const QString &folder, ILiveUpdateUi *ui)
{
    ILiveUpdateUi &shown = ui ? *ui : DefaultLiveUpdateUi();
    // Replaces a null list; declared before the dialog so that it outlives it.
    std::vector<CProductInfo> none;
    CDlgDownload dialog(products ? products : &none, folder, shown.Messages());
    return shown.RunModal(dialog) == QDialog::Accepted ? 0 : 1;
}
