/*
 * Writes the panel's picture as a JPEG file, either freshly captured or taken from a saved layout.
 * ExportBitmap captures through the layout shell, encodes the image and replaces the target file,
 * with one message box for a failure at any stage. ExtractImages needs no view: it reads the
 * stored bytes from the layout's database and writes them unchanged.
 */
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
#include <QImage>

namespace {

const QString kJpegError = QStringLiteral("Create JPEG file error!");

// Why no picture was made to write, for the box.
QString whyNoPicture(bool hasView, const QImage &picture)
{
    if (!hasView)
        return QStringLiteral("There is no view to draw the panel in.");
    if (picture.isNull())
        return QStringLiteral("The panel has no size to draw.");
    return QStringLiteral("The picture of the panel could not be encoded as JPEG.");
}

} // namespace

bool CVirevevoDoc::ExportBitmap(const QString *baseName)
{
    // The extension is added here, so a base name must come without it; PromptJpegFileName strips
    // it for that reason.
    const QString path = (baseName ? *baseName : m_PanelInfo.FilePath) + QStringLiteral(".jpg");
    m_bExporting = true;
    QImage picture;
    if (m_pLayoutShell && m_pPanel) {
        // The snapshot state lasts just for the capture and ends before encoding and before any
        // message box.
        const SnapshotState::Scope snapshot(this);
        picture = m_pLayoutShell->CapturePanel();
    }
    m_bExporting = false;
    const QByteArray jpeg = EncodeSnapshotJpeg(picture);
    QString reason;
    if (jpeg.isEmpty()) {
        reason = whyNoPicture(m_pLayoutShell && m_pPanel, picture);
    } else {
        FileReplacement replacement(path);
        // The first step that fails skips the rest, and ErrorString() then gives the reason.
        if (replacement.Open() && replacement.Write(jpeg) && replacement.Commit())
            return true;
        reason = replacement.ErrorString();
    }
    // The headline, then the reason, as the save shows its own.
    ShowMessageBox(Messages(), kJpegError + QStringLiteral("\n\n") + reason, true, MessageIcon::Warning);
    return false;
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
        // The picture is looked up by file name alone, before "_b" is added to the name it is
        // written under.
        jpeg = ReadSnapshot(db, QFileInfo(picturePath).fileName());
    } catch (const CDaoException &e) {
        ShowMessageBox(Messages(), e.description(), false);
        return false;
    }
    QString target = picturePath;
    target.replace(QStringLiteral(".jpg"), QStringLiteral("_b.jpg"));
    // A layout without a picture may give empty bytes here; ReviewedPictures::Write therefore
    // checks the written file's size as well as this result.
    return FileReplacement::Replace(target, jpeg);
}
