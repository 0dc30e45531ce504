/*
 * Checks how a product selection becomes a list of records, how the list is packed into one block
 * of bytes, and how that block reaches the downloader process. The list tests build small
 * catalogues from XML and compare the order of Id and version. The hand-off tests run a fake
 * downloader, steered through environment variables, which copies what it receives into a file.
 * The exchange uses a shared mapping and a semaphore with fixed names, so each hand-off test ends
 * by checking that neither name is left behind.
 */
#include "restivo/Archive.h"
#include "restivo/DownloadList.h"
#include "restivo/core/CatalogueReader.h"
#include "restivo/core/DownloaderHandOff.h"

#include "LiveUpdateFixtures.h"
#include "RestivoTestPaths.h"
#include "TestEnvironment.h"

#include <QElapsedTimer>
#include <QFile>

#include <fcntl.h>
#include <semaphore.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The parsed document ends with this function, so the records must not refer back into it. They
// start out selected, which the list tests rely on.
std::vector<CProductInfo> catalogue(const char *xml)
{
    pugi::xml_document document;
    EXPECT_TRUE(document.load_string(xml));
    return CatalogueReader(document.document_element()).GetProductInfo();
}

std::vector<std::pair<int, QString>> listed(const std::vector<CProductInfo> &downloads)
{
    std::vector<std::pair<int, QString>> pairs;
    for (const CProductInfo &info : downloads)
        pairs.emplace_back(info.GetId(), info.GetVersion());
    return pairs;
}

using Pairs = std::vector<std::pair<int, QString>>;

// Probes without O_CREAT, so asking cannot bring the object into being.
bool nameExists(bool semaphore)
{
    if (semaphore) {
        sem_t *existing = sem_open(DownloaderHandOff::kEventName, 0);
        if (existing != SEM_FAILED)
            sem_close(existing);
        return existing != SEM_FAILED;
    }
    const int fd = shm_open(DownloaderHandOff::kMappingName, O_RDONLY, 0);
    if (fd >= 0)
        close(fd);
    return fd >= 0;
}

} // namespace

TEST(DownloadList, DepthFirstOverTheSelection)
{
    const char *xml = R"(<c>
  <p Id="1" Version="1.0"><dependency><d Id="2" Version="1.0"/><d Id="4" Version="1.0"/></dependency></p>
  <p Id="2" Version="1.0"><dependency><d Id="3" Version="1.0"/></dependency></p>
  <p Id="3" Version="1.0"/>
  <p Id="4" Version="1.0"/>
  <p Id="5" Version="1.0"><dependency><d Id="2" Version="1.0"/></dependency></p>
</c>)";
    // The walk takes 1, its dependency 2, then 3 below 2, then 4. The later entries 2, 3 and 4 add
    // nothing, and 5 adds only itself.
    std::vector<CProductInfo> products = catalogue(xml);
    // Each product followed by its dependencies, theirs after them; the shared one once.
    EXPECT_EQ(listed(BuildDownloadList(products)),
              (Pairs{{1, "1.0"}, {2, "1.0"}, {3, "1.0"}, {4, "1.0"}, {5, "1.0"}}));

    // An unselected record is left out with everything below it, wherever it stands.
    products[0].GetDependency(0)->SetUpdate(false);
    // With both ways through 2 closed, 3 joins by its own entry and so lands behind 4. Nothing
    // below 5 is reached once 5 is out, so its dependency needs no clearing.
    products[1].SetUpdate(false);
    products[4].SetUpdate(false);
    EXPECT_EQ(listed(BuildDownloadList(products)), (Pairs{{1, "1.0"}, {4, "1.0"}, {3, "1.0"}}));
}

TEST(DownloadList, RecordsAreTakenOncePerIdAndVersion)
{
    // Product 2 names itself as a dependency. It is listed before its dependencies are walked, so
    // the cycle ends there.
    const auto products = catalogue(R"(<c>
  <p Id="1" Version="1.0"/>
  <p Id="2" Version="2.0"><dependency><d Id="1" Version="2.0"/><d Id="2" Version="2.0"/></dependency></p>
  <p Id="1" Version="2.0"/>
</c>)");
    // (1, 2.0) is new even though 1 and 2.0 were each seen before.
    EXPECT_EQ(listed(BuildDownloadList(products)), (Pairs{{1, "1.0"}, {2, "2.0"}, {1, "2.0"}}));
}

TEST(DownloadList, TheBlockByteForByte)
{
    const QByteArray block = BuildHandOffBlock("/dl/", {CProductInfo()});
    EXPECT_EQ(block.size(), 50);
    // The sizes are given because the literals hold zero bytes, at which a plain conversion would
    // stop. The first 13 bytes are the block's length 50 (0x32), the folder as a length byte and
    // four characters, and the record count 1: 4 + 5 + 4. The record fills the other 37.
    EXPECT_EQ(block, QByteArray("\x32\0\0\0" "\x04/dl/" "\x01\0\0\0", 13) + QByteArray(4 + 9 + 4, '\0')
                         + QByteArray("\0\0\0\0\0\0\0\0\0\0\0\0\x01\0\0\0\0\0\0\0", 20));

    // Nothing selected: the folder and a count of 0.
    EXPECT_EQ(BuildHandOffBlock("", {}), QByteArray("\x09\0\0\0\0\0\0\0\0", 9));

    // The records carry no dependency count; the catalogue keeps its own.
    const auto products = catalogue(R"(<c><p Id="1" Version="1"><dependency><d Id="2" Version="1"/></dependency></p>
  <p Id="2" Version="1"><name>Runtime</name></p></c>)");
    // Record 2 is reached through the dependency, where the XML states only Id and version, and
    // still has the name of its full entry.
    const QByteArray two = BuildHandOffBlock("/dl", BuildDownloadList(products));
    EXPECT_EQ(products[0].GetDependencyCount(), 1);
    CArchive ar(two);
    std::int32_t length = 0, count = 0;
    QString folder;
    ar >> length >> folder >> count;
    // The length counts its own four bytes too, which is why the empty block above says 9: 4 + 1 +
    // 4.
    EXPECT_EQ(length, two.size());
    ASSERT_EQ(count, 2);
    for (const char *name : {"", "Runtime"}) {
        CProductInfo info;
        ar >> info;
        EXPECT_EQ(info.GetName(), name);
        EXPECT_EQ(info.GetDependencyCount(), 0);
    }
    EXPECT_EQ(ar.BytesLeft(), 0);
}

