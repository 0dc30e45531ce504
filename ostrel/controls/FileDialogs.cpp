/*
 * Asks for a file or folder through the file chooser in force and keeps the answer. DoModal asks
 * again until the user cancels or OnFileNameOK accepts the path, and changes m_path only on
 * acceptance. GetDirectory likewise leaves the caller's folder alone on cancel.
 */
#include "ostrel/FileDialogs.h"

#include "Services.h"
#include "ostrel/PelloString.h"

#include "platform/FileChooser.h"
#include "platform/MessageService.h"

#include <QFileInfo>

CMyFileDlg::CMyFileDlg(int openDialog, const QString &defaultExtension, const QString &fileName, unsigned,
                       const QString &filter, QWidget *)
    : m_open(openDialog != 0), m_defaultExtension(defaultExtension), m_path(fileName), m_filter(filter)
{
}

CMyFileDlg::~CMyFileDlg() = default;

bool CMyFileDlg::OnFileNameOK(const QString &path)
{
    if (QFileInfo::exists(path))
        return true;
    Messages().show(CPelloString(IDS_FILE_NOT_FOUND, path), QString(), MessageIcon::None, MessageButtons::Ok);
    return false;
}

int CMyFileDlg::DoModal()
{
    // Taken once, before the loop: after a refused name the chooser opens in the starting folder
    // again, not in the one last visited.
    const QString folder = QFileInfo(m_path).path();
    for (;;) {
        const QString chosen = m_open ? FileChooser().openFile(QString(), folder, m_filter)
                                      : FileChooser().saveFile(QString(), folder, m_filter, m_defaultExtension);
        if (chosen.isEmpty())
            return IDCANCEL;
        if (OnFileNameOK(chosen)) {
            m_path = chosen;
            return IDOK;
        }
    }
}

int CChooseDirDlg::GetDirectory(QString &folder, QWidget *, int, const QString &title)
{
    const QString chosen = FileChooser().chooseFolder(title, folder);
    if (chosen.isEmpty())
        return 0;
    folder = chosen;
    return 1;
}
