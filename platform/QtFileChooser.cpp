#include "platform/QtFileChooser.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace {

// A remembered folder may be gone (or never made, as the default projects folder);
// QFileDialog would then put its last name into the file-name box. Start in the nearest
// folder that exists instead.
QString existingFolder(const QString &folder)
{
    QFileInfo info(folder);
    while (!info.absoluteFilePath().isEmpty() && !info.isDir()) {
        const QString parent = info.absolutePath();
        if (parent == info.absoluteFilePath())
            return QDir::homePath();
        info = QFileInfo(parent);
    }
    return info.absoluteFilePath();
}

} // namespace

QString QtFileChooser::openFile(const QString &caption, const QString &folder, const QString &filter)
{
    QFileDialog dialog(m_parent, caption, existingFolder(folder), filter);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

QString QtFileChooser::saveFile(const QString &caption, const QString &folder, const QString &filter,
                                const QString &defaultSuffix)
{
    QFileDialog dialog(m_parent, caption, existingFolder(folder), filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(defaultSuffix);
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}
