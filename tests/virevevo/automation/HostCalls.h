#pragma once

#include "virevevo/automation/AutomationNames.h"

#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QDBusMessage>

// A host's call to the document served as `service`, answered while the host waits
// (its own sinks keep being served meanwhile).
inline QDBusMessage CallDocument(QDBusConnection &bus, const QString &service, const QString &interface,
                                 const QString &member, const QVariantList &args, int timeoutMs)
{
    QDBusMessage message = QDBusMessage::createMethodCall(service, AutomationNames::ObjectPath, interface, member);
    message.setArguments(args);
    return bus.call(message, QDBus::BlockWithGui, timeoutMs);
}

// An Automation1 method's first answer; a failed call fails the test.
inline QVariant CallAutomation(QDBusConnection &bus, const QString &service, const QString &member,
                               const QVariantList &args, int timeoutMs)
{
    const QDBusMessage reply = CallDocument(bus, service, AutomationNames::Automation, member, args, timeoutMs);
    EXPECT_EQ(reply.type(), QDBusMessage::ReplyMessage)
        << member.toStdString() << ": " << reply.errorMessage().toStdString();
    return reply.arguments().value(0);
}
