#pragma once

#include "virevevo/document/MessageSink.h"
#include "virevevo/panel/order/LaserMarkingHost.h"

#include <QStringList>

// The laser marking application of this system: the program the settings name
// ("MarkingProgram" under the program's key, an absolute path; none by default). A
// layout is handed to it as `PROGRAM --send PATH MODE`, and `PROGRAM` alone opens it for
// the user to work in. Each call waits for the program to end, as the marking dialog
// did; without a program the user is told that nothing can be sent, or that the
// application cannot be opened.
class MarkingProgram : public ILaserMarkingHost
{
public:
    static const QString SettingName;

    explicit MarkingProgram(MessageSink messages) : m_messages(messages) {}

    // True when the program took the layout: it ended with status 0.
    bool SendLayout(const QString &layoutPath, short mode) override;
    void OpenMarkingApplication() override;

private:
    // `withoutProgram` tells the user that no program is set, and what cannot be done.
    bool Run(const QStringList &arguments, const QString &withoutProgram) const;

    MessageSink m_messages;
};
