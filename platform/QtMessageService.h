#pragma once

#include "platform/MessageService.h"

class QWidget;

// Real modal message boxes for the running program.
class QtMessageService : public IMessageService
{
public:
    explicit QtMessageService(QWidget *parent = nullptr);
    int show(const QString &text, const QString &caption, MessageIcon icon,
             MessageButtons buttons) override;

private:
    QWidget *m_parent;
};
