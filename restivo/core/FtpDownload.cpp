#include "restivo/core/FtpDownload.h"

#include "platform/Registry.h"
#include "platform/files/FileReplacement.h"
#include "restivo/DownloadList.h"
#include "restivo/Folders.h"
#include "restivo/core/LiveUpdateSettings.h"
#include "restivo/core/Curl.h"
#include "restivo/core/DownloadProgress.h"
#include "restivo/core/FtpListing.h"

#include <QDir>
#include <QFile>
#include <QUrl>
#include <QtNumeric>

#include <chrono>
#include <limits>
#include <memory>
#include <optional>

namespace {

constexpr long kBlockSize = 4016;
constexpr std::chrono::milliseconds kReportInterval(1000);
// A smaller allocation unit than this is counted as this.
constexpr qint64 kMinCluster = 512;
// Room left on the disk beyond the downloads, in KB.
constexpr qint64 kSpareKB = 500;
// A listing longer than this is read no further: the first entry is all that counts.
constexpr qsizetype kListingLimit = 64 * 1024;
constexpr qsizetype kMessageLimit = 1024;

const QString kServerValue = QStringLiteral("FtpServer");
const QString kUserValue = QStringLiteral("FtpUser");
const QString kPasswordValue = QStringLiteral("FtpPassword");
const QString kDefaultServer = QStringLiteral("ftp://ftp.talvorin.com/");
const QString kDefaultUser = QStringLiteral("LiveUpdate");

qint64 addSaturated(qint64 a, qint64 b)
{
    qint64 sum = 0;
    return qAddOverflow(a, b, &sum) ? std::numeric_limits<qint64>::max() : sum;
}

// A line break in a name would end the FTP command it is sent in and start another.
bool holdsControl(const QString &text)
{
    for (const QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return true;
    }
    return false;
}

// The server path of a directory, as libcurl changes into it: one segment at a time,
// "%2F" first for a path from the server's root; the empty directory is the login's.
QByteArray directoryPath(const QString &dir)
{
    QByteArray path("/");
    if (dir.startsWith(QLatin1Char('/')))
        path += "%2F";
    for (const QString &segment : dir.split(QLatin1Char('/'), Qt::SkipEmptyParts))
        path += QUrl::toPercentEncoding(segment) + '/';
    return path;
}

size_t discard(char *, size_t size, size_t count, void *)
{
    return size * count;
}

size_t collectListing(char *data, size_t size, size_t count, void *user)
{
    auto *listing = static_cast<QByteArray *>(user);
    if (listing->size() > kListingLimit)
        return 0;
    listing->append(data, static_cast<qsizetype>(size * count));
    return size * count;
}

// One file on its way: the new file, the bytes so far and the last report.
struct FileTransfer
{
    QIODevice &part;
    std::function<void(qint64)> report;
    qint64 done = 0;
    bool writeFailed = false;
    std::chrono::steady_clock::time_point lastReport = std::chrono::steady_clock::now();

    static size_t write(char *data, size_t size, size_t count, void *user)
    {
        auto *transfer = static_cast<FileTransfer *>(user);
        const auto bytes = static_cast<qint64>(size * count);
        if (transfer->part.write(data, bytes) != bytes) {
            transfer->writeFailed = true;
            return 0;
        }
        transfer->done += bytes;
        const auto now = std::chrono::steady_clock::now();
        if (now - transfer->lastReport > kReportInterval) {
            transfer->report(transfer->done);
            transfer->lastReport = now;
        }
        return size * count;
    }
};

} // namespace

FtpAccount ReadFtpAccount()
{
    const RegistryKey key = RegistryKey::open(RegistryHive::LocalMachine, kLiveUpdateKey);
    return {key.stringValue(kServerValue).value_or(kDefaultServer), key.stringValue(kUserValue).value_or(kDefaultUser),
            key.stringValue(kPasswordValue).value_or(QString())};
}

