#pragma once

#include <QString>

enum class MessageIcon { None, Information, Warning, Error, Question };
enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel };

// The answers carry the values the program's callers compare with.
enum MessageAnswer : int { IDOK = 1, IDCANCEL = 2, IDYES = 6, IDNO = 7 };

// Every message box of the program goes through this interface, handed to whoever
// shows messages, so that the application shows real boxes and tests script the
// answers without blocking.
class IMessageService
{
public:
    virtual ~IMessageService();

    // An empty caption shows the box without one.
    virtual int show(const QString &text, const QString &caption, MessageIcon icon,
                     MessageButtons buttons) = 0;

    // Shows a message with an OK button and returns at once, leaving the box to the
    // user. A service whose boxes never wait shows it as `show` does.
    virtual void notify(const QString &text, const QString &caption, MessageIcon icon);
};

// While one lives, the program is answering a caller that cannot wait for the user (a
// host's call on the bus): no message box may hold that answer. A dialog the answer
// itself runs for the user (its own event loop) already holds it, and boxes shown from
// that dialog wait for the user as always.
class CallerWaitingScope
{
public:
    CallerWaitingScope();
    ~CallerWaitingScope();
    CallerWaitingScope(const CallerWaitingScope &) = delete;
    CallerWaitingScope &operator=(const CallerWaitingScope &) = delete;

    // True while a caller waits and no dialog run since holds the answer for the user.
    static bool IsActive();
};

// The one way a box reaches its service: it waits for the user's answer, unless a
// caller that cannot wait is being answered. Then a message (OK only) is shown without
// waiting and answers IDOK, and a question, which nobody could answer in time, is not
// asked and answers what leaves everything as it is: Cancel when it offers one, else No.
int PresentMessage(IMessageService &service, const QString &text, const QString &caption, MessageIcon icon,
                   MessageButtons buttons);
