/*
 * Downloads files from a local FTP server through the real download window and checks what lands
 * in the folder, what the window says and which messages appear. A test offers products, queues a
 * handler for each window to come, and starts the download; the handler runs the window and
 * presses its button once a condition holds. The cases cover whole transfers, overwriting,
 * cancelling, servers that hang or cut off, failed logins, misleading listings and lack of space.
 * After a failure or a cancel the folder is listed, to show that no partial file stays behind.
 */
#include "restivo/Download.h"
#include "restivo/LiveUpdate.h"
#include "restivo/dialogs/DlgDownload.h"

#include "FtpServerFixture.h"
#include "LiveUpdateFixtures.h"
#include "TestEnvironment.h"

#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

#include <chrono>
#include <functional>
#include <memory>

namespace {

// The label is found by its object name and must exist in the dialog, as findChild gives null
// otherwise.
QString text(QDialog &dialog, const char *label)
{
    return dialog.findChild<QLabel *>(QLatin1String(label))->text();
}

QPushButton *windowButton(QDialog &dialog)
{
    return dialog.findChild<QPushButton *>();
}

// Runs the window and presses its one button, once, as soon as `ready` holds; a window
// that is still open a minute later fails the test.
int pressWhen(QDialog &dialog, std::function<bool(QDialog &)> ready)
{
    QTimer poll;
    // The lambda refers to locals of this function, which is sound because exec does not return
    // before the window closes and the timer is destroyed on the way out.
    QObject::connect(&poll, &QTimer::timeout, &dialog, [&] {
        if (ready(dialog)) {
            // Stopped before the click, as the window may stay open for a while after it and would
            // otherwise be pressed again at the next tick.
            poll.stop();
            windowButton(dialog)->click();
        }
    });
    poll.start(20);
    // The dialog is the timer's context object, so the call is dropped if the dialog is gone
    // before the minute is up.
    QTimer::singleShot(60000, &dialog, [&dialog] {
        ADD_FAILURE() << "the download window is still open";
        dialog.done(-1);
    });
    return dialog.exec();
}

bool isDone(QDialog &dialog)
{
    return windowButton(dialog)->text() == "Done";
}

// ASSERT_TRUE leaves only this helper, so the calling test goes on after a failure.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The marker keeps a missing file apart from an empty one, which matters for the download of zero
// bytes.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

class FtpDownloadTest : public ::testing::Test
{
protected:
    // All members are initialised before this body runs, so folder can be used although it is
    // declared further down. mkdir creates one level only; the scratch directory above it already
    // exists.
    FtpDownloadTest() { QDir().mkdir(folder); }

    void SetUp() override { server.Configure(); }

    // A selected catalogue entry for a file of the server.
    void Offer(const QString &download)
    {
        // Ids are numbered from 1 in the order of the offers.
        CProductInfo info(int(products.size()) + 1, QStringLiteral("1.0"), QString());
        info.SetDownload(download);
        products.push_back(info);
    }
    void Serve(const QString &download, const QByteArray &bytes)
    {
        server.Put(download, bytes);
        Offer(download);
    }
    // Offers only a file of `size` bytes, on a server that hangs in `phase`.
    std::unique_ptr<FtpServer> ServeFromHangingServer(const char *phase, int size)
    {
        auto hanging = std::make_unique<FtpServer>(0, QString::fromLatin1(phase));
        hanging->Configure();
        hanging->Put("files/big.bin", TestBytes(size));
        // Tests call this once per phase, so the previous phase's entry must go before the new one
        // is offered.
        products.clear();
        Offer("files/big.bin");
        return hanging;
    }

    // Downloads the offered products, pressing the window's button when `ready` holds,
    // and keeps the window's closing lines.
    int Download(std::function<bool(QDialog &)> ready = isDone)
    {
        // ready is captured by value because the handler is stored and runs later, inside
        // StartDownload. The two labels are read after the window has closed but while the dialog
        // object still exists.
        ui.handlers.push_back([this, ready](QDialog &dialog) {
            const int result = pressWhen(dialog, ready);
            status = text(dialog, "status");
            folderLine = text(dialog, "folder");
            return result;
        });
        return StartDownload(&products, folder, &ui);
    }