IDownloadReports::~IDownloadReports() = default;

// The connection to the server: one libcurl handle, so that the login serves every
// request; nothing but FTP, active transfers, binary mode, no redirects. Each request
// runs on the download's multi handle and tests the cancel event whenever it wakes:
// after each block, each answer of the server, each second, and at once when Cancel
// wakes it.
struct FtpDownload::Session
{
    Session(const FtpAccount &account, const FtpLimits &limits, CURLM *requests, std::function<bool()> cancelTest)
        : user(account.user.toUtf8()), password(account.password.toUtf8()), multi(requests),
          cancelled(std::move(cancelTest))
    {
        const QUrl url(account.server);
        if (!multi || url.scheme().compare(QLatin1String("ftp"), Qt::CaseInsensitive) != 0 || url.host().isEmpty())
            return;
        base = url.adjusted(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::RemoveUserInfo)
                   .toEncoded();
        curl.reset(curl_easy_init());
        if (!curl)
            return;
        CURL *handle = curl.get();
        curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "ftp");
        curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 0L);
        curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(handle, CURLOPT_USERNAME, user.constData());
        curl_easy_setopt(handle, CURLOPT_PASSWORD, password.constData());
        curl_easy_setopt(handle, CURLOPT_FTPPORT, "-");
        curl_easy_setopt(handle, CURLOPT_TRANSFERTEXT, 0L);
        curl_easy_setopt(handle, CURLOPT_BUFFERSIZE, kBlockSize);
        curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(limits.connect.count() * 1000));
        curl_easy_setopt(handle, CURLOPT_SERVER_RESPONSE_TIMEOUT, static_cast<long>(limits.response.count()));
        curl_easy_setopt(handle, CURLOPT_LOW_SPEED_LIMIT, limits.lowSpeedBytes);
        curl_easy_setopt(handle, CURLOPT_LOW_SPEED_TIME, static_cast<long>(limits.lowSpeedTime.count()));
        // A name still being looked up when the user cancels is left to finish on its own
        // rather than waited for.
        curl_easy_setopt(handle, CURLOPT_QUICK_EXIT, 1L);
    }

    bool IsValid() const { return curl != nullptr; }

    // Logs in, or changes into the directory; transfers nothing.
    CURLcode Enter(const QString &dir) { return perform(directoryPath(dir), nullptr, true, &discard, nullptr); }

    CURLcode List(const QString &dir, const QString &file, QByteArray *listing)
    {
        const QByteArray command = "LIST " + file.toUtf8();
        const CURLcode code = perform(directoryPath(dir), command.constData(), false, &collectListing, listing);
        // Refused beyond the limit on purpose: what was read holds the first entry.
        return code == CURLE_WRITE_ERROR && listing->size() > kListingLimit ? CURLE_OK : code;
    }

    CURLcode Retrieve(const QString &dir, const QString &file, FileTransfer &transfer)
    {
        const QByteArray path = directoryPath(dir) + QUrl::toPercentEncoding(file);
        return perform(path, nullptr, false, &FileTransfer::write, &transfer);
    }

    // libcurl's text for the failure. Its error buffer would keep the first complaint of a
    // transfer, which in active mode can be a harmless one about the data connection.
    static QString Error(CURLcode code) { return QString::fromLocal8Bit(curl_easy_strerror(code)); }

