/*
 * Runs the catalogue download and the version questions built on it against a small HTTP server on
 * this machine. Some tests drive CatalogueFetch directly through Start and Wait; others set the
 * catalogue address and ask CLiveUpdate, whose windows and messages go to a scripted user
 * interface. They check what arrives, how many requests are made, which failures show a message,
 * and that a slow, silent or endless server cannot hold the fetch. The address has to be set
 * before the question that triggers the fetch.
 */
#include "restivo/CatalogueFetch.h"
#include "restivo/LiveUpdate.h"

#include "LiveUpdateFixtures.h"
#include "TestEnvironment.h"

#include <chrono>
#include <thread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

const QString kCataloguePath = QStringLiteral("/liveupdate/update.xml");

QByteArray catalogue(const QByteArray &products)
{
    return "<?xml version=\"1.0\"?>\n<catalogue>\n" + products + "</catalogue>\n";
}

// The version cases of the host program against the catalogue, one product each.
const QByteArray kVersions = catalogue(R"(
  <p Id="1" Version="2.1.0"/>
  <p Id="2" Version="2.1.1"/>
  <p Id="3" Version="1.2.0.1"/>
  <p Id="4" Version="3.0" Build="17"/>
  <p Id="5" Version="5.10"/>
)");

// A port on 127.0.0.1 that nothing listens on: bound once by the system's choice, then let go.
int closedPort()
{
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    // The port was left at zero, which makes bind choose a free one. As listen is not called, a
    // connection to it is refused.
    bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address);
    // Only getsockname tells which port was chosen, in network byte order.
    getsockname(fd, reinterpret_cast<sockaddr *>(&address), &length);
    close(fd);
    return ntohs(address.sin_port);
}

class LiveUpdateFetch : public ::testing::Test
{
protected:
    // The server stores files by a path relative to its root, while an address needs the leading
    // slash; mid(1) drops it.
    void Serve(const QByteArray &xml) { server.Put(kCataloguePath.mid(1), xml); }
    void PointAt(const QString &path) { SetCatalogueAddress(server.Url(path)); }

    TemporaryRegistry registry;
    CatalogueServer server;
    ScriptedLiveUpdateUi ui;
};

} // namespace

TEST_F(LiveUpdateFetch, ALargeCatalogueArrivesWhole)
{
    // Three full reads of 1024 bytes and a shorter last one.
    QByteArray notes(3000, 'n');
    const QByteArray xml = catalogue("<p Id=\"89\" Version=\"5.4.21\"><notes>" + notes + "</notes></p>\n");
    // The text comes to 3095 bytes, 23 more than three blocks of 1024. The check guards that
    // remainder if the text is edited.
    ASSERT_GT(xml.size() % 1024, 0);
    Serve(xml);

    CatalogueFetch fetch(server.Url(kCataloguePath));
    fetch.Start();
    fetch.Wait();
    EXPECT_EQ(fetch.GetExitCode(), CatalogueFetch::Read);
    EXPECT_EQ(fetch.GetText(), xml);

    PointAt(kCataloguePath);
    // The question passes zeros, so the id and version given here count: 5.4.21 joined is 5421,
    // which is above 5420.
    CLiveUpdate update(89, 5420L, 0L);
    update.SetUserInterface(&ui);
    EXPECT_EQ(update.IsUpdateable(0, 0L, 0L), 1);
    EXPECT_TRUE(ui.messages.shown.empty());
}

