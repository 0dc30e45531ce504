#pragma once

class IMessageService;
class QDialog;

// What the live update shows the user, so that the program shows real windows and
// tests script them without blocking.
class ILiveUpdateUi
{
public:
    virtual ~ILiveUpdateUi();

    virtual IMessageService &Messages() = 0;

    // Runs one of the live update's dialogs modally; answers as QDialog::exec() does.
    virtual int RunModal(QDialog &dialog) = 0;
};

// The real windows; the default of every live-update object.
ILiveUpdateUi &DefaultLiveUpdateUi();