    QStringList FolderEntries(const QString &path) const
    {
        // Hidden and system entries are included so that a leftover temporary file or a broken
        // link would show up. Sorting by name gives the lists a fixed order.
        return QDir(path).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    }

    TemporaryRegistry registry;
    FtpServer server;
    QTemporaryDir scratch;
    // Must stay below scratch, since members are initialised in the order of their declaration and
    // this one uses it.
    const QString folder = scratch.filePath("Downloads");
    ScriptedLiveUpdateUi ui;
    std::vector<CProductInfo> products;
    QString status;
    QString folderLine;
};

} // namespace

TEST_F(FtpDownloadTest, FilesArriveByteForByte)
{
    const int sizes[] = {0, 1, 4016, 100003};
    // The size also serves as the second argument of TestBytes, so each file gets its own content
    // and a mix-up between files shows.
    for (int size : sizes)
        Serve(QStringLiteral("products/f%1.bin").arg(size), TestBytes(size, size));
    // Another product's dependency in a folder of its own, from the server's root.
    server.Put("other/dep.bin", TestBytes(5000, 7));
    Offer("/other/dep.bin");

    EXPECT_EQ(Download(), 1);
    for (int size : sizes) {
        const QString name = QStringLiteral("f%1.bin").arg(size);
        EXPECT_EQ(contents(QDir(folder).filePath(name)), TestBytes(size, size)) << name.toStdString();
    }
    EXPECT_EQ(contents(QDir(folder).filePath("dep.bin")), TestBytes(5000, 7));
    EXPECT_EQ(FolderEntries(folder), QStringList({"dep.bin", "f0.bin", "f1.bin", "f100003.bin", "f4016.bin"}));
    EXPECT_EQ(status, "Successfully downloaded to:");
    EXPECT_EQ(folderLine, folder);
    EXPECT_TRUE(ui.messages.shown.empty()) << ui.messages.texts().join('\n').toStdString();
}

TEST_F(FtpDownloadTest, TheOverwriteQuestion)
{
    Serve("files/kept.bin", TestBytes(100000));
    Serve("files/link.bin", TestBytes(10));
    writeFile(folder + "/kept.bin", "old");
    const QString target = scratch.filePath("target.txt");
    writeFile(target, "target");
    ASSERT_TRUE(QFile::link(target, folder + "/link.bin"));

    // No keeps the old file and fills its bar; Yes replaces the link, not what it points to.
    ui.messages.answers = {IDNO, IDYES};
    std::vector<std::pair<int, int>> firstFileBar;
    // A handler of its own, because the progress bar must be connected before the window starts to
    // run.
    ui.handlers.push_back([&](QDialog &dialog) {
        auto *bar = dialog.findChild<QProgressBar *>("file");
        QObject::connect(bar, &QProgressBar::valueChanged, &dialog, [&, bar](int value) {
            // Only values reported while the first file is current are kept, so the second file's
            // progress does not mix in.
            if (text(dialog, "status") == "Downloading 1 of 2 file(s)...")
                firstFileBar.emplace_back(value, bar->maximum());
        });
        return pressWhen(dialog, isDone);
    });
    EXPECT_EQ(StartDownload(&products, folder, &ui), 1);

    EXPECT_EQ(ui.messages.texts(), QStringList({"Do you want to overwrite the file " + folder + "/kept.bin?",
                                                "Do you want to overwrite the file " + folder + "/link.bin?"}));
    EXPECT_EQ(contents(folder + "/kept.bin"), "old");
    ASSERT_FALSE(firstFileBar.empty());
    // The file was skipped, yet its bar must end full, at 100000 of 100000.
    EXPECT_EQ(firstFileBar.back(), std::make_pair(100000, 100000));
    EXPECT_FALSE(QFileInfo(folder + "/link.bin").isSymLink());
    EXPECT_EQ(contents(folder + "/link.bin"), TestBytes(10));
    EXPECT_EQ(contents(target), "target");
}

