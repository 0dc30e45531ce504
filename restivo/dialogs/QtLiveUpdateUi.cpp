#include "restivo/dialogs/QtLiveUpdateUi.h"

#include <QDialog>
#include <QDir>
#include <QFileDialog>

ILiveUpdateUi::~ILiveUpdateUi() = default;

ILiveUpdateUi &DefaultLiveUpdateUi()
{
    static QtLiveUpdateUi ui;
    return ui;
}

int QtLiveUpdateUi::RunModal(QDialog &dialog)
{
    return dialog.exec();
}

QString QtLiveUpdateUi::ChooseFolder(QWidget *owner, const QString &title)
{
    return QFileDialog::getExistingDirectory(owner, title, QDir::homePath());
}
