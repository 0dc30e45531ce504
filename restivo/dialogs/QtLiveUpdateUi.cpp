#include "restivo/dialogs/QtLiveUpdateUi.h"

#include <QDialog>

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
