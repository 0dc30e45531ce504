// Replacing a 50 KB file in an empty folder and in one holding 100,000 other names,
// beside Qt's QSaveFile replacing the same file in the same folders: the clean-up of
// what killed runs left reads the folder once, so a crowded folder costs one reading.
//   build/bin/file_replacement_bench
#include "platform/files/FileReplacement.h"

#include <benchmark/benchmark.h>

#include <QSaveFile>
#include <QTemporaryDir>

#include <fcntl.h>
#include <unistd.h>

namespace {

const QByteArray kContent(50 * 1024, 'x');

// A folder holding `others` names besides the file replaced.
struct Folder
{
    explicit Folder(int others)
    {
        for (int i = 0; i < others; ++i) {
            const QByteArray name = QFile::encodeName(dir.filePath(QStringLiteral("other-%1").arg(i)));
            ::close(::open(name.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644));
        }
        path = dir.filePath(QStringLiteral("Hall.egr"));
    }

    QTemporaryDir dir;
    QString path;
};

void BM_FileReplacement(benchmark::State &state)
{
    const Folder folder(int(state.range(0)));
    for (auto _ : state) {
        if (!FileReplacement::Replace(folder.path, kContent))
            state.SkipWithError("not replaced");
    }
}
BENCHMARK(BM_FileReplacement)->Arg(0)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_QSaveFile(benchmark::State &state)
{
    const Folder folder(int(state.range(0)));
    for (auto _ : state) {
        QSaveFile file(folder.path);
        if (!file.open(QIODevice::WriteOnly) || file.write(kContent) != kContent.size() || !file.commit())
            state.SkipWithError("not saved");
    }
}
BENCHMARK(BM_QSaveFile)->Arg(0)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
