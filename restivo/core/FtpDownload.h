#pragma once

#include "restivo/ProductInfo.h"
#include "restivo/core/Curl.h"

#include <QStringList>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <vector>

class SharedData;

// Where the in-process download logs in: settings beside the catalogue's address. The
// password is never shown or logged.
struct FtpAccount
{
    QString server; // an ftp:// address
    QString user;
    QString password;
};
FtpAccount ReadFtpAccount();

// What the download allows the server before it gives up on its own: a server that
// never answers, or sends hardly anything, must not hold the window for ever.
struct FtpLimits
{
    // Reaching the server and its greeting.
    std::chrono::seconds connect{30};
    // The answer to each command: the log-in, a folder change, a listing, a transfer's start.
    std::chrono::seconds response{60};
    // Slower than lowSpeedBytes a second for lowSpeedTime ends the transfer.
    long lowSpeedBytes = 100;
    std::chrono::seconds lowSpeedTime{60};
};

// What the download worker tells the window that shows it. Every call but
// CloseAfterCancel waits until the window has handled it.
class IDownloadReports
{
public:
    virtual ~IDownloadReports();

    // The shared progress record holds a new state.
    virtual void Progress() = 0;
    // Every entry was handled; `missed` names those that could not be downloaded.
    virtual void Finished(const QStringList &missed) = 0;
    virtual bool AskOverwrite(const QString &path) = 0;
    // A message with an OK button: why the download stopped.
    virtual void ShowMessage(const QString &text) = 0;
    // Asks the window to close after a cancel; does not wait.
    virtual void CloseAfterCancel() = 0;
};

// Downloads the download list of `products` from the maker's FTP server into the folder:
// logs in (active transfers, nothing but FTP), adds up the sizes in whole clusters of
// the folder's file system, checks the free space, then copies each file in blocks of
// 4016 bytes, reporting at each file's start and end and at most once a second in
// between. A file is written where no one else can reach it and takes its name when
// complete (FileReplacement); a failure or a cancel removes it, so no file stands half
// written under its name.
class FtpDownload
{
public:
    enum ExitCode { Stopped = 0, Completed = 1 };

    FtpDownload(FtpAccount account, const std::vector<CProductInfo> &products, QString folder,
                SharedData &progress, IDownloadReports &reports);

    // The free space in KB of a folder's file system; by default what the system says.
    void SetFreeSpaceQuery(std::function<qint64(const QString &)> query) { m_freeSpace = std::move(query); }

    void SetLimits(const FtpLimits &limits) { m_limits = limits; }

    // Signals the cancel event; the worker's next test uses it up, reports
    // CloseAfterCancel and stops. A request waiting on the server is woken at once, in
    // whatever phase it is: connecting, logging in, changing folder, listing or copying.
    void Cancel();

    // The worker's body, on the calling thread.
    int Run();

private:
    struct Session;
    struct Entry;

    bool Cancelled();
    int Stop(const QString &message);
    int StopForCancel();
    // Stops for a failed or cancelled request: `what` names what the request was for.
    int StopAfter(CURLcode code, const QString &what);
    // Downloads one listed file into the folder; false when the worker must stop, which
    // it has reported.
    bool Fetch(Session &session, const Entry &entry, int index, qint64 *done);

    FtpAccount m_account;
    const std::vector<CProductInfo> &m_products;
    QString m_strFolder;
    SharedData &m_progress;
    IDownloadReports &m_reports;
    std::function<qint64(const QString &)> m_freeSpace;
    FtpLimits m_limits;
    std::atomic<bool> m_cancel{false};
    // Every request runs on it, so that Cancel can wake the one that waits.
    std::unique_ptr<CURLM, CurlMultiDeleter> m_multi;
    int m_nCount = 0;
    qint64 m_nTotal = 0;
};
