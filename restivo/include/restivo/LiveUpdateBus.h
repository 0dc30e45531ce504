#pragma once

#include <QDBusConnection>
#include <QDBusVirtualObject>

class ILiveUpdate;

// A LiveUpdate object on D-Bus, for clients that do not link the library: the sixteen
// methods of ILiveUpdate under their own names and GetIDsOfNames (a method's dispatch
// id, names compared without regard to case, -1 for none), on the interface
// LiveUpdateBusInterface at LiveUpdateBusPath. A host serves it on its own connection.
// Calls from another user than the host's are refused.
inline constexpr char LiveUpdateBusPath[] = "/LiveUpdate";
inline constexpr char LiveUpdateBusInterface[] = "com.talvorin.Restivo.LiveUpdate1";

class CLiveUpdateBus : public QDBusVirtualObject
{
    Q_OBJECT

public:
    // Holds a reference to `object` for as long as it lives.
    explicit CLiveUpdateBus(ILiveUpdate *object, QObject *parent = nullptr);
    ~CLiveUpdateBus() override;

    // Serves the object at its path on the connection; false when the path is taken.
    bool Register(const QDBusConnection &connection);

    QString introspect(const QString &path) const override;
    bool handleMessage(const QDBusMessage &message, const QDBusConnection &connection) override;

private:
    ILiveUpdate *m_pObject;
    QDBusConnection m_connection;
    bool m_bRegistered = false;
};
