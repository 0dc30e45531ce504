/*
 * Answers the calls that reach the document over the bus and decides when the run is idle.
 * handleMessage checks the interface and the caller's user, notes a caller that becomes a holder,
 * and passes the message to the handler of its interface, whose reply it sends. Argument types are
 * checked before a table method is called, so the method can read its list by position. Holders
 * are watched until they leave the bus, and the idle timer counts only when none is left.
 * registerService puts the object on the bus and starts the first idle period.
 */
#include "virevevo/automation/AutomationServer.h"

#include "platform/MessageService.h"
#include "virevevo/automation/AutomationEvents.h"
#include "virevevo/automation/AutomationNames.h"
#include "virevevo/automation/MethodTable.h"

#include <QBuffer>
#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusServiceWatcher>
#include <QTimer>

#include <unistd.h>

namespace {

QDBusMessage invalidArguments(const QDBusMessage &message)
{
    return message.createErrorReply(QDBusError::InvalidArgs,
                                    QStringLiteral("Wrong arguments for %1").arg(message.member()));
}

// The type a signature code stands for, as a variant from the bus carries it.
bool variantHasCode(const QVariant &value, QChar code)
{
    // The type must match exactly, without the conversions QVariant would offer: a 64-bit integer
    // or the string "5" is refused for 'i'. A code other than these three matches no value.
    switch (code.toLatin1()) {
    case 'i':
        return value.metaType() == QMetaType::fromType<int>();
    case 'b':
        return value.metaType() == QMetaType::fromType<bool>();
    case 's':
        return value.metaType() == QMetaType::fromType<QString>();
    default:
        return false;
    }
}

} // namespace

CAutomationServer::CAutomationServer(CVirevevoDoc &doc, CAutomationEvents &events, const QDBusConnection &connection,
                                     IAutomationShell *shell, QObject *parent)
    : QDBusVirtualObject(parent)
    , m_doc(doc)
    , m_events(events)
    , m_connection(connection)
    , m_methods(doc, events, shell)
    , m_nServedUid(::getuid())
    , m_pHolders(new QDBusServiceWatcher(this))
    , m_pIdle(new QTimer(this))
{
    m_pHolders->setConnection(connection);
    m_pHolders->setWatchMode(QDBusServiceWatcher::WatchForUnregistration);
    m_pIdle->setSingleShot(true);
    m_pIdle->setInterval(std::chrono::seconds(DefaultIdleSeconds));
    events.Attach(&doc, shell);
    m_methods.onItemChanged = [this] { SendChanged(); };
    // The service is unwatched first because the emptiness test counts those still watched. With
    // two hosts, the first to leave does not touch the timer, and the second starts a full idle
    // period.
    connect(m_pHolders, &QDBusServiceWatcher::serviceUnregistered, this, [this](const QString &service) {
        m_pHolders->removeWatchedService(service);
        m_callerUids.remove(service);
        if (m_pHolders->watchedServices().isEmpty())
            RestartIdlePeriod();
    });
    // The timer also runs while a host holds the document, since each served call restarts it.
    // Such a timeout is ignored, which is why the last holder's departure has to start the timer
    // again.
    connect(m_pIdle, &QTimer::timeout, this, [this] {
        if (m_pHolders->watchedServices().isEmpty())
            emit idle();
    });
}

CAutomationServer::~CAutomationServer()
{
    // Without the flag, a server that failed to get the path could remove another object
    // registered there.
    if (m_bRegistered)
        m_connection.unregisterObject(AutomationNames::ObjectPath);
}

bool CAutomationServer::registerService(const QString &name)
{
    // The object goes on the bus before the name, so a client that sees the name finds the
    // document behind it. The flag lets a second try with another name skip the path, which is
    // already held.
    if (!m_bRegistered)
        m_bRegistered = m_connection.registerVirtualObject(AutomationNames::ObjectPath, this);
    if (!m_bRegistered || !m_connection.registerService(name))
        return false;
    // The client that started the run has the idle period to make its first call.
    RestartIdlePeriod();
    return true;
}