TEST_F(LiveUpdateFetch, FailuresAnswerNoWithAtMostOneMessage)
{
    Serve(kVersions);
    server.Put("empty.xml", "");
    server.Put("page.html", "This is not the catalogue");
    server.Put("error.html", "<html><body><p>Not found</p></html>");
    const QString refused = QStringLiteral("http://127.0.0.1:%1/liveupdate/update.xml").arg(closedPort());

    const struct
    {
        QString url;
        size_t messages;
    } cases[] = {
        {server.Url("/missing.xml"), 1},  // 404
        {refused, 1},
        {server.Url("/empty.xml"), 0},
        {server.Url("/page.html"), 0},
        {server.Url("/error.html"), 0},   // not well-formed
        {server.Url("/redirect"), 0},     // the redirect's own empty answer
        {QStringLiteral("ftp://127.0.0.1/liveupdate/update.xml"), 0},
        {QStringLiteral("not a url"), 0},
    };
    for (const auto &c : cases) {
        SetCatalogueAddress(c.url);
        // Each case gets its own user interface, so its message count starts at zero.
        ScriptedLiveUpdateUi failing;
        CLiveUpdate update(1, 1L, 0L);
        update.SetUserInterface(&failing);
        EXPECT_EQ(update.IsUpdateable(1, 1L, 0L), 0) << c.url.toStdString();
        EXPECT_EQ(failing.messages.shown.size(), c.messages) << c.url.toStdString();
        for (const auto &shown : failing.messages.shown)
            EXPECT_EQ(shown.icon, MessageIcon::Error);
    }
    // The redirect was answered and not followed.
    const int before = server.Requests();
    SetCatalogueAddress(server.Url("/redirect"));
    CLiveUpdate update(1, 1L, 0L);
    update.SetUserInterface(&ui);
    EXPECT_EQ(update.IsUpdateable(1, 1L, 0L), 0);
    EXPECT_EQ(server.Requests(), before + 1);
}

TEST_F(LiveUpdateFetch, CancelAgainstASilentServerAndALaterFetch)
{
    Serve(kVersions);
    PointAt("/silent");
    // This handler serves the first window only; the second fetch below must run through without
    // being cancelled.
    ui.handlers.push_back([](QDialog &dialog) { return ScriptedLiveUpdateUi::CancelAfter(dialog, 200); });
    CLiveUpdate update(1, 1L, 0L);
    update.SetUserInterface(&ui);
    EXPECT_EQ(update.IsUpdateable(1, 1L, 0L), 0);
    EXPECT_TRUE(ui.messages.shown.empty());

    // The object was left unfetched, so the next question fetches again.
    PointAt(kCataloguePath);
    EXPECT_EQ(update.IsUpdateable(1, 1L, 0L), 1);
    // One window for the cancelled fetch and one for the repeated one.
    EXPECT_EQ(ui.modalRuns, 2);
}

TEST_F(LiveUpdateFetch, VersionQuestionsFetchTheCatalogueOnce)
{
    Serve(kVersions);
    PointAt(kCataloguePath);
    // One object answers both tables, which is what the single request checked at the end depends
    // on.
    CLiveUpdate update;
    update.SetUserInterface(&ui);

    // In this form the version is a number made by joining the parts, so 2.1.1 becomes 211 and is
    // newer than 210. The build counts when the versions are equal.
    const struct
    {
        int id;
        long version;
        long build;
        int newer;
    } numbers[] = {
        {1, 210, 0, 0},  // 2.1.0 joined is 210
        {2, 210, 0, 1},
        {4, 30, 16, 1},  // same version, higher build
        {4, 30, 17, 0},
        {5, 591, 0, 0},  // 5.10 joined is 510: below 5.9.1, the reason for the text form
        {99, 0, 0, 0},   // not in the catalogue
    };
    for (const auto &c : numbers)
        EXPECT_EQ(update.IsUpdateable(c.id, c.version, c.build), c.newer) << c.id;

    // As texts, versions are compared part by part and a missing part counts as zero: 2.1 equals
    // 2.1.0, while 1.2 is older than 1.2.0.1. 5.10 is newer than 5.9.1 because 10 is above 9.
    const struct
    {
        int id;
        const char *version;
        const char *build;
        int newer;
    } texts[] = {
        {3, "1.2", "", 1},      // the fourth number decides
        {1, "2.1", "", 0},
        {4, "3.0", "", 1},      // catalogue build 17 against none
        {4, "3.0", "17", 0},
        {5, "5.9.1", "", 1},    // number by number
        {2, "2.1.1", "", 0},
    };
    for (const auto &c : texts)
        EXPECT_EQ(update.IsUpdateable(c.id, QString::fromLatin1(c.version), QString::fromLatin1(c.build)), c.newer)
            << c.id << " " << c.version;

    // Asked before the counts are checked, so the null question is also shown to cause no further
    // fetch.
    EXPECT_EQ(update.IsProductNew(nullptr), 0);
    EXPECT_EQ(server.Requests(), 1);
    EXPECT_EQ(ui.modalRuns, 1);
}

