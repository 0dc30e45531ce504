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
};
