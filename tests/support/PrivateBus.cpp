/*
 * Hands callers the address of one dbus-daemon child process, owned by a GoogleTest environment
 * from the first request until its TearDown.
 */
#include "PrivateBus.h"

#include <gtest/gtest.h>

#include <QProcess>

#include <memory>

namespace {

class PrivateBusEnvironment : public ::testing::Environment
{
public:
    QString address()
    {
        if (!m_daemon) {
            m_daemon = std::make_unique<QProcess>();
            // --nofork keeps the daemon this QProcess's own child, so terminate() reaches it; its
            // address arrives on stdout.
            m_daemon->start(QStringLiteral("dbus-daemon"),
                            {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--nopidfile"),
                             QStringLiteral("--print-address=1")});
            // On failure or timeout the address stays empty, and later calls don't retry because
            // m_daemon is set.
            if (m_daemon->waitForStarted(5000) && m_daemon->waitForReadyRead(5000))
                m_address = QString::fromUtf8(m_daemon->readLine()).trimmed();
        }
        return m_address;
    }
    void TearDown() override
    {
        if (m_daemon) {
            m_daemon->terminate();
            m_daemon->waitForFinished(5000);
            m_daemon.reset();
        }
    }

private:
    std::unique_ptr<QProcess> m_daemon;
    QString m_address;
};

// GoogleTest owns and deletes the environment; this pointer only borrows it.
PrivateBusEnvironment *const environment =
    static_cast<PrivateBusEnvironment *>(::testing::AddGlobalTestEnvironment(new PrivateBusEnvironment));

} // namespace

QString PrivateBusAddress()
{
    return environment->address();
}
