/*
 * Drives CDynZip over real archives on disk: adding, listing and extracting, the codes left by
 * failed calls, temporary files, and archives whose entries lead out of the target folder.
 * ZipFile, GetAllFiles and GetFile are expected to return 1 on success and 0 on failure, with the
 * reason read afterwards from GetResultCode. The first test lets CDynZip write its own archive;
 * the tests of failures and of hostile entries take theirs from archiveOf, which goes straight to
 * libzip and so can hold names and links of any kind.
 */
#include "OstrelFixtures.h"

#include "ostrel/DynZip.h"

#include <QFileInfo>

#include <functional>

#include <sys/stat.h>
#include <zip.h>

namespace {

// One entry for archiveOf. With link set, data is the path the link leads to, as in {"x",
// "../victim", true}.
struct Item
{
    QByteArray name;
    QByteArray data;
    bool link = false;
};

// An archive made directly with libzip, names as given; stored, so the data can be
// spoiled in place.
QByteArray archiveOf(const std::vector<Item> &items)
{
    ScratchFolder folder;
    const QByteArray path = QFile::encodeName(folder.path(QStringLiteral("made.zip")));
    int error = 0;
    zip_t *zip = zip_open(path.constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    EXPECT_TRUE(zip);
    for (const Item &item : items) {
        // The last argument, 0, leaves the buffer with the caller. libzip reads it only in
        // zip_close, so the items must stay alive and unchanged until then.
        zip_source_t *source = zip_source_buffer(zip, item.data.constData(), static_cast<zip_uint64_t>(item.data.size()), 0);
        // Without ZIP_FL_OVERWRITE a second item of the same name is refused with -1, which the
        // check below reports.
        const zip_int64_t index = zip_file_add(zip, item.name.constData(), source, ZIP_FL_ENC_UTF_8);
        EXPECT_GE(index, 0) << item.name.constData();
        zip_set_file_compression(zip, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0);
        // Unix keeps the file mode in the upper 16 bits of the external attributes: S_IFLNK | 0777
        // is 0xA1FF, stored as 0xA1FF0000.
        if (item.link)
            zip_file_set_external_attributes(zip, static_cast<zip_uint64_t>(index), 0, ZIP_OPSYS_UNIX,
                                             static_cast<zip_uint32_t>(S_IFLNK | 0777) << 16);
    }
    // The file is written here, so it can be read only afterwards. libzip writes no file for an
    // archive without entries, so items needs at least one.
    EXPECT_EQ(zip_close(zip), 0);
    return folder.read(QStringLiteral("made.zip"));
}

TEST(ZipArchive, AddListAndExtract)
{
    ScratchFolder source;
    source.write(QStringLiteral("a.txt"), "first\n");
    source.write(QStringLiteral("b.dat"), QByteArray(100000, 'b'));
    QDir(source.root()).mkdir(QStringLiteral("sub"));
    source.write(QStringLiteral("sub/c.txt"), "third\n");
    ScratchFolder work;
    const QString archive = work.path(QStringLiteral("all.zip"));
    const QString folderItem = source.root();

    CDynZip zip;
    ASSERT_EQ(zip.ZipFile(&archive, &folderItem, CDynZip::ZIP_RECURSE), 1);
    EXPECT_EQ(zip.GetResultCode(), 0);
    // The list starts with a name in it, to show that GetAllFiles appends and does not clear.
    QStringList names{QStringLiteral("earlier")};
    ASSERT_EQ(zip.GetAllFiles(&archive, &names, QStringLiteral("*.txt")), 1);
    EXPECT_EQ(names, (QStringList{QStringLiteral("earlier"), QStringLiteral("a.txt"), QStringLiteral("sub/c.txt")}));
    QStringList none;
    // A pattern that matches nothing still succeeds; only the list stays empty.
    EXPECT_EQ(zip.GetAllFiles(&archive, &none, QStringLiteral("*.xyz")), 1);
    EXPECT_TRUE(none.isEmpty());

    // A pattern item adds to the archive; an entry of the same name is replaced.
    source.write(QStringLiteral("a.txt"), "first, again\n");
    const QString pattern = source.path(QStringLiteral("*.txt"));
    ASSERT_EQ(zip.ZipFile(&archive, &pattern, 0), 1);
    // A null pattern lists every entry. A second a.txt beside the old one would make four.
    QStringList all;
    ASSERT_EQ(zip.GetAllFiles(&archive, &all, QString()), 1);
    EXPECT_EQ(all.size(), 3);

    ScratchFolder target;
    const QByteArray folder = QFile::encodeName(target.root());
    // The target has no sub folder yet, so GetFile has to make it.
    const QString nested = QStringLiteral("sub/c.txt");
    ASSERT_EQ(zip.GetFile(archive, &nested, folder.constData(), nullptr), 1);
    EXPECT_EQ(target.read(nested), "third\n");
    // An existing read-only file is replaced, its permissions kept.
    const QString readOnly = target.write(QStringLiteral("a.txt"), "old");
    QFile::setPermissions(readOnly, QFileDevice::ReadOwner);
    const QString first = QStringLiteral("a.txt");
    // The folder is passed with a trailing slash here and without one elsewhere; both must work.
    ASSERT_EQ(zip.GetFile(archive, &first, (folder + '/').constData(), nullptr), 1);
    EXPECT_EQ(target.read(first), "first, again\n");
    // Only the owner's bits are compared, because QFile::permissions also reports those of the
    // current user.
    EXPECT_EQ(QFile::permissions(readOnly) & (QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner),
              QFileDevice::ReadOwner);
    const QString big = QStringLiteral("b.dat");
    ASSERT_EQ(zip.GetFile(archive, &big, folder.constData(), nullptr), 1);
    EXPECT_EQ(target.read(big), QByteArray(100000, 'b'));
    // Names at the top level only, so a working file left behind by an extraction would show up
    // here.
    EXPECT_EQ(target.names(), (QStringList{QStringLiteral("a.txt"), QStringLiteral("b.dat"), QStringLiteral("sub")}));
}

TEST(ZipArchive, FailuresKeepTheirCode)
{
    ScratchFolder work;
    const QString missing = work.path(QStringLiteral("missing.zip"));
    const QString nothing = work.path(QStringLiteral("*.none"));
    const QString entry = QStringLiteral("a.txt");
    const QString option = QStringLiteral("-o");
    // One object serves every call, so each failure has to leave its own code over the one before.
    CDynZip zip;
    QStringList names;
    EXPECT_EQ(zip.GetAllFiles(&missing, &names, QString()), 0);
    EXPECT_EQ(zip.GetResultCode(), ZIP_ER_NOENT);
    // With nothing to add, the call fails and must not leave an empty archive behind.
    EXPECT_EQ(zip.ZipFile(&missing, &nothing, 0), 0);
    EXPECT_EQ(zip.GetResultCode(), ZIP_ER_NOENT);
    EXPECT_FALSE(QFileInfo::exists(missing));
    const QString archive = work.write(QStringLiteral("one.zip"), archiveOf({{"a.txt", "a"}}));
    const QString absent = QStringLiteral("b.txt");
    EXPECT_EQ(zip.GetFile(archive, &absent, work.root().toUtf8().constData(), nullptr), 0);
    EXPECT_EQ(zip.GetResultCode(), ZIP_ER_NOENT);
    // The entry exists, so the option alone causes the failure; the last check shows that a.txt
    // was not written.
    EXPECT_EQ(zip.GetFile(archive, &entry, work.root().toUtf8().constData(), &option), 0);
    EXPECT_EQ(zip.GetResultCode(), CDynZip::UNKNOWN_OPTION);
    EXPECT_EQ(work.names(), QStringList{QStringLiteral("one.zip")});
}

TEST(ZipArchive, TemporaryFiles)
{
    ScratchFolder work;
    const QString previous = QDir::currentPath();
    // The name that comes back is relative, so the current folder decides where the file lies. It
    // belongs to the whole process and is put back at the end.
    QDir::setCurrent(work.root());
    CDynZip zip;
    char *name = zip.CreateTmpFile(QStringLiteral("dz"));
    ASSERT_TRUE(name);
    EXPECT_TRUE(QByteArray(name).startsWith("dz"));
    EXPECT_TRUE(QFileInfo::exists(work.path(QString::fromUtf8(name))));
    zip.RemoveTmpFile(name);
    EXPECT_TRUE(work.names().isEmpty());
    // A name without a file, and a null one, must both be accepted.
    zip.RemoveTmpFile(strdup("dz-never-made"));
    zip.RemoveTmpFile(nullptr);
    QDir::setCurrent(previous);
}

TEST(ZipArchive, HostileArchivesWriteNothingOutsideTheFolder)
{
    const QByteArray valid = archiveOf({{"x", QByteArray(4000, 'v')}});
    QByteArray badCrc = valid;
    // The entry is stored, so the first run of 100 'v' is the start of its data. Changing one byte
    // inside it keeps every size and header intact, and only the checksum disagrees.
    badCrc[badCrc.indexOf(QByteArray(100, 'v')) + 50] = 'w';
    // Each case extracts one entry. "a/../../x" enters a, leaves it and climbs one more, so it
    // amounts to "../x". Half of the valid archive lacks the directory that a zip keeps at its
    // end, hence ZIP_ER_NOZIP.
    const struct
    {
        const char *what;
        QByteArray archive;
        const char *entry;
        int code;                                   // 0: extracted
        std::function<void(const ScratchFolder &target, const QString &outside)> plant;
    } cases[] = {
        {"a parent in front", archiveOf({{"../x", "evil"}}), "../x", CDynZip::UNSAFE_ENTRY, {}},
        {"a parent inside", archiveOf({{"a/../../x", "evil"}}), "a/../../x", CDynZip::UNSAFE_ENTRY, {}},
        {"an absolute name", archiveOf({{"/tmp/ostrel-evil", "evil"}}), "/tmp/ostrel-evil", CDynZip::UNSAFE_ENTRY, {}},
        {"a link entry", archiveOf({{"x", "../victim", true}}), "x", CDynZip::LINK_ENTRY, {}},
        {"a folder on the way is a link", archiveOf({{"sub/x", "evil"}}), "sub/x", CDynZip::UNSAFE_ENTRY,
         [](const ScratchFolder &target, const QString &outside) { QFile::link(outside, target.path(QStringLiteral("sub"))); }},
        {"a link at the destination", valid, "x", 0,
         [](const ScratchFolder &target, const QString &outside) {
             // The link itself must give way to a regular file; writing through it would change
             // victim.
             QFile::link(outside + QStringLiteral("/victim"), target.path(QStringLiteral("x")));
         }},
        {"a truncated archive", valid.left(valid.size() / 2), "x", ZIP_ER_NOZIP, {}},
        {"a bad CRC", badCrc, "x", ZIP_ER_CRC, {}},
    };
    for (const auto &c : cases) {
        ScratchFolder outside, work;
        outside.write(QStringLiteral("victim"), "untouched");
        ScratchFolder target;
        if (c.plant)
            c.plant(target, outside.root());
        // Taken after plant, so a planted link counts as already there and must survive a refusal.
        const QStringList before = target.names();
        const QString archive = work.write(QStringLiteral("in.zip"), c.archive);
        const QString entry = QString::fromUtf8(c.entry);
        CDynZip zip;
        EXPECT_EQ(zip.GetFile(archive, &entry, QFile::encodeName(target.root()).constData(), nullptr), c.code == 0 ? 1 : 0)
            << c.what;
        EXPECT_EQ(zip.GetResultCode(), c.code) << c.what;
        EXPECT_EQ(outside.names(), QStringList{QStringLiteral("victim")}) << c.what;
        EXPECT_EQ(outside.read(QStringLiteral("victim")), "untouched") << c.what;
        // This path lies outside the scratch folders, so their checks cannot notice it.
        EXPECT_FALSE(QFileInfo::exists(QStringLiteral("/tmp/ostrel-evil"))) << c.what;
        if (c.code == 0) {
            EXPECT_FALSE(QFileInfo(target.path(QStringLiteral("x"))).isSymLink()) << c.what;
            EXPECT_EQ(target.read(QStringLiteral("x")), QByteArray(4000, 'v')) << c.what;
        } else {
            // A bad checksum shows only once all the data has been read, so a file written along
            // the way would be found here.
            EXPECT_EQ(target.names(), before) << c.what << ": nothing partial is left";
        }
    }
}

} // namespace
