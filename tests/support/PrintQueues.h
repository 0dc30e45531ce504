#pragma once

#include <QDir>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <cups/cups.h>
#include <gtest/gtest.h>

// Print queues for a test: a print server of its own on 127.0.0.1 (print_queues.py),
// serving queues given as "NAME=DPI", each printing at that resolution by default, which
// Qt and libcups find in place of the system's while this lives. The documents of the jobs
// sent to a queue are kept.
class PrintQueues
{
public:
    explicit PrintQueues(const QStringList &queues)
    {
        // Debian's python3, as the program's other test servers run.
        m_server.start(QStringLiteral("/usr/bin/python3"),
                       QStringList{QStringLiteral(DOVIZERO_PRINT_QUEUES), QStringLiteral("--jobs"), m_jobs.path()}
                           + queues);
        EXPECT_TRUE(m_server.waitForReadyRead(30000))
            << "the print server did not start: " << m_server.readAllStandardError().toStdString();
        qputenv("CUPS_SERVER", "127.0.0.1:" + m_server.readLine().trimmed());
        // libcups keeps the server it was first told of.
        cupsSetServer(nullptr);
    }
    ~PrintQueues()
    {
        qunsetenv("CUPS_SERVER");
        cupsSetServer(nullptr);
        m_server.kill();
        m_server.waitForFinished();
    }
    PrintQueues(const PrintQueues &) = delete;
    PrintQueues &operator=(const PrintQueues &) = delete;

    // The document of the last job `queue` was sent ("NAME-JOBID.pdf"); empty when none came.
    QString LastJob(const QString &queue) const
    {
        QString last;
        int lastId = 0;
        for (const QString &job : QDir(m_jobs.path()).entryList({queue + QStringLiteral("-*.pdf")}, QDir::Files)) {
            const int id = job.mid(queue.size() + 1).chopped(4).toInt();
            if (id > lastId) {
                lastId = id;
                last = QDir(m_jobs.path()).filePath(job);
            }
        }
        return last;
    }

private:
    QTemporaryDir m_jobs;
    QProcess m_server;
};
