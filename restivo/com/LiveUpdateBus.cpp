/*
 * Puts an ILiveUpdate object on D-Bus as a virtual object, so that calls are answered from the
 * method table and not from Qt slots. handleMessage takes a call through four tests: interface,
 * sender's user, method name, argument signature; what passes is run on the object and its result
 * sent back. introspect describes the same table, so a method added there is callable and
 * described at once.
 */
#include "restivo/LiveUpdateBus.h"

#include "platform/DBusIntrospection.h"
#include "restivo/ILiveUpdate.h"
#include "restivo/com/LiveUpdateMethodTable.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>

#include <unistd.h>

namespace {

// Asks the bus itself for the user id of the sender, and refuses when there is no bus interface or
// no valid answer.
bool fromOwnUser(const QDBusMessage &message, const QDBusConnection &connection)
{
    const QDBusConnectionInterface *bus = connection.interface();
    if (!bus)
        return false;
    const QDBusReply<uint> uid = bus->serviceUid(message.service());
    return uid.isValid() && uid.value() == ::getuid();
}

} // namespace

CLiveUpdateBus::CLiveUpdateBus(ILiveUpdate *object, QObject *parent)
    : QDBusVirtualObject(parent), m_pObject(object), m_connection(QString())
{
    // The reference taken here keeps the object alive until the destructor gives it back.
    m_pObject->AddRef();
}

CLiveUpdateBus::~CLiveUpdateBus()
{
    // Unregistered before the release, so that no call arrives for an object already let go.
    if (m_bRegistered)
        m_connection.unregisterObject(QLatin1String(LiveUpdateBusPath));
    m_pObject->Release();
}

bool CLiveUpdateBus::Register(const QDBusConnection &connection)
{
    m_connection = connection;
    m_bRegistered = m_connection.registerVirtualObject(QLatin1String(LiveUpdateBusPath), this);
    return m_bRegistered;
}

QString CLiveUpdateBus::introspect(const QString &) const
{
    QString methods = DBusMethodXml(QStringLiteral("GetIDsOfNames"), QStringLiteral("s"), QStringLiteral("i"));
    for (const LiveUpdateMethod &method : LiveUpdateMethodTable())
        methods += DBusMethodXml(method.name, method.inSignature, method.outSignature);
    return DBusInterfaceXml(QLatin1String(LiveUpdateBusInterface), methods);
}

bool CLiveUpdateBus::handleMessage(const QDBusMessage &message, const QDBusConnection &connection)
{
    if (message.interface() != QLatin1String(LiveUpdateBusInterface))
        return false;
    const auto send = [&](const QDBusMessage &reply) { return connection.send(reply); };
    if (!fromOwnUser(message, connection))
        return send(message.createErrorReply(QDBusError::AccessDenied, QStringLiteral("Calls from another user are refused")));
    const auto wrongArguments = [&] {
        return send(message.createErrorReply(QDBusError::InvalidArgs,
                                             QStringLiteral("%1 takes other arguments").arg(message.member())));
    };

    if (message.member() == QLatin1String("GetIDsOfNames")) {
        if (message.signature() != QLatin1String("s"))
            return wrongArguments();
        // An unknown name is not an error here: the reply carries -1.
        return send(message.createReply(LiveUpdateDispatchId(message.arguments().constFirst().toString())));
    }
    for (const LiveUpdateMethod &method : LiveUpdateMethodTable()) {
        if (method.name != message.member())
            continue;
        // The calls in the table index their arguments unchecked, so this comparison must come
        // first.
        if (message.signature() != method.inSignature)
            return wrongArguments();
        return send(message.createReply(method.call(*m_pObject, message.arguments())));
    }
    return send(message.createErrorReply(QDBusError::UnknownMethod,
                                         QStringLiteral("No method %1").arg(message.member())));
}
