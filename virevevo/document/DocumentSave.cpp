#include "virevevo/document/VirevevoDoc.h"

#include "mervoq/LayoutRecordsets.h"
#include "platform/dao/DaoDatabase.h"
#include "platform/dao/DaoException.h"
#include "platform/dao/DaoFileReplacement.h"
#include "taskel/BaseDbObj.h"
#include "taskel/RecordAccess.h"
#include "mervoq/DeviceRecordsets.h"
#include "virevevo/document/DocumentHelpers.h"
#include "virevevo/document/LayoutFileShell.h"
#include "virevevo/document/OffscreenPanelCapture.h"
#include "virevevo/document/SnapshotImage.h"
#include "virevevo/panel/PanelVirevevo.h"
#include "virevevo/panel/SnapshotState.h"

#include <QFileInfo>

namespace {

const QString kNotSaved = QStringLiteral("Error: The panel was not saved.  Please try saving again.");

// The characters a layout's name may not hold, in the order they are looked for.
const QString kForbiddenNameCharacters = QStringLiteral("*\"/\\:;|?<>,[]");

// Paths a save does not replace, and why: a layout its owner made read-only is not
// replaced behind their back; what is not a file is not turned into one; the other
// names of a file would keep the old layout; a link another user made leads nowhere the
// dealer chose.
QString refusal(FileReplacement::Target target, const QString &path)
{
    if (target == FileReplacement::Target::Replaceable)
        return QString();
    return QStringLiteral("Error: The panel was not saved because %1.  Please save it under another name.")
        .arg(FileReplacement::Refusal(target, path, QStringLiteral("panel")));
}

} // namespace

bool CVirevevoDoc::IsValidFileName(const QString &name) const
{
    for (const QChar c : kForbiddenNameCharacters) {
        if (name.contains(c)) {
            ShowPlainMessageBox(Messages(),
                                QStringLiteral("A file name cannot contain any of the following characters: \r\n"
                                               " \\ / : * ? \" < > | ; , [ ]"),
                                MessageIcon::None, MessageButtons::Ok);
            return false;
        }
    }
    return true;
}

bool CVirevevoDoc::ShowSaveAsDialog(QString *path)
{
    if (!m_pLayoutShell)
        return false;
    QString folder;
    GetLastUsedPath(&folder);
    const QString chosen = m_pLayoutShell->PromptLayoutPath(folder);
    if (chosen.isEmpty())
        return false;
    *path = chosen;
    return IsValidFileName(QFileInfo(chosen).fileName());
}

void CVirevevoDoc::OnFileSave()
{
    const bool named = m_PanelInfo.FilePath != kUntitledPath && !m_PanelInfo.FilePath.isEmpty();
    if (!IsEmbedded() && !EnsureOrderInfo())
        return;
    QString path = m_PanelInfo.FilePath;
    if (named || ShowSaveAsDialog(&path))
        SaveLayout(path);
}

void CVirevevoDoc::OnFileSaveAs()
{
    if (!IsEmbedded() && !EnsureOrderInfo())
        return;
    QString path;
    if (ShowSaveAsDialog(&path))
        SaveLayout(path);
}

int CVirevevoDoc::GetFinishButtonGroupId(int finishGroupId, int finishId)
{
    CRecordList finishes;
    if (GetPanelBezelFinishes(&finishes, finishGroupId, true) == 0)
        return 0;
    int buttonGroup = 0;
    for (std::size_t i = 0; i < finishes.size(); ++i) {
        const auto &finish = recordAt<CRecset_PanelBezelFinishes>(finishes, i);
        if (finish.m_BezelFinishId == finishId)
            buttonGroup = finish.m_ButtonGroupId;
    }
    return buttonGroup;
}

bool CVirevevoDoc::SaveLayout(const QString &path)
{
    if (!WriteLayout(path))
        return false;
    m_pLayoutDb = std::make_unique<CBaseDbObj>(path);
    m_PanelInfo.FilePath = path;
    if (m_pLayoutShell)
        m_pLayoutShell->UpdateTitle(true);
    SetModifiedFlag(false);
    return true;
}

bool CVirevevoDoc::SaveLayoutCopy(const QString &path)
{
    return WriteLayout(path);
}

bool CVirevevoDoc::WriteLayout(const QString &path)
{
    if (path.isEmpty() || !m_pPanel)
        return false;
    // Asked before the order is, so that no one fills in an order for a save refused anyway.
    if (const QString refused = refusal(FileReplacement::Inspect(path), path); !refused.isEmpty()) {
        WarningMessageBox(Messages(), refused, false);
        return false;
    }
    if (!IsEmbedded()) {
        if (m_pLayoutShell)
            m_pLayoutShell->ShowOrderWarnings();
        if (!EnsureOrderInfo())
            return false;
    }
    m_OrderInfo.DateSaved = DateSavedText();
    m_nLayoutFormatVersion = std::max(m_nLayoutFormatVersion, 4);

    QByteArray image;
    QString error;
    const bool saved = WriteLayoutFile(path, &image) && ReplaceDatabaseFile(path, image, m_saveHooks.replacement, &error);
    if (!saved) {
        if (!error.isEmpty())
            ShowMessageBox(Messages(), error, false);
        WarningMessageBox(Messages(), kNotSaved, false);
        return false;
    }
    SaveLastUsedPath(QFileInfo(path).absolutePath() + QLatin1Char('/'));
    return true;
}

bool CVirevevoDoc::WriteLayoutFile(const QString &targetPath, QByteArray *image)
{
    // The stored picture is the JPEG export's: no selection. Until a view can draw the
    // panel, it is drawn offscreen as the view would.
    QImage picture;
    {
        const SnapshotState::Scope snapshot(this);
        picture = m_pLayoutShell ? m_pLayoutShell->CapturePanel() : QImage();
        if (picture.isNull())
            picture = CapturePanelOffscreen(*m_pPanel, *this);
    }
    const QByteArray snapshot = EncodeSnapshotJpeg(picture);
    const QString templatePath = m_strProgramFolder + QStringLiteral("EngravedPanel.mdb");
    if (!QFileInfo(templatePath).isFile())
        return false;
    CDaoDatabase db;
    try {
        // In memory: the engine opens nothing by a name another user can reach.
        db.OpenInMemory(templatePath);
        LayoutFileWriter(*this, *m_pPanel).Write(db, LayoutFileWriter::SnapshotReportId(targetPath), snapshot,
                                                 m_saveHooks.afterWriterStep);
        if (!VerifySavedLayout(db))
            return false;
        *image = db.Serialize();
    } catch (const CDaoException &e) {
        ShowMessageBox(Messages(), e.description(), false);
        return false;
    }
    return true;
}

bool CVirevevoDoc::VerifySavedLayout(CDaoDatabase &db)
{
    // Read back after the commit, through the file's own saved query, on the connection
    // that wrote it: a second connection would read the same committed pages, only after
    // reading the whole schema again.
    QString finishName;
    try {
        CRecset_PanelInfo rows(&db);
        rows.Open(CDaoRecordset::dbOpenSnapshot, DaoName("GetSavedPanelInfo"));
        for (; !rows.IsEOF(); rows.MoveNext())
            finishName = rows.m_BezelFinishName;
    } catch (const CDaoException &) {
        return false;
    }
    return finishName == m_PanelInfo.BezelFinishName;
}
