/*
 * Turns a text file into its scrambled form and back. Scrambling runs through prepare(), which
 * checks the name, builds the password marker and reads the text, and then scrambleInPlace(),
 * which writes an optional readable front and the scrambled form to the same path. Restoring reads
 * the file, locates the header line and turns the blocks back inside the buffer just read, so the
 * source file itself is not written to. The query returns 1 or 0, while the other entry points
 * return the constants below, where 0 means success.
 */
#include "ostrel/FileScrambler.h"

#include "JepHeader.h"
#include "platform/files/FileReplacement.h"
#include "ScrambleFormat.h"
#include "ostrel/Paths.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr int kDone = 0;
constexpr int kFailed = 4;
constexpr int kWorkFolderLocked = -1;

std::optional<QByteArray> readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes = file.readAll();
    // readAll() also returns what it got before an error, so only this test tells a broken read
    // from a short file. An empty file gives an empty array, not nullopt.
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
}

// The file name has a dot after its first character, which names the backup.
bool hasExtension(const QString &path)
{
    // The folder is cut off first, so a dot in "/a.b/notes" does not count. ".profile" has its dot
    // at 0 and "notes" gives -1, and both are refused.
    return ZqGetFileName(path).lastIndexOf(QLatin1Char('.')) > 0;
}

QString backupName(const QString &path)
{
    // Needs a path that passed hasExtension(), or the last dot could belong to a folder. In
    // "/w/main.src" the dot is at 7, so 8 characters stay and the result is "/w/main.bak".
    return path.left(path.lastIndexOf(QLatin1Char('.')) + 1) + QStringLiteral("bak");
}

// Scrambles the file in place with the readable `front` before the scrambled form.
int scrambleInPlace(const QString &path, const QByteArray &text, const QByteArray &marker,
                    const QByteArray &front, bool keepBackup)
{
    const std::optional<QByteArray> scrambled = ScrambleFormat::scramble(text, marker);
    if (!scrambled)
        return kFailed;
    FileReplacement result(path, {}, FileReplacement::NameTaken::AsItIs);
    if (!result.Open() || !result.Write(front) || !result.Write(*scrambled))
        return kFailed;
    // The backup gets the text as it was read, and comes before Commit(), so a backup that cannot
    // be written ends the call with the new content uncommitted.
    if (keepBackup && !FileReplacement::Replace(backupName(path), text, nullptr, FileReplacement::NameTaken::AsItIs))
        return kFailed;
    return result.Commit() ? kDone : kFailed;
}

struct Prepared
{
    QByteArray text;
    QByteArray marker;
};

std::optional<Prepared> prepare(const QString &path, const QString &password)
{
    if (!hasExtension(path))
        return std::nullopt;
    const std::optional<QByteArray> marker = ScrambleFormat::passwordMarker(password.toUtf8());
    // Without a marker the file is not read at all. passwordMarker() refuses a password that would
    // not read back from between its marks or would not fit in one block.
    std::optional<QByteArray> text = marker ? readFile(path) : std::nullopt;
    // A file scrambled already is left as it is.
    if (!text || ScrambleFormat::locate(*text))
        return std::nullopt;
    return Prepared{std::move(*text), *marker};
}

// Whether a file may be deleted in the work folder; a folder that cannot be had at all
// lets the work go on.
bool workFolderAllowsDeleting()
{
    const QString folder = ZqGetAppTempPath();
    if (folder.isEmpty())
        return true;
    QByteArray name = QFile::encodeName(folder + QStringLiteral("/~~TMPJEP~~.XXXXXX"));
    const int fd = mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0)
        return true;
    static const char kProbeText[] = "This file better be deleteable";
    ssize_t ignored = write(fd, kProbeText, sizeof kProbeText - 1);
    (void)ignored;
    close(fd);
    // Only EACCES counts as a locked folder; any other unlink error lets the work go on.
    // mkostemp() has put the real name into `name`, so this removes the very file it made.
    return unlink(name.constData()) == 0 || errno != EACCES;
}

bool writeText(const QByteArray &text, const QString &target, QIODevice *out)
{
    // A given device wins over `target`, which is then not touched. A partial write counts as a
    // failure.
    if (out)
        return out->write(text) == text.size();
    return FileReplacement::Replace(target, text, nullptr, FileReplacement::NameTaken::AsItIs);
}

// The blocks that follow the header line, to be restored where they stand.
std::span<char> blocksOf(QByteArray &file, const ScrambleFormat::Located &located, qsizetype most)
{
    // The span points into `file`, so restoring changes that buffer, and it must outlive the span.
    // With 100 bytes and a header ending at 30, a `most` of 100 is cut to 70.
    return std::span<char>(file.data() + located.headerEnd, std::min(file.size() - located.headerEnd, most));
}

} // namespace

int ZqnIsFileEncrypted(const QString &path, QString &password, QString &version)
{
    std::optional<QByteArray> file = readFile(path);
    const std::optional<ScrambleFormat::Located> located = file ? ScrambleFormat::locate(*file) : std::nullopt;
    if (!located)
        return 0;
    version = QString::fromLatin1(located->version);
    // Block 1 holds the marker.
    if (const auto restored = ScrambleFormat::restore(blocksOf(*file, *located, ScrambleFormat::kBlockSize)))
        password = QString::fromUtf8(restored->password);
    return 1;
}

int ZqnEncryptNonJepStyleFile(const QString &path, const QString &password, int keepBackup)
{
    const std::optional<Prepared> prepared = prepare(path, password);
    if (!prepared)
        return kFailed;
    return scrambleInPlace(path, prepared->text, prepared->marker, {}, keepBackup != 0);
}

int ZqnEncryptJepStyleFile(const QString &path, const QString &password, int keepBackup, int symbolFile)
{
    const std::optional<Prepared> prepared = prepare(path, password);
    if (!prepared)
        return kFailed;
    // This front is an extra copy. The whole text, header lines included, is scrambled behind it,
    // so a restore brings back the version line as it was before any raising.
    const std::optional<QByteArray> header = JepHeader::header(prepared->text, symbolFile != 0);
    if (!header) {
        std::fprintf(stderr, "read error: %s\n", std::strerror(errno));
        return kFailed;
    }
    return scrambleInPlace(path, prepared->text, prepared->marker, *header, keepBackup != 0);
}

int ZqnDecryptAnyStyleFile(const QString &path, const QString &target, QString &password, QIODevice *out)
{
    if (!workFolderAllowsDeleting())
        return kWorkFolderLocked;
    if (!hasExtension(path))
        return kFailed;
    std::optional<QByteArray> file = readFile(path);
    const std::optional<ScrambleFormat::Located> located = file ? ScrambleFormat::locate(*file) : std::nullopt;
    if (!located)
        return kFailed;
    // `restored->packed` is a view into `*file`, which therefore has to stay alive and unchanged
    // until unpack() has run.
    const std::optional<ScrambleFormat::Restored> restored =
        ScrambleFormat::restore(blocksOf(*file, *located, file->size()));
    if (!restored)
        return kFailed;
    // Set before unpacking and writing, so the caller can receive the password even when the call
    // then returns kFailed.
    password = QString::fromUtf8(restored->password);
    const std::optional<QByteArray> text = ScrambleFormat::unpack(restored->packed);
    if (!text || !writeText(*text, target, out))
        return kFailed;
    return kDone;
}
