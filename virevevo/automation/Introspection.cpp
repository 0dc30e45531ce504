#include "virevevo/automation/AutomationServer.h"

#include "virevevo/automation/AutomationEvents.h"
#include "virevevo/automation/AutomationNames.h"
#include "virevevo/automation/MethodTable.h"

namespace {

QString args(const QString &signature, const char *direction)
{
    QString xml;
    for (const QChar code : signature)
        xml += QStringLiteral("      <arg type=\"%1\" direction=\"%2\"/>\n").arg(code).arg(QLatin1String(direction));
    return xml;
}

// `noReply`: sent without waiting for an answer.
QString method(const QString &name, const QString &in, const QString &out, bool noReply = false)
{
    const QString annotation =
        noReply ? QStringLiteral("      <annotation name=\"org.freedesktop.DBus.Method.NoReply\" value=\"true\"/>\n")
                : QString();
    return QStringLiteral("    <method name=\"%1\">\n").arg(name) + args(in, "in") + args(out, "out") + annotation
           + QStringLiteral("    </method>\n");
}

QString interface(const QString &name, const QString &members)
{
    return QStringLiteral("  <interface name=\"%1\">\n").arg(name) + members + QStringLiteral("  </interface>\n");
}

} // namespace

QString CAutomationServer::InterfacesXml()
{
    QString automation;
    for (const AutomationMethod &entry : AutomationMethodTable())
        automation += method(entry.name, entry.inSignature, entry.outSignature);
    automation += method(QStringLiteral("GetIDsOfNames"), QStringLiteral("s"), QStringLiteral("i"));
    automation += method(QStringLiteral("Invoke"), QStringLiteral("iav"), QStringLiteral("av"));

    const QString connection = method(QStringLiteral("Advise"), QStringLiteral("so"), QStringLiteral("u"))
                               + method(QStringLiteral("Unadvise"), QStringLiteral("u"), QString());
    const QString presentation = method(QStringLiteral("GetExtent"), QString(), QStringLiteral("ii"))
                                 + method(QStringLiteral("GetPicture"), QString(), QStringLiteral("ay"))
                                 + method(QStringLiteral("Deactivate"), QString(), QString())
                                 + QStringLiteral("    <signal name=\"Changed\"/>\n");
    return interface(AutomationNames::Automation, automation) + interface(AutomationNames::Connection, connection)
           + interface(AutomationNames::Presentation, presentation);
}

QString CAutomationServer::EventsInterfaceXml()
{
    QString events;
    for (const CAutomationEvents::EventDef &event : CAutomationEvents::Table()) {
        const bool answers = event.kind != CAutomationEvents::Kind::None;
        events += method(QString::fromLatin1(event.name), QString::fromLatin1(event.signature),
                         answers ? QStringLiteral("i") : QString(), !answers);
    }
    return interface(AutomationNames::Events, events);
}

QString CAutomationServer::introspect(const QString &path) const
{
    return path == AutomationNames::ObjectPath ? InterfacesXml() : QString();
}
