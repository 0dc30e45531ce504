#pragma once

#include "ostrel/OstrelExport.h"

#include <QString>

class QIODevice;

// The file scrambler of the programming tool's text files. Scrambling is obfuscation,
// not security: the password travels inside the scrambled file, where anyone who knows
// the format reads it. The format is fixed, since peers exchange such files.
//
// Results: 0 success, 4 failure (also for a file that is scrambled already, a text
// holding the packing byte 0x1E, a password whose marker "*PP*...*EPP*" would not read
// back, and a path whose file name has no dot after its first character), -1 when the
// work folder does not let a file be deleted. A failure leaves the user's file as it
// was: results are written beside it and renamed over it.

// 1 when the file holds a scrambled form (a header line "FeSchVr=001"); then `version`
// is the header's version and `password` the stored one (left alone when the file
// carries no marker).
OSTREL_EXPORT int ZqnIsFileEncrypted(const QString &path, QString &password, QString &version);
// Replaces the file by its scrambled form; keepBackup keeps the text as name.bak.
OSTREL_EXPORT int ZqnEncryptNonJepStyleFile(const QString &path, const QString &password, int keepBackup);
// The same, keeping the file's header lines readable in front (up to the section that
// closes the header of a symbol file, "ObjTp=Symbol", or of a program, "ObjTp=Hd"),
// with "MinJepVrs=" raised to 2.05.04.
OSTREL_EXPORT int ZqnEncryptJepStyleFile(const QString &path, const QString &password, int keepBackup,
                                         int symbolFile);
// Restores the text of a file of either style into `out` when given (left open), else
// into the file `target`; `password` receives the stored password. The scrambled file is
// never changed.
OSTREL_EXPORT int ZqnDecryptAnyStyleFile(const QString &path, const QString &target, QString &password,
                                         QIODevice *out);
