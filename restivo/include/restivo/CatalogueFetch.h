#pragma once

#include "restivo/CatalogueLimits.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <atomic>
#include <thread>

// Fetches the catalogue over HTTP (or HTTPS, certificates checked) on a worker thread
// of its own: no cache, no redirects followed, the body read 1024 bytes at a time, within
// the limits (CatalogueLimits). The window that waits for it learns of the end through
// Finished(); Cancel() stops the fetch at any time.
class CatalogueFetch : public QObject
{
    Q_OBJECT

public:
    enum ExitCode { Running = 0, Read = 1, Failed = 2 };

    explicit CatalogueFetch(const QString &url, QObject *parent = nullptr);
    // Stops a fetch still under way and waits for its thread.
    ~CatalogueFetch() override;

    // Before Start().
    void SetLimits(const CatalogueLimits &limits) { m_limits = limits; }
    void Start();
    // Clears the "go on" request: the fetch ends without reading further, and without an
    // error of its own.
    void Cancel();
    // Waits for the worker thread to end; after Finished() that is at once.
    void Wait();

    // Valid once Finished() was emitted.
    ExitCode GetExitCode() const { return m_exitCode.load(); }
    const QByteArray &GetText() const { return m_text; }
    // libcurl's description of a failure, empty when there was none or it was cancelled.
    const QString &GetError() const { return m_error; }

signals:
    // Emitted from the worker thread as its last act.
    void Finished();

private:
    void run();

    QByteArray m_url;
    QByteArray m_text;
    QString m_error;
    CatalogueLimits m_limits;
    bool m_tooLarge = false;
    std::atomic<bool> m_goOn{true};
    std::atomic<ExitCode> m_exitCode{Running};
    std::thread m_worker;

    friend struct CatalogueTransfer;
};
