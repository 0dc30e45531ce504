#pragma once

#include "platform/Registry.h"

#include "RestivoTestPaths.h"
#include "ServedFile.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QUuid>

#include <gtest/gtest.h>

// The maker's FTP server for a test: its files in a folder of its own, on 127.0.0.1 and a
// port the system chose, one user with a password made for the run. `stallAt` names where
// it hangs for good (ftp_server.py's --stall).
class FtpServer
{
public:
    explicit FtpServer(int bytesPerSecond = 0, const QString &stallAt = QString())
    {
        QStringList arguments{QStringLiteral(RESTIVO_FTP_SERVER), QStringLiteral("--root"), m_root.path(),
                              QStringLiteral("--user"), user, QStringLiteral("--password"), password};
        if (bytesPerSecond)
            arguments << QStringLiteral("--throttle") << QString::number(bytesPerSecond);
        if (!stallAt.isEmpty())
            arguments << QStringLiteral("--stall") << stallAt;
        m_process.start(QStringLiteral(RESTIVO_DEBIAN_PYTHON), arguments);
        EXPECT_TRUE(m_process.waitForReadyRead(30000))
            << "the FTP server did not start: " << m_process.readAllStandardError().toStdString();
        m_port = m_process.readLine().trimmed().toInt();
    }
    ~FtpServer()
    {
        m_process.kill();
        m_process.waitForFinished();
    }

    // Whether the server has reached the point where it hangs.
    bool Stalled()
    {
        m_output += m_process.readAllStandardOutput();
        return m_output.contains("stalled");
    }

    QString Address() const { return QStringLiteral("ftp://127.0.0.1:%1/").arg(m_port); }

    void Put(const QString &path, const QByteArray &bytes) const { PutServedFile(m_root.filePath(path), bytes); }
    // LIST of `path` answers these lines instead of the real entry.
    void ListAs(const QString &path, const QByteArray &lines) const { Put(path + QStringLiteral(".list"), lines); }
    // RETR of `path` sends only the first half of the file.
    void CutShort(const QString &path) const { Put(path + QStringLiteral(".cut"), QByteArray()); }

    // Points the live update's download at this server, as `asUser` with `withPassword`.
    void Configure(const QString &asUser, const QString &withPassword) const
    {
        RegistryKey key = RegistryKey::create(
            RegistryHive::LocalMachine, QStringLiteral("SOFTWARE\\Talvorin Electronics Inc.\\Talvorin LiveUpdate"));
        key.setValue(QStringLiteral("FtpServer"), Address());
        key.setValue(QStringLiteral("FtpUser"), asUser);
        key.setValue(QStringLiteral("FtpPassword"), withPassword);
    }
    void Configure() const { Configure(user, password); }

    const QString user = QStringLiteral("LiveUpdate");
    const QString password = QUuid::createUuid().toString(QUuid::Id128).left(12);

private:
    QTemporaryDir m_root;
    QProcess m_process;
    QByteArray m_output;
    int m_port = 0;
};

// `count` bytes that differ from block to block, so that a block lost or repeated shows.
inline QByteArray TestBytes(int count, int seed = 1)
{
    QByteArray bytes(count, Qt::Uninitialized);
    quint32 state = 2463534242u + quint32(seed);
    for (char &byte : bytes) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        byte = char(state);
    }
    return bytes;
}
