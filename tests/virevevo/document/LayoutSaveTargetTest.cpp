#include "LayoutSaveFixture.h"
#include "OtherUser.h"

#include "platform/files/FileProbes.h"

#include <functional>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

bool makeSocket(const QString &path)
{
    const int listening = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    if (listening < 0 || std::size_t(name.size()) >= sizeof address.sun_path)
        return false;
    std::copy(name.begin(), name.end(), address.sun_path);
    const bool bound = ::bind(listening, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
    ::close(listening);
    return bound;
}

// Sets or clears a folder's immutable flag, which holds the administrator too; false where
// the file system has none.
bool setImmutable(const QString &folder, bool immutable)
{
    const int descriptor = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    int flags = 0;
    const bool set = descriptor >= 0 && ::ioctl(descriptor, FS_IOC_GETFLAGS, &flags) == 0
                     && (flags = immutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL, true)
                     && ::ioctl(descriptor, FS_IOC_SETFLAGS, &flags) == 0;
    if (descriptor >= 0)
        ::close(descriptor);
    return set;
}

} // namespace

// What the path of a save names: a link, a special file, a file of several names, a name
// near the longest the file system takes.
class LayoutSaveTargetTest : public LayoutSaveTest
{
protected:
    LayoutSaveTargetTest()
    {
        EXPECT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("real")));
        real = folder.filePath(QStringLiteral("real/Hall.egr"));
    }

    QString real;
};

// The file a link names takes the new layout; the link stays a link, and nothing of the
// save is left in either folder, also where the folder is reached through a link.
TEST_F(LayoutSaveTargetTest, ALayoutSavedThroughASymbolicLinkGoesWhereTheLinkLeads)
{
    const struct { const char *link; QString leadsTo; const char *savedAs; } cases[] = {
        {.link = "Hall.egr", .leadsTo = QStringLiteral("real/Hall.egr"), .savedAs = "Hall.egr"},
        {.link = "Hall.egr", .leadsTo = folder.filePath(QStringLiteral("real/Hall.egr")), .savedAs = "Hall.egr"},
        {.link = "linked", .leadsTo = QStringLiteral("real"), .savedAs = "linked/Hall.egr"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.leadsTo.toStdString());
        doc->m_pPanel->Area(1)->TextLine1 = QStringLiteral("Old");
        ASSERT_TRUE(doc->SaveLayout(real));
        const QString link = folder.filePath(QString::fromLatin1(c.link));
        ASSERT_TRUE(QFile::link(c.leadsTo, link));
        const QString path = folder.filePath(QString::fromLatin1(c.savedAs));
        doc->m_pPanel->Area(1)->TextLine1 = QStringLiteral("New");

        ASSERT_TRUE(doc->SaveLayout(path)) << shownTexts().join('\n').toStdString();

        EXPECT_TRUE(S_ISLNK(nameStatus(link).st_mode));
        EXPECT_EQ(firstLine(real), QStringList{"New"});
        EXPECT_EQ(doc->m_PanelInfo.FilePath, path);
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                  (QStringList{QString::fromLatin1(c.link), QStringLiteral("real")}));
        EXPECT_EQ(QDir(folder.filePath(QStringLiteral("real"))).entryList(QDir::Files | QDir::Hidden),
                  QStringList{"Hall.egr"});
        QFile::remove(link);
    }
}