private:
    // CURLE_ABORTED_BY_CALLBACK when the request was cancelled.
    CURLcode perform(const QByteArray &path, const char *command, bool noBody, curl_write_callback write,
                     void *data)
    {
        const QByteArray url = base + path;
        CURL *handle = curl.get();
        curl_easy_setopt(handle, CURLOPT_URL, url.constData());
        curl_easy_setopt(handle, CURLOPT_CUSTOMREQUEST, command);
        curl_easy_setopt(handle, CURLOPT_NOBODY, noBody ? 1L : 0L);
        curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, write);
        curl_easy_setopt(handle, CURLOPT_WRITEDATA, data);
        if (curl_multi_add_handle(multi, handle) != CURLM_OK)
            return CURLE_OUT_OF_MEMORY;
        CURLcode result = CURLE_OK;
        for (;;) {
            if (cancelled()) {
                result = CURLE_ABORTED_BY_CALLBACK;
                break;
            }
            int running = 0;
            if (curl_multi_perform(multi, &running) != CURLM_OK) {
                result = CURLE_OUT_OF_MEMORY;
                break;
            }
            if (running == 0) {
                result = finishedWith(handle);
                break;
            }
            curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
        }
        curl_multi_remove_handle(multi, handle);
        return result;
    }

    CURLcode finishedWith(CURL *handle) const
    {
        int left = 0;
        while (const CURLMsg *message = curl_multi_info_read(multi, &left)) {
            if (message->msg == CURLMSG_DONE && message->easy_handle == handle)
                return message->data.result;
        }
        return CURLE_RECV_ERROR;
    }

    QByteArray user;
    QByteArray password;
    QByteArray base;
    CURLM *multi;
    std::function<bool()> cancelled;
    std::unique_ptr<CURL, CurlDeleter> curl;
};

// One entry of the download list as the server shows it.
struct FtpDownload::Entry
{
    QString download;
    QString dir;
    QString file;
    bool entered = false;
    std::optional<ListedFile> listed;
};

FtpDownload::FtpDownload(FtpAccount account, const std::vector<CProductInfo> &products, QString folder,
                         SharedData &progress, IDownloadReports &reports)
    : m_account(std::move(account)), m_products(products), m_strFolder(std::move(folder)), m_progress(progress),
      m_reports(reports), m_freeSpace(&FreeSpaceKB)
{
    InitialiseCurlOnce();
    m_multi.reset(curl_multi_init());
}

void FtpDownload::Cancel()
{
    m_cancel = true;
    if (m_multi)
        curl_multi_wakeup(m_multi.get());
}

bool FtpDownload::Cancelled()
{
    return m_cancel.exchange(false);
}

int FtpDownload::Stop(const QString &message)
{
    m_reports.ShowMessage(message.left(kMessageLimit));
    return Stopped;
}

int FtpDownload::StopForCancel()
{
    m_reports.CloseAfterCancel();
    return Stopped;
}

int FtpDownload::StopAfter(CURLcode code, const QString &what)
{
    if (code == CURLE_ABORTED_BY_CALLBACK)
        return StopForCancel();
    return Stop(what.isEmpty() ? Session::Error(code) : what + QLatin1Char('\n') + Session::Error(code));
}

namespace {

// The server's errors that mean "not there" rather than "the session broke".
bool isMissing(CURLcode code)
{
    return code == CURLE_REMOTE_ACCESS_DENIED || code == CURLE_FTP_COULDNT_RETR_FILE
           || code == CURLE_REMOTE_FILE_NOT_FOUND;
}

} // namespace

