#pragma once

#include "platform/Registry.h"
#include "restivo/core/LiveUpdateSettings.h"
#include "restivo/LiveUpdateUi.h"

#include "CatalogueServer.h"
#include "ScriptedMessageService.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QTimer>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <deque>
#include <functional>
#include <vector>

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