// A path that is not one regular file of one name is refused before anything is asked or
// written, and stays what it was; a host gets FALSE with no message.
TEST_F(LayoutSaveTargetTest, APathThatIsNotOneFileOfOneNameIsRefusedAndLeftAsItIs)
{
    const QString notAFile = QStringLiteral("Error: The panel was not saved because %1 is not a file.  "
                                            "Please save it under another name.");
    const struct {
        const char *what;
        std::function<bool(const QString &)> make;
        QString refused;
    } cases[] = {
        {.what = "FIFO", .make = [](const QString &path) { return ::mkfifo(QFile::encodeName(path).constData(), 0644) == 0; },
         .refused = notAFile},
        {.what = "folder", .make = [](const QString &path) { return QDir().mkdir(path); }, .refused = notAFile},
        {.what = "socket", .make = makeSocket, .refused = notAFile},
        {.what = "link to a device",
         .make = [](const QString &path) { return QFile::link(QStringLiteral("/dev/null"), path); },
         .refused = notAFile},
        {.what = "link to nothing",
         .make = [](const QString &path) { return QFile::link(QStringLiteral("real/Gone.egr"), path); },
         .refused = QStringLiteral("Error: The panel was not saved because %1 is a link to a file that does not "
                                   "exist.  Please save it under another name.")},
        {.what = "hard link",
         .make = [this](const QString &path) {
             return doc->SaveLayoutCopy(real) && ::link(QFile::encodeName(real).constData(),
                                                        QFile::encodeName(path).constData()) == 0;
         },
         .refused = QStringLiteral("Error: The panel was not saved because the file %1 has other names (hard "
                                   "links), which would keep the old panel.  Please save it under another name.")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        for (const bool embedded : {false, true}) {
            SCOPED_TRACE(embedded ? "host" : "window");
            QTemporaryDir fresh;
            folder.swap(fresh);
            ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("real")));
            real = folder.filePath(QStringLiteral("real/Hall.egr"));
            target = folder.filePath(QStringLiteral("Hall.egr"));
            ASSERT_TRUE(c.make(target));
            const struct stat before = nameStatus(target);
            const QByteArray realBefore = fileBytes(real);
            host.embedded = embedded;
            messages.shown.clear();
            const int warningsBefore = shell.orderWarnings;

            EXPECT_FALSE(doc->SaveLayout(target));

            const struct stat after = nameStatus(target);
            EXPECT_EQ(after.st_mode, before.st_mode);
            EXPECT_EQ(after.st_ino, before.st_ino);
            EXPECT_EQ(fileBytes(real), realBefore);
            EXPECT_EQ(shownTexts().join('\n').toStdString(), embedded ? "" : c.refused.arg(target).toStdString());
            EXPECT_EQ(shell.orderWarnings, warningsBefore);
            EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                      (QStringList{"Hall.egr", "real"}));
        }
    }
}

// A copy's name is fifteen bytes longer than the layout's: it is shortened, by whole
// characters, where the layout's name is near the longest the file system takes.
TEST_F(LayoutSaveTargetTest, ANameUpToTheLongestTheFileSystemTakesIsSaved)
{
    const QString names[] = {QString(237, QLatin1Char('L')) + QStringLiteral(".egr"),
                             QString(251, QLatin1Char('L')) + QStringLiteral(".egr"),
                             QString(125, QChar(0x00E9)) + QStringLiteral(".egr"),
                             QString::fromUcs4(U"\U0001F600").repeated(62) + QStringLiteral(".egr")};
    for (const QString &name : names) {
        SCOPED_TRACE(testing::Message() << QFile::encodeName(name).size() << " bytes");
        ASSERT_LE(QFile::encodeName(name).size(), 255);
        target = folder.filePath(name);
        for (const char *line : {"First", "Second"}) {
            doc->m_pPanel->Area(1)->TextLine1 = QString::fromLatin1(line);
            ASSERT_TRUE(doc->SaveLayout(target)) << shownTexts().join('\n').toStdString();
            EXPECT_EQ(firstLine(target), QStringList{QString::fromLatin1(line)});
        }
        EXPECT_EQ(folderEntries(), QStringList{name});
        QFile::remove(target);
    }
}

// A name near the file system's longest, with a journal of no change beside it: the save
// still goes through, and leaves the layout alone in its folder.
TEST_F(LayoutSaveTargetTest, ALongNameWithAJournalLeftBesideItIsSaved)
{
    const QString name = QString(236, QLatin1Char('L')) + QStringLiteral(".egr");
    target = folder.filePath(name);
    doc->m_pPanel->Area(1)->TextLine1 = QStringLiteral("First");
    ASSERT_TRUE(doc->SaveLayout(target)) << shownTexts().join('\n').toStdString();
    QFile journal(target + QStringLiteral("-journal"));
    ASSERT_TRUE(journal.open(QIODevice::WriteOnly));
    journal.write("left by another program");
    journal.close();
    doc->m_pPanel->Area(1)->TextLine1 = QStringLiteral("Second");
    ASSERT_TRUE(doc->SaveLayout(target)) << shownTexts().join('\n').toStdString();
    EXPECT_EQ(firstLine(target), QStringList{QStringLiteral("Second")});
    EXPECT_EQ(folderEntries(), QStringList{name});
}

