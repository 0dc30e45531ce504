#include "virevevo/document/VirevevoDoc.h"

#include "platform/dao/DaoDatabase.h"
#include "platform/dao/DaoException.h"
#include "platform/files/FileReplacement.h"
#include "virevevo/document/DocumentHelpers.h"
#include "virevevo/document/LayoutFileShell.h"
#include "virevevo/document/snapshot/SnapshotImage.h"
#include "virevevo/panel/SnapshotState.h"

#include <QFile>
#include <QFileInfo>

namespace {

const QString kJpegError = QStringLiteral("Create JPEG file error!");

} // namespace

bool CVirevevoDoc::ExportBitmap(const QString *baseName)
{
    const QString path = (baseName ? *baseName : m_PanelInfo.FilePath) + QStringLiteral(".jpg");
    m_bExporting = true;
    QImage picture;
    if (m_pLayoutShell && m_pPanel) {
        const SnapshotState::Scope snapshot(this);
        picture = m_pLayoutShell->CapturePanel();
    }
    m_bExporting = false;
    const QByteArray jpeg = EncodeSnapshotJpeg(picture);
    if (jpeg.isEmpty() || !FileReplacement::Replace(path, jpeg)) {
        ShowMessageBox(Messages(), kJpegError, true, MessageIcon::Warning);
        return false;
    }
    return true;
}

bool CVirevevoDoc::PromptJpegFileName(QString *baseName)
{
    if (!m_pLayoutShell)
        return false;
    QString folder;
    GetLastUsedPath(&folder);
    QString chosen = m_pLayoutShell->PromptJpegPath(folder);
    if (chosen.isEmpty())
        return false;
    *baseName = chosen.remove(QStringLiteral(".jpg"));
    return true;
}

void CVirevevoDoc::OnFileExportToJpeg()
{
    QString baseName;
    if (PromptJpegFileName(&baseName))
        ExportBitmap(&baseName);
}

bool CVirevevoDoc::ExtractImages(const QString &layoutPath, const QString &picturePath)
{
    QByteArray jpeg;
    try {
        CDaoDatabase db;
        db.Open(layoutPath, false, true);
        jpeg = ReadSnapshot(db, QFileInfo(picturePath).fileName());
    } catch (const CDaoException &e) {
        ShowMessageBox(Messages(), e.description(), false);
        return false;
    }
    QString target = picturePath;
    target.replace(QStringLiteral(".jpg"), QStringLiteral("_b.jpg"));
    return FileReplacement::Replace(target, jpeg);
}
