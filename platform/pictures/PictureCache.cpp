/*
 * Pictures are kept by absolute path; a lookup that misses goes on to reload(), which loads the
 * file and stores the result only if it is not null.
 */
#include "platform/pictures/PictureCache.h"

#include "platform/pictures/PictureLoader.h"

#include <QFileInfo>

namespace {

// One entry per file, however the caller spelled its path.
QString keyOf(const QString &path)
{
    return QFileInfo(path).absoluteFilePath();
}

} // namespace

Picture PictureCache::picture(const QString &path)
{
    const auto found = m_pictures.constFind(keyOf(path));
    if (found != m_pictures.constEnd())
        return *found;
    return reload(path);
}

Picture PictureCache::reload(const QString &path)
{
    // A failed reload also drops the older entry, so the next picture() call tries the file again.
    const QString key = keyOf(path);
    const Picture picture = loadPicture(path);
    if (picture.isNull())
        m_pictures.remove(key);
    else
        m_pictures.insert(key, picture);
    return picture;
}

void PictureCache::clear()
{
    m_pictures.clear();
}
