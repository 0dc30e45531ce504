#pragma once

#include "virevevo/automation/AutomationNames.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QHash>
#include <QStringList>

#include <functional>
#include <vector>

// A host's event sink: records every event it receives and answers as the test says:
// a number, an error, or nothing at all (the program then waits until its time-out).
class ScriptedSink : public QDBusVirtualObject
{
public:
    enum class Reply { Answer, Fail, Silent };

    struct Received
    {
        QString event;
        QVariantList args;
        bool replyRequired;
    };

    ScriptedSink(const QDBusConnection &bus, const QString &path, QStringList *log = nullptr)
        : m_bus(bus)
        , m_path(path)
        , m_log(log)
    {
        m_bus.registerVirtualObject(path, this);
    }
    ~ScriptedSink() override { m_bus.unregisterObject(m_path); }

    bool handleMessage(const QDBusMessage &message, const QDBusConnection &connection) override
    {
        if (message.interface() != AutomationNames::Events)
            return false;
        received.push_back({message.member(), message.arguments(), message.isReplyRequired()});
        if (m_log)
            *m_log << m_path + QLatin1Char(':') + message.member();
        if (whileDeciding)
            whileDeciding();
        if (!message.isReplyRequired() || reply == Reply::Silent)
            return true;
        connection.send(reply == Reply::Fail
                            ? message.createErrorReply(QStringLiteral("org.example.Failed"), QStringLiteral("no"))
                            : message.createReply(answers.value(message.member(), answer)));
        return true;
    }
    QString introspect(const QString &) const override { return {}; }

    QStringList events() const
    {
        QStringList names;
        for (const Received &r : received)
            names << r.event;
        return names;
    }

    Reply reply = Reply::Answer;
    qint32 answer = 0;
    // Answers to the events of these names; the others get `answer`.
    QHash<QString, qint32> answers;
    std::function<void()> whileDeciding;
    std::vector<Received> received;

private:
    QDBusConnection m_bus;
    QString m_path;
    QStringList *m_log;
};
