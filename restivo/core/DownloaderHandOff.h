#pragma once

#include <QByteArray>
#include <QString>

#include <chrono>

// Hands a download block to the downloader program: the block goes into the shared
// memory object "DownloadProductionVectorMapFile", the downloader is started, and it
// posts the semaphore "DownloadReadFileEvent" once it holds its own copy. Both objects
// are made afresh for each hand-off (an existing one is never reused or written into)
// and are removed again when the hand-off ends.
class DownloaderHandOff
{
public:
    enum Result {
        Received,   // the downloader said it has read the block
        NotCreated, // an object could not be made, or one of that name exists already
        NotStarted, // the downloader could not be started
        NoAnswer,   // the downloader did not answer in time
    };

    static constexpr char kMappingName[] = "/DownloadProductionVectorMapFile";
    static constexpr char kEventName[] = "/DownloadReadFileEvent";

    // The downloader: `configured` when set (it must be an absolute path), else
    // "pelvard" in the folder of the running program. Never looked up on a search path.
    static QString DownloaderPath(const QString &configured);

    // Runs the hand-off; the program's windows keep painting while it waits.
    Result Run(const QByteArray &block, const QString &downloader, std::chrono::milliseconds wait);

    // Why an object could not be made (which one, and why), or why the downloader could
    // not be started.
    const QString &GetError() const { return m_error; }

private:
    // Reports the object of that kind and name that errno says could not be made.
    Result notCreated(const QString &kind, const char *name);
    bool start(const QString &downloader);

    QString m_error;
};
