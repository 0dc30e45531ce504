/*
 * Packs files into a zip archive, lists entry names and extracts single entries through libzip,
 * and also makes and removes temporary files. The archive functions open the archive anew on each
 * call, return 1 or 0 and leave the error code in m_nResult. An archive handle is discarded on the
 * way out unless ZipFile() has closed it, so only a completed ZipFile() changes the archive.
 * GetFile() checks the entry's name, the folders on its way and its link mark before it writes any
 * data.
 */
#include "ostrel/DynZip.h"

#include "platform/files/FileReplacement.h"
#include "ostrel/Files.h"
#include "ostrel/Paths.h"

#include <QDir>
#include <QFileInfo>

#include <cstdlib>
#include <cstring>
#include <memory>

#include <fnmatch.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

namespace {

constexpr zip_uint64_t kReadChunk = 64 * 1024;

struct ArchiveCloser
{
    // Discarding drops pending changes, so an early return from ZipFile() leaves the archive on
    // disk as it was.
    void operator()(zip_t *archive) const { zip_discard(archive); }
};
using Archive = std::unique_ptr<zip_t, ArchiveCloser>;

struct EntryCloser
{
    void operator()(zip_file_t *entry) const { zip_fclose(entry); }
};
using Entry = std::unique_ptr<zip_file_t, EntryCloser>;

Archive openArchive(const QString &path, int flags, int &code)
{
    int error = 0;
    zip_t *archive = zip_open(QFile::encodeName(path).constData(), flags, &error);
    // Callers pass m_nResult here, so a successful open also clears the code of an earlier call.
    code = archive ? 0 : error;
    return Archive(archive);
}

int archiveError(zip_t *archive)
{
    return zip_error_code_zip(zip_get_error(archive));
}

// The files an item names, each with the name its entry gets.
QList<QPair<QString, QString>> itemFiles(const QString &item, bool recurse)
{
    QList<QPair<QString, QString>> files;
    const QFileInfo info(item);
    if (info.isFile()) {
        files.append({info.absoluteFilePath(), info.fileName()});
        return files;
    }
    const QDir folder = info.isDir() ? QDir(item) : info.dir();
    const QStringList patterns = info.isDir() ? QStringList() : QStringList{info.fileName()};
    const QFileInfoList found = folder.entryInfoList(patterns, QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDir::Name);
    for (const QFileInfo &file : found)
        files.append({file.absoluteFilePath(), file.fileName()});
    // Names are relative to the item: folder a holding b/c.txt gives b/c.txt, without a. A
    // subfolder with no files leaves no trace.
    if (info.isDir() && recurse) {
        const QStringList subfolders = folder.entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks,
                                                        QDir::Name);
        for (const QString &sub : subfolders)
            for (const auto &[path, name] : itemFiles(folder.filePath(sub), true))
                files.append({path, sub + QLatin1Char('/') + name});
    }
    return files;
}

// The entry's name splits into plain names, none of them "..", and is not absolute.
std::optional<QStringList> safeParts(const QString &name)
{
    // For example a//./b gives a and b, while /a, a/../b and a lone dot give nothing.
    if (name.isEmpty() || name.startsWith(QLatin1Char('/')))
        return std::nullopt;
    QStringList parts = name.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    parts.removeAll(QStringLiteral("."));
    if (parts.isEmpty() || parts.contains(QStringLiteral("..")))
        return std::nullopt;
    return parts;
}

bool isLinkEntry(zip_t *archive, zip_uint64_t index)
{
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(archive, index, 0, &system, &attributes) != 0)
        return false;
    // Unix archives keep the file mode in the upper 16 bits: 0xA1FF0000 shifts to 0xA1FF, whose
    // type bits 0xA000 mark a symbolic link.
    return system == ZIP_OPSYS_UNIX && ((attributes >> 16) & S_IFMT) == S_IFLNK;
}

// Makes the folders on the way to the entry below `folder`, refusing any that is a link
// or not a folder.
bool makeFolders(const QString &folder, const QStringList &parts)
{
    QString path = folder;
    // Stops before the last part, which is the entry itself. The base folder is neither checked
    // nor made.
    for (qsizetype i = 0; i + 1 < parts.size(); ++i) {
        path += QLatin1Char('/') + parts[i];
        struct stat status {};
        const QByteArray name = QFile::encodeName(path);
        // lstat() looks at the link and not at its target, so a link to a folder fails the test
        // below.
        if (lstat(name.constData(), &status) == 0) {
            if (!S_ISDIR(status.st_mode))
                return false;
        } else if (mkdir(name.constData(), 0777) != 0) {
            return false;
        }
    }
    return true;
}

int copyEntry(zip_t *archive, zip_uint64_t index, const QString &path)
{
    Entry entry(zip_fopen_index(archive, index, 0));
    if (!entry)
        return archiveError(archive);
    FileReplacement file(path, {}, FileReplacement::NameTaken::AsItIs);
    if (!file.Open())
        return ZIP_ER_TMPOPEN;
    QByteArray buffer(kReadChunk, Qt::Uninitialized);
    for (;;) {
        const zip_int64_t got = zip_fread(entry.get(), buffer.data(), kReadChunk);
        // Read errors are kept on the open entry, not on the archive.
        if (got < 0)
            return zip_error_code_zip(zip_file_get_error(entry.get()));
        if (got == 0)
            break;
        if (!file.Write(buffer.left(got)))
            return ZIP_ER_WRITE;
    }
    // Commit() is reached only after the last chunk, so a failed read or write returns without it.
    return file.Commit() ? 0 : ZIP_ER_RENAME;
}

} // namespace

