/*
 * Leads the user from the offer of an update to the download. DoUpdate needs the catalogue, lets
 * the user choose from it, settles on a folder and stores it, then either hands the work to a
 * separate downloader program or starts the download itself. Cancelling the selection or failing
 * to settle on a folder ends it with 0 before the folder is stored.
 */
#include "restivo/LiveUpdate.h"

#include "platform/MessageService.h"
#include "platform/Registry.h"
#include "restivo/Download.h"
#include "restivo/DownloadList.h"
#include "restivo/Folders.h"
#include "restivo/core/LiveUpdateSettings.h"
#include "restivo/LiveUpdateUi.h"
#include "restivo/core/DownloaderHandOff.h"
#include "restivo/dialogs/DlgSelect.h"
#include "restivo/dialogs/DlgUpdate.h"
#include "restivo/dialogs/FolderBrowser.h"

namespace {

// The downloader's path, when it is not "pelvard" beside the program.
const QString kDownloaderValue = QStringLiteral("Downloader");
constexpr std::chrono::milliseconds kHandOffWait(10000);

} // namespace

int CLiveUpdate::AskUpdate(QWidget *parent, const QString &title)
{
    CDlgUpdate dialog(m_bDisplayAtStartup, parent);
    if (!title.isEmpty())
        dialog.setWindowTitle(title);
    const int result = GetUserInterface().RunModal(dialog);
    // The startup choice is kept even when the user declines the update.
    m_bDisplayAtStartup = dialog.IsDisplayAtStartup();
    return result == QDialog::Accepted ? 1 : 0;
}

int CLiveUpdate::DoUpdate(QWidget *parent, const QString &title, bool threadable, DownloadCallback)
{
    if (!Init())
        return 0;
    // The dialog is given m_vecProducts itself, the same list the download is later built from.
    CDlgSelect dialog(this, &m_vecProducts);
    dialog.SetDisplayAtStartup(m_bDisplayAtStartup);
    dialog.SetFolder(m_strDownloadPath);
    if (!title.isEmpty())
        dialog.setWindowTitle(title);
    const int result = GetUserInterface().RunModal(dialog);
    m_bDisplayAtStartup = dialog.IsDisplayAtStartup();
    if (result != QDialog::Accepted)
        return 0;

    // An empty result means the user gave up or the folder could not be made; the earlier download
    // path then stays.
    const QString folder = SettleFolder(parent, dialog.GetFolder());
    if (folder.isEmpty())
        return 0;
    m_strDownloadPath = folder;
    SetRegistryInfo();

    if (threadable)
        return ExportData(&m_vecProducts);
    StartDownload(&m_vecProducts, m_strDownloadPath, &GetUserInterface());
    return 1;
}

QString CLiveUpdate::SettleFolder(QWidget *parent, const QString &typed)
{
    // Only leading white space goes: "  /data/new" becomes "/data/new", and a text of spaces alone
    // becomes empty and brings up the folder browser.
    QString folder = typed;
    while (!folder.isEmpty() && folder.front().isSpace())
        folder.remove(0, 1);
    if (folder.isEmpty() && !BrowseForFolder(GetUserInterface(), parent, folder))
        return QString();
    if (FolderExists(folder))
        return folder;
    const int answer = GetUserInterface().Messages().show(
        QStringLiteral("%1 does not exist.  Would you like to create it?").arg(folder), kLiveUpdateCaption,
        MessageIcon::Question, MessageButtons::YesNo);
    // A refusal and a failed creation end alike, with an empty text and no further message here.
    if (answer != IDYES || !CreateFolder(folder))
        return QString();
    return folder;
}

int CLiveUpdate::ExportData(std::vector<CProductInfo> *catalogue)
{
    const QByteArray block = BuildHandOffBlock(m_strDownloadPath, BuildDownloadList(*catalogue));
    const QString configured = RegistryKey::open(RegistryHive::LocalMachine, kLiveUpdateKey)
                                   .stringValue(kDownloaderValue)
                                   .value_or(QString());
    DownloaderHandOff handOff;
    QString problem;
    // Received is the one outcome that counts as success; the others set a text for the message
    // below and return 0.
    switch (handOff.Run(block, DownloaderHandOff::DownloaderPath(configured), kHandOffWait)) {
    case DownloaderHandOff::Received:
        return 1;
    case DownloaderHandOff::NotCreated:
        problem = QStringLiteral("Live update cannot hand the download over to the Talvorin downloader.\n")
                  + handOff.GetError();
        break;
    case DownloaderHandOff::NotStarted:
        problem = QStringLiteral("The Talvorin downloader could not be started.\n") + handOff.GetError();
        break;
    case DownloaderHandOff::NoAnswer:
        problem = QStringLiteral("The Talvorin downloader did not answer.");
        break;
    }
    GetUserInterface().Messages().show(problem, kLiveUpdateCaption, MessageIcon::Error, MessageButtons::Ok);
    return 0;
}
