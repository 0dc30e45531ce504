/*
 * Runs each file dialog to its end before returning and answers the chosen path, or an empty
 * string when the user cancels.
 */
#include "platform/QtFileChooser.h"

#include <QFileDialog>

QString QtFileChooser::openFile(const QString &caption, const QString &folder, const QString &filter)
{
    QFileDialog dialog(m_parent, caption, NearestExistingFolder(folder), filter);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    // A rejected dialog answers a null string, and value(0) gives the same should the list be
    // empty.
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

QString QtFileChooser::saveFile(const QString &caption, const QString &folder, const QString &filter,
                                const QString &defaultSuffix)
{
    QFileDialog dialog(m_parent, caption, NearestExistingFolder(folder), filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // Appended only when the typed name has no suffix: with "txt", "a" becomes "a.txt".
    dialog.setDefaultSuffix(defaultSuffix);
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

QString QtFileChooser::chooseFolder(const QString &caption, const QString &folder)
{
    return QFileDialog::getExistingDirectory(m_parent, caption, NearestExistingFolder(folder));
}