CDynZip::CDynZip() = default;

int CDynZip::ZipFile(const QString *archive, const QString *items, int option)
{
    if (!archive || !items)
        return (m_nResult = ZIP_ER_INVAL), 0;
    const QList<QPair<QString, QString>> files = itemFiles(*items, option & ZIP_RECURSE);
    // Tested before opening, so an item that matches nothing does not create an archive.
    if (files.isEmpty())
        return (m_nResult = ZIP_ER_NOENT), 0;
    Archive zip = openArchive(*archive, ZIP_CREATE, m_nResult);
    if (!zip)
        return 0;
    for (const auto &[path, name] : files) {
        zip_source_t *source = zip_source_file(zip.get(), QFile::encodeName(path).constData(), 0, -1);
        // An entry of the same name is replaced. On success the archive takes over the source, so
        // it is freed here only after a failure.
        if (!source || zip_file_add(zip.get(), name.toUtf8().constData(), source, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) < 0) {
            if (source)
                zip_source_free(source);
            m_nResult = archiveError(zip.get());
            return 0;
        }
    }
    // libzip reads the added files only now, so a file that cannot be read may first show up here.
    if (zip_close(zip.get()) != 0) {
        m_nResult = archiveError(zip.get());
        return 0;
    }
    // A successful zip_close() has freed the handle, so the smart pointer must let go of it; after
    // a failed one the handle is still ours to discard.
    zip.release();
    m_nResult = 0;
    return 1;
}

// Appends to names without clearing it. A null list still tests whether the archive opens.
int CDynZip::GetAllFiles(const QString *archive, QStringList *names, const QString &filter)
{
    if (!archive)
        return (m_nResult = ZIP_ER_INVAL), 0;
    Archive zip = openArchive(*archive, ZIP_RDONLY, m_nResult);
    if (!zip)
        return 0;
    const QByteArray pattern = filter.isEmpty() ? QByteArray("*") : filter.toUtf8();
    const zip_int64_t count = zip_get_num_entries(zip.get(), 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const char *name = zip_get_name(zip.get(), static_cast<zip_uint64_t>(i), ZIP_FL_ENC_GUESS);
        // Without flags, fnmatch() lets * cross slashes, so *.txt also matches a/b.txt.
        if (names && name && fnmatch(pattern.constData(), name, 0) == 0)
            names->append(QString::fromUtf8(name));
    }
    return 1;
}

int CDynZip::GetFile(const QString &archive, const QString *entry, const char *folder, const QString *option)
{
    if (!entry || !folder)
        return (m_nResult = ZIP_ER_INVAL), 0;
    if (option && !option->isEmpty())
        return (m_nResult = UNKNOWN_OPTION), 0;
    Archive zip = openArchive(archive, ZIP_RDONLY, m_nResult);
    if (!zip)
        return 0;
    const zip_int64_t index = zip_name_locate(zip.get(), entry->toUtf8().constData(), ZIP_FL_ENC_GUESS);
    if (index < 0)
        return (m_nResult = ZIP_ER_NOENT), 0;
    const std::optional<QStringList> parts = safeParts(*entry);
    const QString base = ZqRemoveBackslashFromPath(QFile::decodeName(folder));
    // Missing parent folders are made here, so they can remain even if the entry is then refused
    // as a link.
    if (!parts || !makeFolders(base, *parts))
        return (m_nResult = UNSAFE_ENTRY), 0;
    if (isLinkEntry(zip.get(), static_cast<zip_uint64_t>(index)))
        return (m_nResult = LINK_ENTRY), 0;
    const QString path = base + QLatin1Char('/') + parts->join(QLatin1Char('/'));
    // A trailing slash marks a folder entry: it is created and no data is copied.
    if (entry->endsWith(QLatin1Char('/'))) {
        m_nResult = QDir().mkpath(path) ? 0 : ZIP_ER_WRITE;
        return m_nResult == 0 ? 1 : 0;
    }
    m_nResult = copyEntry(zip.get(), static_cast<zip_uint64_t>(index), path);
    return m_nResult == 0 ? 1 : 0;
}

// mkstemp() creates the file and fills in the name, so the name is already taken when this
// returns. The string must go to RemoveTmpFile(), which frees it; null means failure.
char *CDynZip::CreateTmpFile(const QString &prefix)
{
    QByteArray pattern = QFile::encodeName(prefix) + "XXXXXX";
    const int fd = mkstemp(pattern.data());
    if (fd < 0)
        return nullptr;
    close(fd);
    return strdup(pattern.constData());
}

void CDynZip::RemoveTmpFile(char *name)
{
    if (!name)
        return;
    // exists() follows links and is false for a dangling one, so links are tested separately.
    if (QFileInfo::exists(QFile::decodeName(name)) || QFileInfo(QFile::decodeName(name)).isSymLink())
        ZqRemoveFile(QFile::decodeName(name));
    free(name);
}
