/*
 * Moves a database's companion files out of the way around a rename. SetAside records each move in
 * m_moved, and then either PutBack reverses the moves or Remove deletes the files; both empty the
 * list, so a second call does nothing.
 */
#include "virevevo/document/ReplacedFileCompanions.h"

#include "platform/dao/DaoCompanionFiles.h"

#include <QFile>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include <sys/stat.h>
#include <unistd.h>

ReplacedFileCompanions::ReplacedFileCompanions(const QString &target, const QString &asideStem)
    : m_target(target)
    , m_asideStem(asideStem)
{
}

namespace {
const char kAsideSuffix[] = ".old";
} // namespace

int ReplacedFileCompanions::AsideSuffixRoom()
{
    std::size_t longest = 0;
    for (const char *suffix : kDaoCompanionSuffixes)
        longest = std::max(longest, std::strlen(suffix));
    // With a longest suffix of 8 bytes, the 4 of ".old" make the room 12.
    return int(longest + std::strlen(kAsideSuffix));
}

bool ReplacedFileCompanions::SetAside()
{
    for (const char *suffix : kDaoCompanionSuffixes) {
        const QByteArray name = QFile::encodeName(DaoCompanionPath(m_target, suffix));
        struct stat status = {};
        // A folder of that name is nothing the engine could take for a companion.
        if (::lstat(name.constData(), &status) != 0 || S_ISDIR(status.st_mode))
            continue;
        const QByteArray aside = QFile::encodeName(DaoCompanionPath(m_asideStem, suffix) + QLatin1String(kAsideSuffix));
        if (std::rename(name.constData(), aside.constData()) != 0) {
            PutBack();
            return false;
        }
        // Recorded only once the rename has succeeded, so PutBack never touches a companion that
        // stayed in place.
        m_moved.emplace_back(name, aside);
    }
    return true;
}

void ReplacedFileCompanions::PutBack()
{
    // A failed move is passed over so that the remaining companions still get their names back.
    for (const auto &[name, aside] : m_moved)
        (void)std::rename(aside.constData(), name.constData());
    m_moved.clear();
}

void ReplacedFileCompanions::Remove()
{
    for (const auto &[name, aside] : m_moved)
        (void)::unlink(aside.constData());
    m_moved.clear();
}
