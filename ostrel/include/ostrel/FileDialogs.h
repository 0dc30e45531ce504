#pragma once

#include "ostrel/OstrelExport.h"

#include <QString>

class QWidget;

// A file dialog that takes only existing files: for a name that does not exist it says
// "File not found: <name>" and asks again.
class OSTREL_EXPORT CMyFileDlg
{
public:
    enum Result { IDOK = 1, IDCANCEL = 2 };

    CMyFileDlg(int openDialog, const QString &defaultExtension, const QString &fileName, unsigned flags,
               const QString &filter, QWidget *parent);
    virtual ~CMyFileDlg();

    int DoModal();
    QString GetPathName() const { return m_path; }

protected:
    // Whether the chosen name may end the dialog.
    virtual bool OnFileNameOK(const QString &path);

private:
    bool m_open;
    QString m_defaultExtension;
    QString m_path;
    QString m_filter;
};

class OSTREL_EXPORT CChooseDirDlg
{
public:
    // `folder` gives the starting folder and receives the one chosen; 1 when a folder
    // was chosen. There is one folder chooser: `oldStyle` is accepted and ignored.
    static int GetDirectory(QString &folder, QWidget *parent, int oldStyle, const QString &title);
};
