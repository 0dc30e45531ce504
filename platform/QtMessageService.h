#pragma once

#include "platform/MessageService.h"

class QWidget;

// Real message boxes for the running program: modal ones that return the button
// pressed, and ones left open that return at once.
class QtMessageService : public IMessageService
{
public:
    explicit QtMessageService(QWidget *parent = nullptr);
    int show(const QString &text, const QString &caption, MessageIcon icon,
             MessageButtons buttons) override;
    void notify(const QString &text, const QString &caption, MessageIcon icon) override;

private:
    QWidget *m_parent;
};
