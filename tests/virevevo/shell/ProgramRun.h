#pragma once

#include "PrivateBus.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QElapsedTimer>
#include <QProcess>

template <class Done>
bool serveUntil(Done done, int milliseconds = 20000)
{
    QElapsedTimer waited;
    waited.start();
    while (!done() && waited.elapsed() < milliseconds)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    return done();
}

// Starts the real program as a host starts it, in `mode` ("--embedding" or
// "--automation"): on the private bus, its windows offscreen, its document offered as
// `serviceName`.
inline void launchProgram(QProcess &program, const QString &mode, const QString &serviceName,
                          QProcess::ProcessChannelMode channels = QProcess::ForwardedErrorChannel)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), PrivateBusAddress());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(channels);
    program.start(QStringLiteral(DOVIZERO_PROGRAM), {mode, QStringLiteral("--dbus-name"), serviceName});
}

// Whether the program started has offered its document on `bus` (it is served meanwhile).
inline bool programOffers(QDBusConnection &bus, const QString &serviceName)
{
    return serveUntil([&] { return bus.interface()->isServiceRegistered(serviceName).value(); });
}
