/*
 * Builds the introspection XML that tells bus clients which methods the server offers and which
 * calls an event sink must accept. The method and event parts come from the same tables the
 * program works with, so a new table entry appears here by itself.
 */
#include "virevevo/automation/AutomationServer.h"

#include "platform/DBusIntrospection.h"
#include "virevevo/automation/AutomationEvents.h"
#include "virevevo/automation/AutomationNames.h"
#include "virevevo/automation/MethodTable.h"

QString CAutomationServer::InterfacesXml()
{
    QString automation;
    for (const AutomationMethod &entry : AutomationMethodTable())
        automation += DBusMethodXml(entry.name, entry.inSignature, entry.outSignature);
    // These two are not taken from the table and are added by hand. Invoke takes a number and an
    // array of variants and returns such an array.
    automation += DBusMethodXml(QStringLiteral("GetIDsOfNames"), QStringLiteral("s"), QStringLiteral("i"));
    automation += DBusMethodXml(QStringLiteral("Invoke"), QStringLiteral("iav"), QStringLiteral("av"));

    const QString connection = DBusMethodXml(QStringLiteral("Advise"), QStringLiteral("so"), QStringLiteral("u"))
                               + DBusMethodXml(QStringLiteral("Unadvise"), QStringLiteral("u"), QString());
    const QString presentation = DBusMethodXml(QStringLiteral("GetExtent"), QString(), QStringLiteral("ii"))
                                 + DBusMethodXml(QStringLiteral("GetPicture"), QString(), QStringLiteral("ay"))
                                 + DBusMethodXml(QStringLiteral("Deactivate"), QString(), QString())
                                 + QStringLiteral("    <signal name=\"Changed\"/>\n");
    return DBusInterfaceXml(AutomationNames::Automation, automation)
           + DBusInterfaceXml(AutomationNames::Connection, connection)
           + DBusInterfaceXml(AutomationNames::Presentation, presentation);
}

QString CAutomationServer::EventsInterfaceXml()
{
    QString events;
    for (const CAutomationEvents::EventDef &event : CAutomationEvents::Table()) {
        // Fire sends events of kind None without waiting, so they declare no reply. The others
        // must return one int, since CallSink discards any other reply signature.
        const bool answers = event.kind != CAutomationEvents::Kind::None;
        events += DBusMethodXml(QString::fromLatin1(event.name), QString::fromLatin1(event.signature),
                                answers ? QStringLiteral("i") : QString(), !answers);
    }
    return DBusInterfaceXml(AutomationNames::Events, events);
}

// Any path but the server's own object gets an empty text.
QString CAutomationServer::introspect(const QString &path) const
{
    return path == AutomationNames::ObjectPath ? InterfacesXml() : QString();
}
