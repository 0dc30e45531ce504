#pragma once

#include "platform/QtMessageService.h"
#include "restivo/LiveUpdateUi.h"

// The live update's real windows.
class QtLiveUpdateUi : public ILiveUpdateUi
{
public:
    IMessageService &Messages() override { return m_messages; }
    int RunModal(QDialog &dialog) override;
    QString ChooseFolder(QWidget *owner, const QString &title) override;

private:
    QtMessageService m_messages;
};
