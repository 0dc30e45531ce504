#pragma once

#include "virevevo/automation/AutomationMethods.h"

#include <QDBusConnection>
#include <QDBusVirtualObject>
#include <QHash>

class CAutomationEvents;
class CVirevevoDoc;
class IAutomationShell;
class QDBusServiceWatcher;
class QTimer;

// The document on the bus, at AutomationNames::ObjectPath:
//  - Automation1: the methods of the method table by name, GetIDsOfNames (a method's
//    dispatch id, names compared without regard to case, 0 for none) and Invoke (a
//    method by dispatch id with its arguments as variants, answering the reply's values
//    as variants);
//  - Connection1: Advise(service, path) -> cookie and Unadvise(cookie), the host's sinks;
//  - Presentation1: the embedded item: GetExtent -> (width, height) in HIMETRIC,
//    GetPicture -> PNG bytes (empty before a finish is chosen), Deactivate, and the
//    signal Changed when the picture changed.
// Calls from another user than the program's are refused.
//
// A host holds the document from the moment it advises a sink or makes or opens a
// project until it leaves the bus. Other clients may connect for one call each (a
// script, gdbus): the document stays served while a host holds it, and otherwise until
// no client has called for the idle period.
//
// The application makes, in this order: the events (CAutomationEvents, with the
// embedded flag), the document with the events as its host, then this server; then
// registerService. A program started for embedding calls CreateEmbeddedItem, as the
// container's embedding would.
class CAutomationServer : public QDBusVirtualObject
{
    Q_OBJECT

public:
    CAutomationServer(CVirevevoDoc &doc, CAutomationEvents &events, const QDBusConnection &connection,
                      IAutomationShell *shell = nullptr, QObject *parent = nullptr);
    ~CAutomationServer() override;

    // Serves the document at its object path under the bus name; false when the path or
    // the name is taken.
    bool registerService(const QString &name);
    void CreateEmbeddedItem();
    CAutomationMethods &Methods() { return m_methods; }
    // The user whose calls are served: the program's own unless a test says otherwise.
    void SetServedUser(uint uid) { m_nServedUid = uid; }
    // How long the document waits, held by no host, for the next call.
    void SetIdlePeriod(int milliseconds);
    static constexpr int DefaultIdleSeconds = 30;

    // The interfaces of the object, as introspection shows them.
    static QString InterfacesXml();
    // The interface a host's sink implements.
    static QString EventsInterfaceXml();

    QString introspect(const QString &path) const override;
    bool handleMessage(const QDBusMessage &message, const QDBusConnection &connection) override;

signals:
    // No host holds the document and no client called for the idle period: a run for
    // hosts ends here.
    void idle();

private:
    bool IsFromServedUser(const QDBusMessage &message);
    // Advising a sink, or making or opening a project, makes the caller a host.
    static bool MakesHolder(const QDBusMessage &message);
    void RestartIdlePeriod();
    QDBusMessage CallAutomation(const QDBusMessage &message);
    QDBusMessage CallConnection(const QDBusMessage &message);
    QDBusMessage CallPresentation(const QDBusMessage &message);
    QDBusMessage InvokeById(const QDBusMessage &message);
    void SendChanged();

    CVirevevoDoc &m_doc;
    CAutomationEvents &m_events;
    QDBusConnection m_connection;
    CAutomationMethods m_methods;
    uint m_nServedUid;
    QHash<QString, uint> m_callerUids;
    // The hosts that hold the document, while they are on the bus.
    QDBusServiceWatcher *m_pHolders;
    QTimer *m_pIdle;
    bool m_bRegistered = false;
};