TEST_F(LiveUpdateFetch, TheDownloadFolderComesFromTheSettings)
{
    const QString key = QStringLiteral("SOFTWARE\\Talvorin Electronics Inc.\\Talvorin LiveUpdate");
    // With no setting stored the path is empty, and asking for it must not create the key.
    EXPECT_EQ(CLiveUpdate().GetDownloadPath(), "");
    EXPECT_FALSE(RegistryKey::exists(RegistryHive::LocalMachine, key));

    // A stored path of 300 characters comes back cut to 259.
    RegistryKey::create(RegistryHive::LocalMachine, key).setValue("Download", QString(300, QLatin1Char('d')));
    EXPECT_EQ(CLiveUpdate(89, "5.4.20", nullptr).GetDownloadPath(), QString(259, QLatin1Char('d')));
}

// A server that sends for ever, or hardly at all, ends the fetch within its limits, and
// Cancel ends it while the body is read.
TEST_F(LiveUpdateFetch, AServerThatNeverStopsSendingEndsTheFetch)
{
    // Two sets of limits, each meant to trip a different check on the same trickling answer. The
    // first shortens the time a low rate is tolerated. The second sets the lowest rate to zero, so
    // no rate is too slow and the one-second total has to end the fetch.
    CatalogueLimits slow;
    slow.lowSpeedTime = std::chrono::seconds(1);
    CatalogueLimits brief;
    brief.lowSpeedBytes = 0;
    brief.total = std::chrono::seconds(1);
    // A cancelled fetch is expected to end as Read, not as Failed, unlike the three that run into
    // a limit.
    const struct
    {
        const char *path;
        CatalogueLimits limits;
        bool cancel;
        CatalogueFetch::ExitCode exit;
        const char *error;
    } cases[] = {
        {"/endless", CatalogueLimits{}, false, CatalogueFetch::Failed, "larger than 1024 KB"},
        {"/trickle", slow, false, CatalogueFetch::Failed, "too slow"},
        {"/trickle", brief, false, CatalogueFetch::Failed, "timed out"},
        {"/trickle", CatalogueLimits{}, true, CatalogueFetch::Read, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.error);
        CatalogueFetch fetch(server.Url(QString::fromLatin1(c.path)));
        fetch.SetLimits(c.limits);
        fetch.Start();
        if (c.cancel) {
            // Well into the body.
            std::this_thread::sleep_for(std::chrono::milliseconds(700));
            fetch.Cancel();
        }
        // The state is polled against a deadline before Wait is called, so a fetch that runs on is
        // reported as a failure and not simply waited for.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (fetch.GetExitCode() == CatalogueFetch::Running && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        ASSERT_NE(fetch.GetExitCode(), CatalogueFetch::Running) << "the fetch did not end";
        fetch.Wait();
        EXPECT_EQ(fetch.GetExitCode(), c.exit);
        EXPECT_TRUE(fetch.GetError().contains(QLatin1String(c.error), Qt::CaseInsensitive))
            << fetch.GetError().toStdString();
        // Holds for the failed fetches too: whatever text was kept stays within the body limit.
        EXPECT_LE(fetch.GetText().size(), c.limits.maxBodyBytes);
    }
}
