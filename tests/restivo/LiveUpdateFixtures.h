#pragma once

#include "platform/Registry.h"
#include "restivo/LiveUpdateSettings.h"
#include "restivo/LiveUpdateUi.h"

#include "RestivoTestPaths.h"
#include "ScriptedMessageService.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <deque>
#include <functional>
#include <vector>

// The update server of a test: files put into its folder, on 127.0.0.1 and a port the
// system chose; it counts the requests it was sent.
class CatalogueServer
{
public:
    CatalogueServer()
    {
        m_process.start(QStringLiteral("python3"), {QStringLiteral(RESTIVO_TEST_SERVER), QStringLiteral("--root"),
                                                    m_root.path(), QStringLiteral("--count"), countFile()});
        EXPECT_TRUE(m_process.waitForReadyRead(10000)) << "the test server did not start";
        m_port = m_process.readLine().trimmed().toInt();
    }
    ~CatalogueServer()
    {
        m_process.kill();
        m_process.waitForFinished();
    }

    QString Url(const QString &path) const { return QStringLiteral("http://127.0.0.1:%1%2").arg(m_port).arg(path); }

    void Put(const QString &path, const QByteArray &bytes) const
    {
        const QString file = m_root.filePath(path);
        QDir().mkpath(QFileInfo(file).path());
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    }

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

// The downloader's shared-memory and semaphore names are the machine's: tests that hand
// off take turns, across test processes and build trees, while they hold this lock.
class HandOffLock
{
public:
    HandOffLock() : m_fd(::open(QFile::encodeName(QDir::tempPath() + "/restivo-handoff.lock").constData(),
                                O_RDWR | O_CREAT | O_CLOEXEC, 0666))
    {
        EXPECT_GE(m_fd, 0);
        flock(m_fd, LOCK_EX);
    }
    ~HandOffLock() { ::close(m_fd); }
    HandOffLock(const HandOffLock &) = delete;
    HandOffLock &operator=(const HandOffLock &) = delete;

private:
    int m_fd;
};

// Points the live update at `url`.
inline void SetCatalogueAddress(const QString &url)
{
    RegistryKey::create(RegistryHive::LocalMachine, kLiveUpdateKey).setValue(QStringLiteral("CatalogueUrl"), url);
}

// Runs the live update's dialogs with scripted message boxes: each modal run takes the
// next handler queued, or runs the dialog as it is (the "Connecting" window closes by
// itself when its fetch ends).
class ScriptedLiveUpdateUi : public ILiveUpdateUi
{
public:
    IMessageService &Messages() override { return messages; }
    int RunModal(QDialog &dialog) override
    {
        ++modalRuns;
        if (handlers.empty())
            return dialog.exec();
        const auto handler = handlers.front();
        handlers.pop_front();
        return handler(dialog);
    }

    QString ChooseFolder(QWidget *, const QString &title) override
    {
        folderTitles.push_back(title);
        if (folders.empty())
            return QString();
        const QString folder = folders.front();
        folders.pop_front();
        return folder;
    }

    // Presses the dialog's Cancel after `ms` milliseconds.
    static int CancelAfter(QDialog &dialog, int ms)
    {
        QTimer::singleShot(ms, &dialog, &QDialog::reject);
        return dialog.exec();
    }

    ScriptedMessageService messages;
    std::deque<std::function<int(QDialog &)>> handlers;
    int modalRuns = 0;
    std::deque<QString> folders;
    std::vector<QString> folderTitles;
};
