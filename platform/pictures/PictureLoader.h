#pragma once

#include "platform/pictures/Picture.h"

#include <QByteArray>
#include <QString>

// The one way in for every picture the program shows, prints or places: faceplates and
// their print versions, layout thumbnails, forms. Formats are told by content, not by
// the file name, since names in the device database do not always say the truth:
// metafiles by their header, SVG drawings and bitmaps by Qt's image readers.

// The picture held in `data`.
Picture decodePicture(const QByteArray &data);

// The picture in the file at `path`. A file that is missing or cannot be read gives a
// null picture whose error names the file and the reason.
Picture loadPicture(const QString &path);