TEST_F(FtpDownloadTest, CancelLeavesOnlyWholeFiles)
{
    // The slowed server keeps the 400000 bytes of the second file under way long enough for the
    // button to be pressed during its transfer.
    FtpServer slow(20000);
    slow.Configure();
    slow.Put("files/first.bin", TestBytes(3000, 1));
    slow.Put("files/second.bin", TestBytes(400000, 2));
    Offer("files/first.bin");
    Offer("files/second.bin");

    // StartDownload answers 1 after a cancel as well. The first file was complete and stays;
    // nothing of the second may remain.
    EXPECT_EQ(Download([](QDialog &dialog) { return text(dialog, "status") == "Downloading 2 of 2 file(s)..."; }), 1);
    EXPECT_EQ(FolderEntries(folder), QStringList{"first.bin"});
    EXPECT_EQ(contents(folder + "/first.bin"), TestBytes(3000, 1));
    EXPECT_TRUE(ui.messages.shown.empty());
}

// The phases a server can hang in, as ftp_server.py's --stall names them.
const char *const kStallPhases[] = {"greeting", "PASS", "CWD", "LIST", "transfer"};

TEST_F(FtpDownloadTest, CancelAnswersAtOnceWhereverTheServerHangs)
{
    for (const char *phase : kStallPhases) {
        SCOPED_TRACE(phase);
        const auto hanging = ServeFromHangingServer(phase, 100000);

        std::chrono::steady_clock::time_point pressed;
        ui.handlers.push_back([&](QDialog &dialog) {
            return pressWhen(dialog, [&](QDialog &) {
                // Set again at each poll, so the last value is from the very poll that found the
                // server stalled and led to the click.
                pressed = std::chrono::steady_clock::now();
                return hanging->Stalled();
            });
        });
        EXPECT_EQ(StartDownload(&products, folder, &ui), 1);
        // The caller must have control back within a second: a woken request takes a few
        // milliseconds, one that only noticed the cancel by itself would take up to that second.
        const auto took = std::chrono::steady_clock::now() - pressed;
        EXPECT_LT(took, std::chrono::milliseconds(250))
            << std::chrono::duration_cast<std::chrono::milliseconds>(took).count() << " ms";
        EXPECT_TRUE(ui.messages.shown.empty()) << ui.messages.texts().join('\n').toStdString();
        EXPECT_TRUE(FolderEntries(folder).isEmpty());
    }
}

TEST_F(FtpDownloadTest, AServerThatStopsAnsweringTimesOut)
{
    const FtpLimits brief{std::chrono::seconds(1), std::chrono::seconds(1), 100, std::chrono::seconds(1)};
    for (const char *phase : {"greeting", "CWD", "transfer"}) {
        SCOPED_TRACE(phase);
        const auto hanging = ServeFromHangingServer(phase, 10000);
        // The messages pile up across the loop, and the condition below would hold at once with
        // the previous phase's message still there.
        ui.messages.shown.clear();

        // The window is built here and not by StartDownload, as the short limits must reach its
        // download object before the window runs.
        CDlgDownload dialog(&products, folder, ui.messages);
        dialog.Download().SetLimits(brief);
        pressWhen(dialog, [this](QDialog &) { return !ui.messages.shown.empty(); });
        ASSERT_EQ(ui.messages.shown.size(), 1u);
        EXPECT_TRUE(ui.messages.shown[0].text.contains("Timeout")) << ui.messages.shown[0].text.toStdString();
        EXPECT_TRUE(FolderEntries(folder).isEmpty());
    }
}

