#include "platform/MessageService.h"

namespace {

// Boxes are shown on the GUI thread only, which is also where calls are answered.
thread_local int callersWaiting = 0;

} // namespace

IMessageService::~IMessageService() = default;

void IMessageService::notify(const QString &text, const QString &caption, MessageIcon icon)
{
    show(text, caption, icon, MessageButtons::Ok);
}

CallerWaitingScope::CallerWaitingScope()
{
    ++callersWaiting;
}

CallerWaitingScope::~CallerWaitingScope()
{
    --callersWaiting;
}

bool CallerWaitingScope::IsActive()
{
    return callersWaiting > 0;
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
