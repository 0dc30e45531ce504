#pragma once

#include "ostrel/OstrelExport.h"

#include <QString>

class QObject;

// Starts the command line (split as a shell would split words, but run without one) in
// `workingFolder` (the caller's when empty) and waits up to waitMs for it to end. The
// child inherits the standard descriptors and the environment and is nobody's child to
// wait for: it goes on running after the wait. 0 when it was started, 1 when it could
// not be.
OSTREL_EXPORT int ZqCreateProcess(const QString &commandLine, const QString &workingFolder, long waitMs);

// Delivers the events pending for `window` and the application, from inside long loops.
OSTREL_EXPORT void ZqLengthyOp(QObject *window);