TEST_F(FtpDownloadTest, FailuresAreReportedAndLeaveNoFile)
{
    const auto firstMessage = [this](QDialog &) { return !ui.messages.shown.empty(); };

    // A transfer cut short.
    Serve("files/whole.bin", TestBytes(2000));
    Serve("files/cut.bin", TestBytes(100000));
    server.CutShort("files/cut.bin");
    // The result is 1 for a failed download too, so success has to be judged by the message and
    // the folder.
    EXPECT_EQ(Download(firstMessage), 1);
    ASSERT_EQ(ui.messages.shown.size(), 1u);
    EXPECT_TRUE(ui.messages.shown[0].text.contains("partial", Qt::CaseInsensitive))
        << ui.messages.shown[0].text.toStdString();
    EXPECT_EQ(ui.messages.shown[0].icon, MessageIcon::Error);
    EXPECT_EQ(FolderEntries(folder), QStringList{"whole.bin"});

    // A wrong password: nothing is fetched, and the password shows nowhere.
    QFile::remove(folder + "/whole.bin");
    server.Configure(server.user, "wrong-" + server.password);
    ui.messages.shown.clear();
    EXPECT_EQ(Download(firstMessage), 1);
    ASSERT_EQ(ui.messages.shown.size(), 1u);
    EXPECT_TRUE(ui.messages.shown[0].text.contains("530") || ui.messages.shown[0].text.contains("denied", Qt::CaseInsensitive))
        << ui.messages.shown[0].text.toStdString();
    // The wrong password contains the right one, so this check would catch either of them in the
    // message.
    EXPECT_FALSE(ui.messages.shown[0].text.contains(server.password));
    EXPECT_TRUE(FolderEntries(folder).isEmpty());
}

TEST_F(FtpDownloadTest, AFolderOrFileTheServerCannotGiveIsNamedAtTheEnd)
{
    // One good file is offered ahead of four that cannot be fetched. They must not stop the run or
    // bring up a message of their own, but are listed in the closing line in the order offered.
    Serve("files/here.bin", TestBytes(10));
    Offer("missing/there.bin");
    Offer("files/gone.bin");
    // A line break would end the FTP command and start another; no file, no listing.
    Offer("files/here.bin\r\nDELE here.bin");
    Offer("files/");
    EXPECT_EQ(Download(), 1);
    EXPECT_EQ(status, "Not downloaded: missing/there.bin, files/gone.bin, files/here.bin\r\nDELE here.bin, files/. "
                      "The others are in:");
    EXPECT_EQ(folderLine, folder);
    // The file is still there, and nothing was stored under the name with the line break.
    EXPECT_EQ(FolderEntries(folder), QStringList{"here.bin"});
}

TEST_F(FtpDownloadTest, HostileListingsLandNothingOutsideTheFolder)
{
    const QString outside = scratch.filePath("outside");
    const struct
    {
        QString name;     // as the listing gives it
        bool downloaded;  // under the file's own name
    } cases[] = {
        {"../x", false}, {outside, false}, {"a/b", false}, {"", false}, {"..", false},
        {"size-negative", true}, {"size-letters", true}, {"size-beyond", true},
    };
    // Goes with the cases by index. The first five have a usable size and a bad name; the last
    // three have a good name and a size that is no byte count.
    const QByteArray sizes[] = {"5", "5", "5", "5", "5", "-5", "12k", "99999999999999999999999"};
    QStringList refused;
    QStringList arrived;
    for (size_t i = 0; i < std::size(cases); ++i) {
        const QString file = QStringLiteral("hostile/file%1.bin").arg(i);
        Serve(file, TestBytes(700, int(i)));
        // A row meant to arrive is listed under its file's real name, so that its size is the only
        // odd thing about it.
        const QString name = cases[i].downloaded ? QStringLiteral("file%1.bin").arg(i) : cases[i].name;
        server.ListAs(file, "-rw-r--r-- 1 owner group " + sizes[i] + " Dec 16 18:27 " + name.toUtf8() + "\n");
        (cases[i].downloaded ? arrived : refused) << (cases[i].downloaded ? name : file);
    }

    EXPECT_EQ(Download(), 1);
    EXPECT_EQ(status, "Not downloaded: " + refused.join(", ") + ". The others are in:");
    EXPECT_EQ(FolderEntries(folder), arrived);
    // Index 5 is the first row that is downloaded; the start must move if rows are added before
    // it.
    for (size_t i = 5; i < std::size(cases); ++i)
        EXPECT_EQ(contents(QDir(folder).filePath(QStringLiteral("file%1.bin").arg(i))), TestBytes(700, int(i)));
    // The parent of the download folder is where ../x and the absolute path would have landed, so
    // it must hold nothing else.
    EXPECT_EQ(FolderEntries(scratch.path()), QStringList{"Downloads"});
    EXPECT_TRUE(ui.messages.shown.empty());
}

