#pragma once

#include "ScriptedSink.h"

#include <QDBusConnection>
#include <QEventLoop>
#include <QObject>
#include <QThread>

#include <functional>
#include <memory>

// A host in a thread of its own, as a host process would be: its connection to the bus,
// its sink and its calls. While the host waits for the program, the test's thread serves
// the program; while the program waits for the host's answer, the host's thread answers.
class HostThread
{
public:
    HostThread(const QString &busAddress, const QString &connectionName)
    {
        m_thread.start();
        m_context.moveToThread(&m_thread);
        run([this, busAddress, connectionName] {
            bus = std::make_unique<QDBusConnection>(QDBusConnection::connectToBus(busAddress, connectionName));
            sink = std::make_unique<ScriptedSink>(*bus, QStringLiteral("/Sink"));
        });
    }

    ~HostThread()
    {
        leave();
        m_thread.quit();
        m_thread.wait();
    }

    // Runs `work` on the host's thread; the test's thread is served until it is done.
    void run(const std::function<void()> &work)
    {
        QEventLoop served;
        QMetaObject::invokeMethod(
            &m_context,
            [&] {
                work();
                QMetaObject::invokeMethod(&served, &QEventLoop::quit, Qt::QueuedConnection);
            },
            Qt::QueuedConnection);
        served.exec();
    }

    // The host ends: its sink and its connection go.
    void leave()
    {
        run([this] {
            sink.reset();
            if (!bus)
                return;
            const QString name = bus->name();
            bus.reset();
            QDBusConnection::disconnectFromBus(name);
        });
    }

    // Used on the host's thread only.
    std::unique_ptr<QDBusConnection> bus;
    std::unique_ptr<ScriptedSink> sink;

private:
    QThread m_thread;
    QObject m_context;
};
