/*
 * Fetches the catalogue text over HTTP or HTTPS on a worker thread. Start launches run, which
 * checks the URL's scheme, sets up a libcurl handle and lets it call back into CatalogueTransfer:
 * write gathers the body in m_text, and both callbacks watch m_goOn, the flag Cancel clears. run
 * sets the exit code and then emits Finished, still on the worker thread. The destructor cancels
 * before it waits for the worker.
 */
#include "restivo/CatalogueFetch.h"

#include "restivo/core/CatalogueLimits.h"
#include "restivo/core/Curl.h"

#include <memory>

namespace {

constexpr long kReadSize = 1024;

} // namespace

// The worker's side of libcurl's callbacks.
struct CatalogueTransfer
{
    static size_t write(char *data, size_t size, size_t count, void *user)
    {
        auto *fetch = static_cast<CatalogueFetch *>(user);
        // Refusing the bytes ends the transfer; a cancelled fetch reads nothing more.
        if (!fetch->m_goOn.load())
            return 0;
        if (!TakeCatalogueBytes(fetch->m_text, data, static_cast<qsizetype>(size * count), fetch->m_limits)) {
            // To libcurl a count of 0 is just a write error, whatever the reason behind it; this
            // flag lets run tell a body over the limit from other failures.
            fetch->m_tooLarge = true;
            return 0;
        }
        return size * count;
    }

    static int progress(void *user, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
    {
        // Cancel stops the fetch at any time, also while the body is read.
        return static_cast<CatalogueFetch *>(user)->m_goOn.load() ? 0 : 1;
    }
};

CatalogueFetch::CatalogueFetch(const QString &url, QObject *parent)
    : QObject(parent), m_url(url.toLower().toUtf8())
{
    InitialiseCurlOnce();
}

CatalogueFetch::~CatalogueFetch()
{
    // With the flag cleared, the next callback aborts the transfer; Wait alone would block until
    // it ended by itself. The worker uses this object, so it must be gone before the members are.
    m_goOn = false;
    Wait();
}

void CatalogueFetch::Start()
{
    // Set before the thread exists, or the first callback would abort. Assigning over a thread
    // that is still joinable ends the program, so a second Start needs a Wait first.
    m_goOn = true;
    m_worker = std::thread([this] { run(); });
}

void CatalogueFetch::Cancel()
{
    m_goOn = false;
}

void CatalogueFetch::Wait()
{
    if (m_worker.joinable())
        m_worker.join();
}

void CatalogueFetch::run()
{
    // Declared before the curl handle and so destroyed after it: the handle is given this pointer
    // and needs the parsed URL during the transfer.
    std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), &curl_url_cleanup);
    char *scheme = nullptr;
    const bool isHttp = parsed && curl_url_set(parsed.get(), CURLUPART_URL, m_url.constData(), 0) == CURLUE_OK
                        && curl_url_get(parsed.get(), CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK
                        && (qstrcmp(scheme, "http") == 0 || qstrcmp(scheme, "https") == 0);
    curl_free(scheme);
    std::unique_ptr<CURL, CurlDeleter> curl(isHttp ? curl_easy_init() : nullptr);
    if (!curl) {
        m_exitCode = Failed;
        emit Finished();
        return;
    }

    // The answer must come from the server itself, never from a cache on the way.
    std::unique_ptr<curl_slist, CurlDeleter> headers(
        curl_slist_append(curl_slist_append(nullptr, "Cache-Control: no-cache"), "Pragma: no-cache"));
    char error[CURL_ERROR_SIZE] = {};
    CURL *handle = curl.get();
    curl_easy_setopt(handle, CURLOPT_CURLU, parsed.get());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(handle, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(handle, CURLOPT_BUFFERSIZE, kReadSize);
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, error);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &CatalogueTransfer::write);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, &CatalogueTransfer::progress);
    curl_easy_setopt(handle, CURLOPT_XFERINFODATA, this);
    ApplyCatalogueLimits(handle, m_limits);

    const CURLcode result = curl_easy_perform(handle);
    // Read once, so that the error text and the exit code agree even if Cancel comes in between.
    // An aborted transfer is an error to libcurl, yet a cancelled fetch ends as Read and sets no
    // error text.
    const bool cancelled = !m_goOn.load();
    if (result != CURLE_OK && !cancelled)
        m_error = m_tooLarge || result == CURLE_FILESIZE_EXCEEDED
                      ? CatalogueTooLargeText(m_limits)
                      : QString::fromLocal8Bit(error[0] ? error : curl_easy_strerror(result));
    m_exitCode = result == CURLE_OK || cancelled ? Read : Failed;
    emit Finished();
}
