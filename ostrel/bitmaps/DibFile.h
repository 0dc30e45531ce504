#pragma once

#include <QImage>
#include <QString>

// Reads a BMP file or resource, checking each header field against the file's length
// before anything of a stated size is allocated; a null image when a check fails. A
// picture wider or taller than any the program shows is refused too, and the log says so.
QImage ReadDibFile(const QString &path);
