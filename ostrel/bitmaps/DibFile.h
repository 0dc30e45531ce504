#pragma once

#include <QImage>
#include <QString>

// Reads a BMP file or resource, checking each header field against the file's length
// before anything of a stated size is allocated; a null image when a check fails.
QImage ReadDibFile(const QString &path);
