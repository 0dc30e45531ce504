#pragma once

#include <QString>

// Where the build put the sample data and the program's own files, for the tests and
// benchmarks that read them. The folders are compiled into one generated file, not
// into this header: every file that asks then reads the same text in any build folder,
// so a fresh checkout's build is served by the compiler cache.
QString sampleDir();
QString programDir();

inline QString sampleDeviceDatabase()
{
    return sampleDir() + QStringLiteral("/Database/ZizadiviRed.mdb");
}