int FtpDownload::Run()
{
    const std::vector<CProductInfo> downloads = BuildDownloadList(m_products);
    m_nCount = static_cast<int>(downloads.size());
    Session session(m_account, m_limits, m_multi.get(), [this] { return Cancelled(); });
    if (!session.IsValid())
        return Stop(QStringLiteral("The update server \"%1\" is not an FTP address.").arg(m_account.server));
    if (const CURLcode code = session.Enter(QString()); code != CURLE_OK)
        return StopAfter(code, QString());

    // Changes into the entry's directory and lists its file; the session's own failures,
    // and a cancel, stop the download.
    struct Located
    {
        Entry entry;
        CURLcode broken = CURLE_OK;
    };
    const auto locate = [&](const CProductInfo &info) {
        Located located;
        Entry &entry = located.entry;
        entry.download = info.GetDownload();
        std::tie(entry.dir, entry.file) = SplitDownload(entry.download);
        // Without a file name the listing and the transfer would be the directory's.
        if (entry.file.isEmpty() || holdsControl(entry.download))
            return located;
        CURLcode code = session.Enter(entry.dir);
        entry.entered = code == CURLE_OK;
        QByteArray listing;
        if (entry.entered)
            code = session.List(entry.dir, entry.file, &listing);
        if (code != CURLE_OK && !isMissing(code))
            located.broken = code;
        else if (code == CURLE_OK)
            entry.listed = ParseListedFile(listing);
        return located;
    };

    const qint64 cluster = std::max(ClusterSize(m_strFolder), kMinCluster);
    qint64 allocation = 0;
    for (const CProductInfo &info : downloads) {
        const Located located = locate(info);
        if (located.broken != CURLE_OK)
            return StopAfter(located.broken, located.entry.download);
        const Entry &entry = located.entry;
        const qint64 size = entry.listed ? entry.listed->size.value_or(0) : 0;
        m_nTotal = addSaturated(m_nTotal, size);
        allocation = addSaturated(allocation, RoundToClusters(size, cluster));
        if (Cancelled())
            return StopForCancel();
    }

    // A folder that is not there has no free space either, but that is not what the
    // user must mend.
    if (!FolderExists(m_strFolder))
        return Stop(QStringLiteral("The download folder %1 does not exist.").arg(m_strFolder));
    if (m_freeSpace(m_strFolder) < allocation / 1024 + kSpareKB)
        return Stop(QStringLiteral("There is not enough disk space available!"));

    QStringList missed;
    for (int i = 0; i < m_nCount; ++i) {
        const Located located = locate(downloads[size_t(i)]);
        if (located.broken != CURLE_OK)
            return StopAfter(located.broken, located.entry.download);
        const Entry &entry = located.entry;
        // A folder that cannot be entered, or a file not listed under a name the folder
        // may hold, is named at the end.
        if (!entry.entered || !entry.listed) {
            missed << entry.download;
            continue;
        }
        const QString local = QDir(m_strFolder).filePath(entry.listed->name);
        const qint64 size = entry.listed->size.value_or(0);
        const bool skip = FileExists(local) && !m_reports.AskOverwrite(local);
        m_progress.Set(i + 1, m_nCount, 0, size, true, local, m_nTotal);
        m_reports.Progress();

        qint64 done = size;
        if (!skip && !Fetch(session, entry, i + 1, &done))
            return Stopped;
        if (Cancelled())
            return StopForCancel();
        m_progress.Set(i + 1, m_nCount, done, -1, false, QString(), -1);
        m_reports.Progress();
    }
    m_reports.Finished(missed);
    return Completed;
}

bool FtpDownload::Fetch(Session &session, const Entry &entry, int index, qint64 *done)
{
    const QString local = QDir(m_strFolder).filePath(entry.listed->name);
    // The complete file takes its name, replacing what stood there (a link itself);
    // until then it is written where no one else can reach it.
    FileReplacement replacement(local, {}, FileReplacement::NameTaken::AsItIs);
    if (!replacement.Open()) {
        Stop(local + QLatin1Char('\n') + replacement.Reason());
        return false;
    }

    FileTransfer transfer{replacement.Device(), [this, index](qint64 bytes) {
                              m_progress.Set(index, m_nCount, bytes, -1, false, QString(), -1);
                              m_reports.Progress();
                          }};
    const CURLcode code = session.Retrieve(entry.dir, entry.file, transfer);
    if (code != CURLE_OK || transfer.writeFailed) {
        if (transfer.writeFailed)
            Stop(local + QLatin1Char('\n') + replacement.Device().errorString());
        else
            StopAfter(code, entry.download);
        return false;
    }
    if (!replacement.Commit()) {
        Stop(local + QLatin1Char('\n') + replacement.Reason());
        return false;
    }
    *done = transfer.done;
    return true;
}
