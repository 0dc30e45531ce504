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
#include "virevevo/document/snapshot/OffscreenPanelCapture.h"
#include "virevevo/document/snapshot/SnapshotImage.h"
#include "virevevo/panel/PanelVirevevo.h"
#include "virevevo/panel/SnapshotState.h"

#include <QFileInfo>

namespace {

const QString kNotSaved = QStringLiteral("Error: The panel was not saved.  Please try saving again.");

// Empty while the database every save starts from lies beside the program, else why not.
QString missingTemplate(const QString &programFolder)
{
    const QString templatePath = LayoutFileWriter::TemplatePath(programFolder);
    if (QFileInfo(templatePath).isFile())
        return QString();
    return QStringLiteral("The program's layout template %1 is missing; installing the program again puts it back.")
        .arg(templatePath);
}

// The characters a layout's name may not hold, in the order they are looked for.
const QString kForbiddenNameCharacters = QStringLiteral("*\"/\\:;|?<>,[]");

// Why a save is refused before anything is asked or written, in one box. A layout its
// owner made read-only is not replaced behind their back; what is not a file is not
// turned into one; the other names of a file would keep the old layout; a link another
// user made leads nowhere the dealer chose: each asks for another name. A folder that
// cannot be written keeps the usual headline and says where else the layout can go.
QString refusal(const FileReplacement &replacement, const QString &path)
{
    switch (replacement.Verdict()) {
    case FileReplacement::Target::Replaceable:
        return LayoutFileResult::Failed(replacement.ErrorString()).Message(kNotSaved);
    case FileReplacement::Target::FolderNotWritable:
        return LayoutFileResult::Failed(QStringLiteral("Cannot write '%1': %2.  Save As can put the layout in another "
                                                       "folder.")
                                            .arg(path, replacement.Refusal()))
            .Message(kNotSaved);
    default:
        return QStringLiteral("Error: The panel was not saved because %1.  Please save it under another name.")
            .arg(replacement.Refusal(QStringLiteral("panel")));
    }
}

// What of the replaced file's rights the saved layout lacks, as a sentence; empty when it
// lacks none. The layout is saved all the same, but whoever reached the old file through
// them may not reach this one, which the dealer can only put right knowing it.
QString rightsNotKept(const FileReplacement &replacement)
{
    QStringList rights = replacement.RightsNotKept();
    if (rights.isEmpty())
        return QString();
    const QString last = rights.takeLast();
    const QString listed = rights.isEmpty() ? last : rights.join(QStringLiteral(", ")) + QStringLiteral(" and ") + last;
    return QStringLiteral("'%1' was saved, but without %2 of the file it replaced.")
        .arg(replacement.ReplacedPath(), listed);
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

// The order is asked for by the save itself, once the path is accepted.
void CVirevevoDoc::OnFileSave()
{
    const bool named = m_PanelInfo.FilePath != kUntitledPath && !m_PanelInfo.FilePath.isEmpty();
    QString path = m_PanelInfo.FilePath;
    if (named || ShowSaveAsDialog(&path))
        SaveLayout(path, SaveOrigin::Window);
}

void CVirevevoDoc::OnFileSaveAs()
{
    QString path;
    if (ShowSaveAsDialog(&path))
        SaveLayout(path, SaveOrigin::Window);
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

bool CVirevevoDoc::SaveLayout(const QString &path, SaveOrigin origin)
{
    SLayoutFileIdentity placed;
    if (!WriteLayout(path, origin, &placed))
        return false;
    // This document's own save is no change by anyone else.
    m_layoutOnDisk = SLayoutOnDisk{path, placed};
    m_pLayoutDb = std::make_unique<CBaseDbObj>(path);
    m_PanelInfo.FilePath = path;
    if (m_pLayoutShell)
        m_pLayoutShell->UpdateTitle(true);
    SetModifiedFlag(false);
    return true;
}

bool CVirevevoDoc::SaveLayoutCopy(const QString &path)
{
    return WriteLayout(path, SaveOrigin::Host);
}

bool CVirevevoDoc::MayReplaceLayoutOnDisk(const FileReplacement &replacement, const QString &path)
{
    // Only the document's own file is compared: a layout saved under another name is
    // replaced as the file dialog agreed, and one removed meanwhile loses nothing.
    const auto samePath = [](const QString &a, const QString &b) {
        return QFileInfo(a).absoluteFilePath() == QFileInfo(b).absoluteFilePath();
    };
    const struct stat *now = replacement.Held().Last();
    if (!now || !m_layoutOnDisk || !samePath(path, m_PanelInfo.FilePath) || !samePath(path, m_layoutOnDisk->path)
        || SLayoutFileIdentity::Of(*now) == m_layoutOnDisk->file)
        return true;
    const QString question = QStringLiteral("'%1' has been changed by another program or window since you opened or "
                                            "last saved it.  Save and replace it?")
                                 .arg(path);
    return ShowMessageBox(Messages(), question, true, MessageIcon::Warning, MessageButtons::YesNo) == IDYES;
}

bool CVirevevoDoc::WriteLayout(const QString &path, SaveOrigin origin, SLayoutFileIdentity *placed)
{
    if (path.isEmpty() || !m_pPanel)
        return false;
    // Judged once, before the order is asked, as the template is, so that no one fills in
    // an order for a save refused anyway; the file is then put in the folder judged,
    // whatever is renamed or planted on the path meanwhile.
    FileReplacement replacement(path, m_saveHooks.replacement);
    if (!replacement.Judge()) {
        WarningMessageBox(Messages(), refusal(replacement, path), false);
        return false;
    }
    if (const QString missing = missingTemplate(m_strProgramFolder); !missing.isEmpty()) {
        WarningMessageBox(Messages(), LayoutFileResult::Failed(missing).Message(kNotSaved), false);
        return false;
    }
    if (origin == SaveOrigin::Window && !MayReplaceLayoutOnDisk(replacement, path))
        return false;
    if (!IsEmbedded()) {
        if (m_pLayoutShell)
            m_pLayoutShell->ShowOrderWarnings();
        if (!EnsureOrderInfo())
            return false;
    }

    LayoutFileWriter writer(*this, *m_pPanel);
    QByteArray image;
    QString error;
    LayoutFileResult saved = WriteLayoutFile(writer, path, &image);
    if (saved.Done() && !ReplaceDatabaseFile(replacement, image, &error))
        saved.Fail(error);
    // Whatever failed, and at whichever depth, the user reads it in one box.
    if (!saved.Done()) {
        WarningMessageBox(Messages(), saved.Message(kNotSaved), false);
        return false;
    }
    writer.Adopt();
    saved.Tell(rightsNotKept(replacement));
    if (placed)
        *placed = SLayoutFileIdentity::Of(replacement.Placed());
    if (!saved.Reasons().isEmpty())
        ShowMessageBox(Messages(), saved.Message(), false);
    SaveLastUsedPath(QFileInfo(path).absolutePath() + QLatin1Char('/'));
    return true;
}

LayoutFileResult CVirevevoDoc::WriteLayoutFile(LayoutFileWriter &writer, const QString &targetPath,
                                               QByteArray *image)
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
    const QString templatePath = LayoutFileWriter::TemplatePath(m_strProgramFolder);
    // The template may have gone since the save began.
    if (const QString missing = missingTemplate(m_strProgramFolder); !missing.isEmpty())
        return LayoutFileResult::Failed(missing);
    CDaoDatabase db;
    try {
        // In memory: the engine opens nothing by a name another user can reach.
        db.OpenInMemory(templatePath);
        LayoutFileResult written =
            writer.Write(db, LayoutFileWriter::SnapshotReportId(targetPath), snapshot, m_saveHooks.afterWriterStep);
        if (written.Done()) {
            if (const QString wrong = VerifySavedLayout(db, templatePath); !wrong.isEmpty())
                written.Fail(wrong);
        }
        if (written.Done())
            *image = db.Serialize();
        return written;
    } catch (const CDaoException &e) {
        return LayoutFileResult::Failed(e.description());
    }
}

QString CVirevevoDoc::VerifySavedLayout(CDaoDatabase &db, const QString &templatePath)
{
    // Read back after the commit, through the file's own saved query, on the connection
    // that wrote it: a second connection would read the same committed pages, only after
    // reading the whole schema again. That query comes with the template, so a read-back
    // that fails fails every save until the template is whole again.
    const QString damaged =
        QStringLiteral("  The program's layout template %1 may be damaged; installing the program again replaces it.")
            .arg(templatePath);
    QString finishName;
    try {
        CRecset_PanelInfo rows(&db);
        rows.Open(CDaoRecordset::dbOpenSnapshot, DaoName("GetSavedPanelInfo"));
        for (; !rows.IsEOF(); rows.MoveNext())
            finishName = rows.m_BezelFinishName;
    } catch (const CDaoException &e) {
        return QStringLiteral("The layout written could not be read back (%1).").arg(e.description()) + damaged;
    }
    if (finishName != m_PanelInfo.BezelFinishName)
        return QStringLiteral("The layout written reads back the finish \"%1\" instead of \"%2\".")
                   .arg(finishName, m_PanelInfo.BezelFinishName)
               + damaged;
    return {};
}