TEST_F(FtpDownloadTest, TooLittleFreeSpaceDownloadsNothing)
{
    Serve("files/big.bin", TestBytes(600 * 1024));
    CDlgDownload dialog(&products, folder, ui.messages);
    QString queried;
    // Replaces the query for free space, so the result does not depend on the disk of the machine,
    // and records which path was asked about.
    dialog.Download().SetFreeSpaceQuery([&queried](const QString &path) {
        queried = path;
        return qint64(1000);
    });
    pressWhen(dialog, [this](QDialog &) { return !ui.messages.shown.empty(); });
    EXPECT_EQ(queried, folder);
    EXPECT_EQ(ui.messages.texts(), QStringList{"There is not enough disk space available!"});
    EXPECT_TRUE(FolderEntries(folder).isEmpty());
}

TEST_F(FtpDownloadTest, AMissingFolderIsNamedRatherThanCountedAsFull)
{
    Serve("files/small.bin", TestBytes(10));
    const QString missing = scratch.filePath("Gone");
    // Download() always uses the fixture's folder, so the handler is queued by hand for a start
    // with another one.
    ui.handlers.push_back([this](QDialog &dialog) {
        return pressWhen(dialog, [this](QDialog &) { return !ui.messages.shown.empty(); });
    });
    EXPECT_EQ(StartDownload(&products, missing, &ui), 1);
    // FreeSpaceKB gives 0 for a path that does not exist, so without a check of its own a missing
    // folder would look like a full disk.
    EXPECT_EQ(ui.messages.texts(), QStringList{"The download folder " + missing + " does not exist."});
    EXPECT_FALSE(QFileInfo::exists(missing));
}

TEST_F(FtpDownloadTest, DoUpdateWithoutTheDownloaderFetchesItself)
{
    CatalogueServer catalogue;
    catalogue.Put("liveupdate/update.xml", R"(<catalogue>
  <p Id="89" Version="5.4.21"><name>Dovizero</name><download>products/dz/setup.bin</download></p>
</catalogue>)");
    SetCatalogueAddress(catalogue.Url("/liveupdate/update.xml"));
    server.Put("products/dz/setup.bin", TestBytes(9000));

    CLiveUpdate update(89, 5420L, 0L);
    update.SetUserInterface(&ui);
    // The handlers are used up in order, one per window: the catalogue fetch, the offer of the
    // update, then the download itself.
    ui.handlers.push_back([](QDialog &dialog) { return dialog.exec(); });
    ui.handlers.push_back([this](QDialog &dialog) {
        // The offer window is not run at all: the folder is typed in, the button clicked, and the
        // result that the click left in the dialog returned.
        dialog.findChild<QLineEdit *>("folder")->setText(folder);
        for (QPushButton *button : dialog.findChildren<QPushButton *>()) {
            if (button->text() == "&Get Update")
                button->click();
        }
        return dialog.result();
    });
    ui.handlers.push_back([](QDialog &dialog) { return pressWhen(dialog, isDone); });
    EXPECT_EQ(update.DoUpdate(nullptr, QString(), false), 1);
    EXPECT_EQ(contents(folder + "/setup.bin"), TestBytes(9000));
    EXPECT_TRUE(ui.messages.shown.empty());
}
