#pragma once

#include "ostrel/OstrelExport.h"

#include <QString>

class QFile;

// Appends one bracketed section of lines to an existing text file, lines ended by CR LF:
// "[" ... "]" with brackets set, "[BEGIN]" ... "[END]" without.

// Opens the file (it must exist; it is neither created nor cut) and writes the opening.
OSTREL_EXPORT int Tio_BeginAppendFile(QFile *file, const QString *name, int brackets);
OSTREL_EXPORT int Tio_WriteAppendFile(QFile *file, const QString *line);
// Writes the closing and closes the file.
OSTREL_EXPORT int Tio_EndAppendFile(QFile *file, int brackets);
