#pragma once

#include <QByteArray>
#include <QFile>
#include <QStringList>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Named pipes another user planted beside a file, each watched from a thread of its own:
// a reader that opens one would wait for a writer for ever, so the watch opens it for
// writing at once and lets go, which gives the reader an empty pipe, and counts the
// opening. A program that opens a pipe then fails its test instead of hanging the suite.
class PlantedPipes
{
public:
    explicit PlantedPipes(const QStringList &paths)
    {
        for (const QString &path : paths) {
            m_paths.push_back(QFile::encodeName(path));
            EXPECT_EQ(::mkfifo(m_paths.back().constData(), 0644), 0) << path.toStdString();
        }
        m_watch = std::thread([this] { watch(); });
    }

    ~PlantedPipes()
    {
        m_stop = true;
        m_watch.join();
    }

    PlantedPipes(const PlantedPipes &) = delete;
    PlantedPipes &operator=(const PlantedPipes &) = delete;

    // How often a reader opened one of the pipes.
    int opened() const { return m_opened; }

private:
    void watch()
    {
        while (!m_stop) {
            for (const QByteArray &path : m_paths) {
                // Without a reader waiting, the opening fails at once (ENXIO).
                const int fd = ::open(path.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                if (fd >= 0) {
                    ++m_opened;
                    ::close(fd);
                }
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }

    std::vector<QByteArray> m_paths;
    std::atomic<bool> m_stop = false;
    std::atomic<int> m_opened = 0;
    std::thread m_watch;
};
