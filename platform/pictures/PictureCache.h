#pragma once

#include "platform/pictures/Picture.h"

#include <QHash>
#include <QString>

// Pictures by file, each read once: a repaint draws what was read before instead of
// reading and parsing the file again. Only pictures that could be read are kept; a
// missing or unreadable file is tried again on the next call, since it may be there by
// then (copied in, the network share back). For the thread that paints.
class PictureCache
{
public:
    // The picture in the file at `path`, read on first use.
    Picture picture(const QString &path);
    // Reads the file at `path` again, for callers that know it may have changed under
    // its name. A file that is now missing or unreadable is no longer kept.
    Picture reload(const QString &path);
    // Forgets every picture, for when the folders they came from change.
    void clear();

private:
    QHash<QString, Picture> m_pictures;
};
