#pragma once

#include <QByteArray>
#include <QtGlobal>

// The benchmarks draw on Qt's offscreen platform unless the caller chose another.
inline void UseOffscreenPlatformUnlessChosen()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}