void CAutomationServer::SetIdlePeriod(int milliseconds)
{
    m_pIdle->setInterval(milliseconds);
    // A running period starts over with the new length; a stopped timer stays stopped, so a call
    // before registerService starts nothing.
    if (m_pIdle->isActive())
        m_pIdle->start();
}

void CAutomationServer::RestartIdlePeriod()
{
    m_pIdle->start();
}

bool CAutomationServer::MakesHolder(const QDBusMessage &message)
{
    const QString member = message.member();
    if (message.interface() == AutomationNames::Connection)
        return member == QLatin1String("Advise");
    if (message.interface() != AutomationNames::Automation)
        return false;
    int id = AutomationMethodId(member);
    // Invoke carries the method's id as its first argument. This runs before the signature is
    // checked, so the list may be empty, and a value that is no number becomes 0, which is no
    // method's id.
    if (member == QLatin1String("Invoke") && !message.arguments().isEmpty())
        id = message.arguments().constFirst().toInt();
    return id == AutomationMethodId(QStringLiteral("ProjectNew")) || id == AutomationMethodId(QStringLiteral("ProjectOpen"));
}

void CAutomationServer::CreateEmbeddedItem()
{
    m_methods.GetEmbeddedItem();
}

bool CAutomationServer::IsFromServedUser(const QDBusMessage &message)
{
    const QString sender = message.service();
    // The user id is kept per sender, so the bus is asked once for a client and not on each of its
    // calls.
    auto known = m_callerUids.constFind(sender);
    if (known == m_callerUids.constEnd()) {
        QDBusConnectionInterface *bus = m_connection.interface();
        const QDBusReply<uint> uid = bus ? bus->serviceUid(sender) : QDBusReply<uint>();
        // Without an answer from the bus the caller is refused, and nothing is stored, so its next
        // call asks again.
        if (!uid.isValid())
            return false;
        known = m_callerUids.insert(sender, uid.value());
    }
    return known.value() == m_nServedUid;
}

bool CAutomationServer::handleMessage(const QDBusMessage &message, const QDBusConnection &connection)
{
    const QString interface = message.interface();
    QDBusMessage reply;
    // False tells Qt that the message was not handled here; a call that names no interface ends
    // here too.
    if (interface != AutomationNames::Automation && interface != AutomationNames::Connection
        && interface != AutomationNames::Presentation)
        return false;
    // A refused caller gets an error reply, but it neither becomes a holder nor restarts the idle
    // period.
    if (!IsFromServedUser(message)) {
        connection.send(message.createErrorReply(QDBusError::AccessDenied,
                                                 QStringLiteral("The document serves only the user who runs it")));
        return true;
    }
    // The caller is noted before the call runs, so a ProjectOpen that fails still makes it a
    // holder. The contains test keeps a service from being added twice.
    if (MakesHolder(message) && !m_pHolders->watchedServices().contains(message.service()))
        m_pHolders->addWatchedService(message.service());
    // The host waits for this answer: no message of the run may hold it.
    const CallerWaitingScope answering;
    if (interface == AutomationNames::Automation)
        reply = CallAutomation(message);
    else if (interface == AutomationNames::Connection)
        reply = CallConnection(message);
    else
        reply = CallPresentation(message);
    // The idle period is restarted after the reply, so the time a long call took is not taken from
    // it.
    connection.send(reply);
    RestartIdlePeriod();
    return true;
}

QDBusMessage CAutomationServer::CallAutomation(const QDBusMessage &message)
{
    const QString member = message.member();
    if (member == QLatin1String("GetIDsOfNames")) {
        // The signature check also guarantees the one argument that constFirst needs.
        if (message.signature() != QLatin1String("s"))
            return invalidArguments(message);
        return message.createReply(AutomationMethodId(message.arguments().constFirst().toString()));
    }
    if (member == QLatin1String("Invoke"))
        return InvokeById(message);
    for (const AutomationMethod &method : AutomationMethodTable()) {
        if (method.name != member)
            continue;
        // The whole signature is compared: a method declared "ii" refuses both "i" and "is".
        if (message.signature() != method.inSignature)
            return invalidArguments(message);
        // Each value of the returned list becomes a reply argument of its own, whereas InvokeById
        // wraps the list into a single argument.
        return message.createReply(method.call(m_methods, message.arguments()));
    }
    return message.createErrorReply(QDBusError::UnknownMethod, QStringLiteral("No method %1").arg(member));
}

