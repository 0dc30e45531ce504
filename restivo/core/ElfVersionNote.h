#pragma once

#include <QByteArray>
#include <QString>

// The version note our build puts into every binary it makes: an ELF note of owner
// "Talvorin" and type 1 whose descriptor is the version text.
inline constexpr char kVersionNoteOwner[] = "Talvorin";
inline constexpr quint32 kVersionNoteType = 1;

// The version text of the note in an ELF image, or an empty text when the image is no
// little-endian ELF file or carries no such note. Every offset is checked against the
// image, which may be any file at all.
QString VersionNoteOf(const QByteArray &image);

// The same of a file; a file that cannot be read gives an empty text.
QString ReadVersionNote(const QString &path);