// In a folder others may write, another user puts a link under the layout's name to a
// private file of the dealer's: the save is refused, with the reason, and that file stays
// as it was. A link the folder's owner made, like one the dealer made, is saved through,
// at each link of a chain.
TEST_F(LayoutSaveTargetTest, ALinkAnotherUserMadeIsRefusedAndTheFolderOwnersIsFollowed)
{
    if (!OtherUser::CanActAsOther())
        GTEST_SKIP() << "needs the administrator, to act as another user";
    const QByteArray shared = QFile::encodeName(folder.path());
    ASSERT_EQ(::chmod(shared.constData(), 0777), 0);
    QTemporaryDir outside;
    const QString notes = outside.filePath(QStringLiteral("notes.txt"));
    ASSERT_TRUE(writeBytes(notes, "the dealer's notes"));
    ASSERT_EQ(::chmod(QFile::encodeName(notes).constData(), 0600), 0);
    ASSERT_TRUE(doc->SaveLayout(real));
    const QByteArray realName = QFile::encodeName(real);
    const QByteArray notesName = QFile::encodeName(notes);
    const QByteArray targetName = QFile::encodeName(target);
    const QByteArray hop = QFile::encodeName(folder.filePath(QStringLiteral("hop")));
    const auto plantedBy = [](uid_t user, const QByteArray &leadsTo, const QByteArray &link) {
        return OtherUser::Run(user, [&] { return ::symlink(leadsTo.constData(), link.constData()) == 0; });
    };

    ASSERT_EQ(plantedBy(OtherUser::kNobody, notesName, targetName), 0);
    EXPECT_FALSE(doc->SaveLayout(target));
    EXPECT_EQ(shownTexts().join('\n'), QStringLiteral("Error: The panel was not saved because %1 is a link made by "
                                                       "another user.  Please save it under another name.")
                                           .arg(target));
    EXPECT_EQ(fileBytes(notes), "the dealer's notes");
    // The dealer's own link to another user's link: the chain is refused at that link.
    QFile::remove(target);
    ASSERT_EQ(plantedBy(OtherUser::kNobody, notesName, hop), 0);
    ASSERT_TRUE(QFile::link(QStringLiteral("hop"), target));
    EXPECT_FALSE(doc->SaveLayout(target));
    EXPECT_EQ(fileBytes(notes), "the dealer's notes");

    // The folder is the other user's now: his links there are the folder owner's.
    QFile::remove(target);
    QFile::remove(QString::fromUtf8(hop));
    ASSERT_EQ(::chown(shared.constData(), OtherUser::kNobody, OtherUser::kNobody), 0);
    ASSERT_EQ(plantedBy(OtherUser::kNobody, realName, targetName), 0);
    messages.shown.clear();
    doc->m_pPanel->Area(1)->TextLine1 = QStringLiteral("Through the owner's link");
    EXPECT_TRUE(doc->SaveLayout(target)) << shownTexts().join('\n').toStdString();
    EXPECT_TRUE(S_ISLNK(nameStatus(target).st_mode));
    EXPECT_EQ(firstLine(real), QStringList{"Through the owner's link"});
}

// The save judges its path once, before the order is asked; the file then goes where that
// judgement found it, without walking the path again.
TEST_F(LayoutSaveTargetTest, ThePathIsJudgedOnceBeforeTheOrderIsAsked)
{
    QList<int> orderWarningsAtEachWalk;
    bool inPlace = false;
    FileProbes probes;
    probes.walked = [&](const QString &walked) {
        if (walked == target && !inPlace)
            orderWarningsAtEachWalk << shell.orderWarnings;
    };
    const FileProbes::Scope counting(probes);
    SaveHooks hooks;
    hooks.replacement.step = [&](FileReplacement::Step step, const QString &) {
        inPlace = inPlace || step == FileReplacement::Step::Replaced;
    };
    doc->SetSaveHooks(hooks);
    const int warningsBefore = shell.orderWarnings;

    ASSERT_TRUE(doc->SaveLayout(target)) << shownTexts().join('\n').toStdString();

    EXPECT_EQ(orderWarningsAtEachWalk, QList<int>{warningsBefore});
    EXPECT_EQ(shell.orderWarnings, warningsBefore + 1);
}

// A folder the dealer may not write (here an immutable one, which holds the administrator
// too): the box keeps the usual headline, and its reason names the folder and says that
// Save As can put the layout elsewhere. Nothing is asked first.
TEST_F(LayoutSaveTargetTest, ASaveIntoAFolderThatCannotBeWrittenNamesItAndOffersSaveAs)
{
    const QString shut = folder.filePath(QStringLiteral("shut"));
    ASSERT_TRUE(QDir().mkdir(shut));
    if (!setImmutable(shut, true))
        GTEST_SKIP() << "the file system has no immutable folders";
    struct Unshut
    {
        ~Unshut() { setImmutable(folder, false); }
        QString folder;
    } unshut{shut};
    target = shut + QStringLiteral("/Hall.egr");
    const int warningsBefore = shell.orderWarnings;

    EXPECT_FALSE(doc->SaveLayout(target));

    EXPECT_EQ(shownTexts(), QStringList{QStringLiteral("Error: The panel was not saved.  Please try saving again.\n\n"
                                                       "Cannot write '%1': the folder %2 cannot be written.  Save As "
                                                       "can put the layout in another folder.")
                                            .arg(target, shut)});
    EXPECT_EQ(shell.orderWarnings, warningsBefore);
}
