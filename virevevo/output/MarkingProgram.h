#pragma once

#include "virevevo/document/MessageSink.h"
#include "virevevo/panel/LaserMarkingHost.h"

// The marking host of a system without the laser maker's marking control: it says so,
// and takes nothing.
class NoMarkingControl : public ILaserMarkingHost
{
public:
    explicit NoMarkingControl(MessageSink messages) : m_messages(messages) {}

    bool SendLayout(const QString &layoutPath, short mode) override;
    void OpenMarkingApplication() override;

private:
    void Tell() const;

    MessageSink m_messages;
};
