#pragma once

#include "RestivoTestPaths.h"
#include "ServedFile.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The update server of a test: files put into its folder, on 127.0.0.1 and a port the
// system chose; it counts the requests it was sent.
class CatalogueServer
{
public:
    CatalogueServer()
    {
        m_process.start(QStringLiteral("python3"), {QStringLiteral(RESTIVO_TEST_SERVER), QStringLiteral("--root"),
                                                    m_root.path(), QStringLiteral("--count"), countFile()});
        // A loaded machine may take long to start Python: give it time rather than fail.
        EXPECT_TRUE(m_process.waitForReadyRead(30000)) << "the test server did not start";
        m_port = m_process.readLine().trimmed().toInt();
    }
    ~CatalogueServer()
    {
        m_process.kill();
        m_process.waitForFinished();
    }

    QString Url(const QString &path) const { return QStringLiteral("http://127.0.0.1:%1%2").arg(m_port).arg(path); }

    void Put(const QString &path, const QByteArray &bytes) const { PutServedFile(m_root.filePath(path), bytes); }

    int Requests() const
    {
        QFile count(countFile());
        return count.open(QIODevice::ReadOnly) ? count.readAll().toInt() : 0;
    }

private:
    QString countFile() const { return m_root.filePath(QStringLiteral("requests.count")); }

    QTemporaryDir m_root;
    QProcess m_process;
    int m_port = 0;
};
