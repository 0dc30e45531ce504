#include "virevevo/automation/AutomationEvents.h"

#include "virevevo/automation/AutomationNames.h"

#include <QDBusConnectionInterface>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCall>
#include <QDBusPendingCallWatcher>
#include <QDBusServiceWatcher>
#include <QEventLoop>

#include <algorithm>

quint32 CAutomationEvents::Advise(const QString &service, const QString &path)
{
    // A sink must be reachable when it is advised; its name and path are handed to the
    // bus as they are, never built into anything else.
    if (service.isEmpty() || !QDBusObjectPath(path).path().startsWith(QLatin1Char('/')))
        return 0;
    QDBusConnectionInterface *bus = m_connection.interface();
    if (!bus || !bus->isServiceRegistered(service).value())
        return 0;
    const quint32 cookie = m_nNextCookie++;
    m_sinks.push_back({cookie, service, path});
    m_pWatcher->addWatchedService(service);
    return cookie;
}

bool CAutomationEvents::Unadvise(quint32 cookie)
{
    const auto sink = std::find_if(m_sinks.begin(), m_sinks.end(), [&](const Sink &s) { return s.cookie == cookie; });
    if (sink == m_sinks.end())
        return false;
    const QString service = sink->service;
    m_sinks.erase(sink);
    if (std::none_of(m_sinks.begin(), m_sinks.end(), [&](const Sink &s) { return s.service == service; }))
        m_pWatcher->removeWatchedService(service);
    return true;
}

void CAutomationEvents::DropSinksOf(const QString &service)
{
    std::erase_if(m_sinks, [&](const Sink &s) { return s.service == service; });
    m_pWatcher->removeWatchedService(service);
}

std::optional<qint32> CAutomationEvents::CallSink(const Sink &sink, const QString &event, const QVariantList &args)
{
    QDBusMessage call = QDBusMessage::createMethodCall(sink.service, sink.path, AutomationNames::Events, event);
    call.setArguments(args);
    QDBusPendingCall pending = m_connection.asyncCall(call, m_nReplyTimeoutMs);
    if (!pending.isFinished()) {
        // The host may call back while it decides: its calls are served meanwhile, the
        // user's input is not.
        ++m_nWaiting;
        QDBusPendingCallWatcher watcher(pending);
        QEventLoop wait;
        connect(&watcher, &QDBusPendingCallWatcher::finished, &wait, &QEventLoop::quit);
        if (!pending.isFinished())
            wait.exec(QEventLoop::ExcludeUserInputEvents);
        --m_nWaiting;
    }
    const QDBusMessage reply = pending.reply();
    const QDBusError::ErrorType error = QDBusError(reply).type();
    if (error == QDBusError::NoReply || error == QDBusError::Timeout) {
        // A sink that let the user wait once is not called again until it is advised
        // anew: the program's input stays frozen while a sink is awaited.
        Unadvise(sink.cookie);
        return std::nullopt;
    }
    if (reply.type() != QDBusMessage::ReplyMessage || reply.signature() != QLatin1String("i"))
        return std::nullopt;
    return reply.arguments().constFirst().toInt();
}

bool CAutomationEvents::Fire(int dispid, const QVariantList &args)
{
    const EventDef &event = Table().at(std::size_t(dispid - 1));
    const bool noHostValue = event.kind == Kind::Text;
    if (!m_bHasEmbeddedItem)
        return noHostValue;
    const QString name = QString::fromLatin1(event.name);
    // The sinks connected when the walk starts; one may be unadvised while another answers.
    const std::vector<Sink> sinks = m_sinks;
    // An event raised while the host is deciding on another one (its call back changed the
    // document) is told without waiting: the host may be blocked in that very call. It
    // cannot give its consent meanwhile, so it counts as a refusal.
    if (event.kind == Kind::None || IsWaiting()) {
        for (const Sink &sink : sinks) {
            QDBusMessage call = QDBusMessage::createMethodCall(sink.service, sink.path, AutomationNames::Events, name);
            call.setArguments(args);
            call.setAutoStartService(false);
            m_connection.send(call);
        }
        return event.kind == Kind::Notification || event.kind == Kind::None ? !sinks.empty() : false;
    }
    bool result = event.kind == Kind::Text || !sinks.empty();
    for (const Sink &sink : sinks) {
        // A sink that fails or does not answer refuses.
        const qint32 answer = CallSink(sink, name, args).value_or(1);
        switch (event.kind) {
        case Kind::Consent:
            if (answer != 0)
                result = false;
            break;
        case Kind::Text:
            result = answer == 0;
            break;
        case Kind::Notification:
        case Kind::None:
            break;
        }
    }
    return result;
}