class HandOff : public ::testing::Test
{
protected:
    // Both object names are system-wide. As the first member, the lock is constructed before the
    // others and destroyed after them.
    HandOffLock lock;
    void SetUp() override
    {
        qputenv("FAKE_PELVARD_OUT", out.toUtf8());
        qunsetenv("FAKE_PELVARD_SILENT");
    }
    void TearDown() override
    {
        qunsetenv("FAKE_PELVARD_OUT");
        qunsetenv("FAKE_PELVARD_SILENT");
        EXPECT_FALSE(nameExists(false));
        EXPECT_FALSE(nameExists(true));
    }

    QByteArray copied() const
    {
        QFile file(out);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Must stand before `out`, whose initialiser asks it for a path.
    QTemporaryDir folder;
    const QString out = folder.filePath("block.bin");
    const QByteArray block = BuildHandOffBlock("/home/dealer/Downloads", {CProductInfo(89, "5.4.21", "17")});
};


TEST_F(HandOff, TheDownloaderGetsTheBlockAndItsOwnDescriptorsOnly)
{
    // A descriptor of the program that any child would inherit unless it is closed.
    const int open = ::open("/dev/null", O_RDONLY);
    ASSERT_GE(open, 3);
    DownloaderHandOff handOff;
    EXPECT_EQ(handOff.Run(block, RESTIVO_FAKE_DOWNLOADER, std::chrono::seconds(10)), DownloaderHandOff::Received);
    close(open);
    EXPECT_EQ(copied(), block);
    // The fake downloader writes the unexpected descriptors here. The file must exist and be
    // empty; a missing one proves nothing.
    QFile fds(out + ".fds");
    ASSERT_TRUE(fds.open(QIODevice::ReadOnly));
    EXPECT_EQ(fds.readAll(), "");
}

TEST_F(HandOff, ADownloaderThatCannotStartOrStaysSilent)
{
    QElapsedTimer clock;
    clock.start();
    // One object serves all three runs. A name left over from one of them would make the next
    // answer NotCreated.
    DownloaderHandOff handOff;
    EXPECT_EQ(handOff.Run(block, folder.filePath("pelvard"), std::chrono::seconds(10)), DownloaderHandOff::NotStarted);
    EXPECT_TRUE(handOff.GetError().contains("No such file")) << handOff.GetError().toStdString();
    // Never looked up on a search path.
    EXPECT_EQ(handOff.Run(block, "fake_pelvard", std::chrono::seconds(10)), DownloaderHandOff::NotStarted);
    EXPECT_LT(clock.elapsed(), 5000);

    // The fake still takes the block, as the copy shows, but does not signal, so Run waits out its
    // 300 ms.
    qputenv("FAKE_PELVARD_SILENT", "1");
    clock.restart();
    EXPECT_EQ(handOff.Run(block, RESTIVO_FAKE_DOWNLOADER, std::chrono::milliseconds(300)), DownloaderHandOff::NoAnswer);
    EXPECT_GE(clock.elapsed(), 300);
    EXPECT_EQ(copied(), block);
}

TEST_F(HandOff, ObjectsOfEitherNameThatExistAreLeftAlone)
{
    for (const bool semaphore : {false, true}) {
        int fd = -1;
        sem_t *existing = SEM_FAILED;
        if (semaphore)
            existing = sem_open(DownloaderHandOff::kEventName, O_CREAT | O_EXCL, 0600, 0);
        else
            fd = shm_open(DownloaderHandOff::kMappingName, O_RDWR | O_CREAT | O_EXCL, 0600);
        ASSERT_TRUE(semaphore ? existing != SEM_FAILED : fd >= 0);

        DownloaderHandOff handOff;
        EXPECT_EQ(handOff.Run(block, RESTIVO_FAKE_DOWNLOADER, std::chrono::seconds(10)), DownloaderHandOff::NotCreated);
        EXPECT_EQ(copied(), QByteArray()) << "the downloader was started";
        // The user learns which object stands in the way, and why.
        const QString name = QString::fromLatin1(semaphore ? DownloaderHandOff::kEventName : DownloaderHandOff::kMappingName);
        EXPECT_TRUE(handOff.GetError().contains(name)) << handOff.GetError().toStdString();
        EXPECT_TRUE(handOff.GetError().contains(QStringLiteral("exists already")));
        // Still there, and still empty: nothing was written into it.
        EXPECT_TRUE(nameExists(semaphore));
        // Run does not remove an object it did not create, so the test has to, or TearDown would
        // find the name.
        if (semaphore) {
            int value = -1;
            sem_getvalue(existing, &value);
            EXPECT_EQ(value, 0);
            sem_close(existing);
            sem_unlink(DownloaderHandOff::kEventName);
        } else {
            struct stat status{};
            fstat(fd, &status);
            EXPECT_EQ(status.st_size, 0);
            close(fd);
            shm_unlink(DownloaderHandOff::kMappingName);
        }
    }
}