QDBusMessage CAutomationServer::InvokeById(const QDBusMessage &message)
{
    if (message.signature() != QLatin1String("iav"))
        return invalidArguments(message);
    const int id = message.arguments().at(0).toInt();
    const QVariantList args = qdbus_cast<QVariantList>(message.arguments().at(1));
    const std::vector<AutomationMethod> &table = AutomationMethodTable();
    // Ids count from 1, so id 1 is table[0] and a table of three entries accepts 1 to 3. The 0
    // that GetIDsOfNames gives for an unknown name is refused here.
    if (id < 1 || id > int(table.size()))
        return message.createErrorReply(QDBusError::UnknownMethod, QStringLiteral("No method %1").arg(id));
    const AutomationMethod &method = table[std::size_t(id - 1)];
    // Each signature letter stands for one argument, so "isb" needs three values. Equal lengths
    // also keep the index in range for both lists in the loop below.
    if (args.size() != method.inSignature.size())
        return invalidArguments(message);
    for (int i = 0; i < args.size(); ++i) {
        if (!variantHasCode(args.at(i), method.inSignature.at(i)))
            return invalidArguments(message);
    }
    // Each value of a variant list travels as a variant of its own type.
    return message.createReply(QVariant::fromValue(method.call(m_methods, args)));
}

QDBusMessage CAutomationServer::CallConnection(const QDBusMessage &message)
{
    const QString member = message.member();
    if (member == QLatin1String("Advise") && message.signature() == QLatin1String("so")) {
        const QString service = message.arguments().at(0).toString();
        const QString path = qvariant_cast<QDBusObjectPath>(message.arguments().at(1)).path();
        // A cookie of 0 means failure, so a caller never receives 0 as a cookie to give back to
        // Unadvise.
        const quint32 cookie = m_events.Advise(service, path);
        if (!cookie)
            return message.createErrorReply(QDBusError::ServiceUnknown,
                                            QStringLiteral("The sink cannot be reached"));
        return message.createReply(cookie);
    }
    if (member == QLatin1String("Unadvise") && message.signature() == QLatin1String("u")) {
        if (!m_events.Unadvise(message.arguments().at(0).toUInt()))
            return message.createErrorReply(QDBusError::InvalidArgs, QStringLiteral("No sink has that cookie"));
        return message.createReply();
    }
    return message.createErrorReply(QDBusError::UnknownMethod, QStringLiteral("No method %1").arg(member));
}

QDBusMessage CAutomationServer::CallPresentation(const QDBusMessage &message)
{
    const QString member = message.member();
    // No method of this interface takes arguments. Testing this first means a malformed call does
    // not create the item.
    if (!message.signature().isEmpty())
        return invalidArguments(message);
    // The container asking for the item creates it.
    m_methods.GetEmbeddedItem();
    if (member == QLatin1String("GetExtent")) {
        const SIZE extent = m_methods.Extent();
        return message.createReply(QVariantList{extent.cx, extent.cy});
    }
    if (member == QLatin1String("GetPicture")) {
        QByteArray png;
        const QImage picture = m_methods.ItemPicture();
        // With no picture to show, the call still succeeds and carries zero bytes.
        if (!picture.isNull()) {
            QBuffer buffer(&png);
            buffer.open(QIODevice::WriteOnly);
            picture.save(&buffer, "PNG");
        }
        return message.createReply(png);
    }
    if (member == QLatin1String("Deactivate")) {
        // Changed goes out from within this call, through onItemChanged, so it is sent before the
        // reply to Deactivate.
        m_methods.OnDeactivate();
        return message.createReply();
    }
    return message.createErrorReply(QDBusError::UnknownMethod, QStringLiteral("No method %1").arg(member));
}

void CAutomationServer::SendChanged()
{
    // The signal carries no picture; a listener fetches the new one with GetPicture.
    m_connection.send(
        QDBusMessage::createSignal(AutomationNames::ObjectPath, AutomationNames::Presentation, QStringLiteral("Changed")));
}
