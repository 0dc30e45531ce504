#pragma once

#include "platform/QtMessageService.h"
#include "restivo/LiveUpdateUi.h"

// The live update's real windows. They never end their host: a program with no window of
// its own (one that serves the live-update object to others) goes on running when they
// close, though Qt ends an application whose last window closes.
class QtLiveUpdateUi : public ILiveUpdateUi
{
public:
    IMessageService &Messages() override { return m_messages; }
    int RunModal(QDialog &dialog) override;
    QString ChooseFolder(QWidget *owner, const QString &title) override;

private:
    class HostMessages : public IMessageService
    {
    public:
        int show(const QString &text, const QString &caption, MessageIcon icon, MessageButtons buttons) override;

    private:
        QtMessageService m_boxes;
    };

    HostMessages m_messages;
};
