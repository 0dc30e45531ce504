#include "platform/MessageService.h"

#include <QThread>

#include <vector>

namespace {

// The event-loop depth at which each waiting caller is being answered, innermost last.
// Boxes are shown on the GUI thread only, which is also where calls are answered.
thread_local std::vector<int> callersWaiting;

int loopLevel()
{
    return QThread::currentThread()->loopLevel();
}

} // namespace

IMessageService::~IMessageService() = default;

void IMessageService::notify(const QString &text, const QString &caption, MessageIcon icon)
{
    show(text, caption, icon, MessageButtons::Ok);
}

CallerWaitingScope::CallerWaitingScope()
{
    callersWaiting.push_back(loopLevel());
}

CallerWaitingScope::~CallerWaitingScope()
{
    callersWaiting.pop_back();
}

bool CallerWaitingScope::IsActive()
{
    return !callersWaiting.empty() && callersWaiting.back() == loopLevel();
}

int PresentMessage(IMessageService &service, const QString &text, const QString &caption, MessageIcon icon,
                   MessageButtons buttons)
{
    if (!CallerWaitingScope::IsActive())
        return service.show(text, caption, icon, buttons);
    switch (buttons) {
    case MessageButtons::Ok:
        service.notify(text, caption, icon);
        return IDOK;
    case MessageButtons::YesNo:
        return IDNO;
    case MessageButtons::OkCancel:
    case MessageButtons::YesNoCancel:
        break;
    }
    return IDCANCEL;
}
