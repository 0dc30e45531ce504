#pragma once

#include <QString>

class IMessageService;
class QDialog;
class QWidget;

// What the live update shows the user, so that the program shows real windows and
// tests script them without blocking.
class ILiveUpdateUi
{
public:
    virtual ~ILiveUpdateUi();

    virtual IMessageService &Messages() = 0;

    // Runs one of the live update's dialogs modally; answers as QDialog::exec() does.
    virtual int RunModal(QDialog &dialog) = 0;

    // Asks for an existing folder under `title`; empty when the user cancelled.
    virtual QString ChooseFolder(QWidget *owner, const QString &title) = 0;
};

// The real windows; the default of every live-update object.
ILiveUpdateUi &DefaultLiveUpdateUi();
