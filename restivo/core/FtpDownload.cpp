#include "restivo/core/FtpDownload.h"

#include "platform/Registry.h"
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
#include <cerrno>
#include <cstdio>
#include <cstring>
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

// One file on its way: the worker's cancel test before each block, the part file, the
// bytes so far and the last report.
struct FileTransfer
{
    QFile &part;
    std::function<bool()> cancelled;
    std::function<void(qint64)> report;
    qint64 done = 0;
    bool wasCancelled = false;
    bool writeFailed = false;
    std::chrono::steady_clock::time_point lastReport = std::chrono::steady_clock::now();

    bool stopNow()
    {
        if (!wasCancelled && cancelled())
            wasCancelled = true;
        return wasCancelled;
    }

    static size_t write(char *data, size_t size, size_t count, void *user)
    {
        auto *transfer = static_cast<FileTransfer *>(user);
        const auto bytes = static_cast<qint64>(size * count);
        if (transfer->stopNow())
            return 0;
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

    // Between blocks of a slow transfer too.
    static int progress(void *user, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
    {
        return static_cast<FileTransfer *>(user)->stopNow() ? 1 : 0;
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
// request; nothing but FTP, active transfers, binary mode, no redirects.
struct FtpDownload::Session
{
    explicit Session(const FtpAccount &account)
        : user(account.user.toUtf8()), password(account.password.toUtf8())
    {
        InitialiseCurlOnce();
        const QUrl url(account.server);
        if (url.scheme().compare(QLatin1String("ftp"), Qt::CaseInsensitive) != 0 || url.host().isEmpty())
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
        curl_easy_setopt(curl.get(), CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(curl.get(), CURLOPT_XFERINFOFUNCTION, &FileTransfer::progress);
        curl_easy_setopt(curl.get(), CURLOPT_XFERINFODATA, &transfer);
        const CURLcode code = perform(path, nullptr, false, &FileTransfer::write, &transfer);
        curl_easy_setopt(curl.get(), CURLOPT_NOPROGRESS, 1L);
        return code;
    }

    // libcurl's text for the failure. Its error buffer would keep the first complaint of a
    // transfer, which in active mode can be a harmless one about the data connection.
    static QString Error(CURLcode code) { return QString::fromLocal8Bit(curl_easy_strerror(code)); }

private:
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
        return curl_easy_perform(handle);
    }

    QByteArray user;
    QByteArray password;
    QByteArray base;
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
    Session session(m_account);
    if (!session.IsValid())
        return Stop(QStringLiteral("The update server \"%1\" is not an FTP address.").arg(m_account.server));
    if (const CURLcode code = session.Enter(QString()); code != CURLE_OK)
        return Stop(session.Error(code));

    // Changes into the entry's directory and lists its file; the session's own failures
    // stop the download.
    std::optional<QString> failure;
    const auto locate = [&](const CProductInfo &info) {
        Entry entry;
        entry.download = info.GetDownload();
        std::tie(entry.dir, entry.file) = SplitDownload(entry.download);
        // Without a file name the listing and the transfer would be the directory's.
        if (entry.file.isEmpty() || holdsControl(entry.download))
            return entry;
        CURLcode code = session.Enter(entry.dir);
        entry.entered = code == CURLE_OK;
        QByteArray listing;
        if (entry.entered)
            code = session.List(entry.dir, entry.file, &listing);
        if (code != CURLE_OK && !isMissing(code))
            failure = entry.download + QLatin1Char('\n') + session.Error(code);
        else if (code == CURLE_OK)
            entry.listed = ParseListedFile(listing);
        return entry;
    };

    const qint64 cluster = std::max(ClusterSize(m_strFolder), kMinCluster);
    qint64 allocation = 0;
    for (const CProductInfo &info : downloads) {
        const Entry entry = locate(info);
        if (failure)
            return Stop(*failure);
        const qint64 size = entry.listed ? entry.listed->size.value_or(0) : 0;
        m_nTotal = addSaturated(m_nTotal, size);
        allocation = addSaturated(allocation, RoundToClusters(size, cluster));
        if (Cancelled())
            return StopForCancel();
    }

    if (m_freeSpace(m_strFolder) < allocation / 1024 + kSpareKB)
        return Stop(QStringLiteral("There is not enough disk space available!"));

    QStringList missed;
    for (int i = 0; i < m_nCount; ++i) {
        const Entry entry = locate(downloads[size_t(i)]);
        if (failure)
            return Stop(*failure);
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
    const QString partPath = local + QStringLiteral(".part");
    // Whatever stands at the part's name goes (a link itself, never what it points to);
    // the part is then made new, so no link can lead the writing elsewhere.
    QFile::remove(partPath);
    QFile part(partPath);
    if (!part.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        Stop(partPath + QLatin1Char('\n') + part.errorString());
        return false;
    }

    FileTransfer transfer{part, [this] { return Cancelled(); },
                          [this, index](qint64 bytes) {
                              m_progress.Set(index, m_nCount, bytes, -1, false, QString(), -1);
                              m_reports.Progress();
                          }};
    const CURLcode code = session.Retrieve(entry.dir, entry.file, transfer);
    const QString writeError = part.errorString();
    part.close();
    if (transfer.wasCancelled) {
        part.remove();
        StopForCancel();
        return false;
    }
    if (code != CURLE_OK || transfer.writeFailed) {
        const QString why = transfer.writeFailed ? writeError : session.Error(code);
        part.remove();
        Stop((transfer.writeFailed ? partPath : entry.download) + QLatin1Char('\n') + why);
        return false;
    }
    // The complete file takes its name, replacing what stood there (a link itself).
    if (std::rename(QFile::encodeName(partPath).constData(), QFile::encodeName(local).constData()) != 0) {
        const QString why = QString::fromLocal8Bit(std::strerror(errno));
        part.remove();
        Stop(local + QLatin1Char('\n') + why);
        return false;
    }
    *done = transfer.done;
    return true;
}
