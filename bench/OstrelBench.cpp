// The controls library's file work beside the plain operation it wraps: a 1 MB text
// scrambled and restored beside the same file copied there and back, also with each copy
// synced to the disk as the scrambler syncs the files it writes, and one entry of
// a 1,000-entry archive extracted by CDynZip beside libzip reading it by itself.
#include "ostrel/DynZip.h"
#include "ostrel/FileScrambler.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <zip.h>

#include <sys/resource.h>
#include <unistd.h>

namespace {

constexpr int kEntries = 1000;
const QString kEntry = QStringLiteral("entry0500.txt");

QByteArray programText()
{
    QByteArray text;
    for (int i = 0; text.size() < 1024 * 1024; ++i)
        text += "  Label" + QByteArray::number(i) + ":   x = x + " + QByteArray::number(i % 97) + "    ' step\n";
    return text;
}

// The thread's user and system CPU time per round, beside the benchmark's CPU time (their
// sum): the system part is the kernel's reads, writes and syncs.
class CpuSplit
{
public:
    void report(benchmark::State &state) const
    {
        const rusage end = now();
        state.counters["user_ms"] = perRound(end.ru_utime, m_start.ru_utime);
        state.counters["sys_ms"] = perRound(end.ru_stime, m_start.ru_stime);
    }

private:
    static rusage now()
    {
        rusage usage{};
        getrusage(RUSAGE_THREAD, &usage);
        return usage;
    }
    static benchmark::Counter perRound(const timeval &end, const timeval &start)
    {
        const double ms = double(end.tv_sec - start.tv_sec) * 1e3 + double(end.tv_usec - start.tv_usec) / 1e3;
        return benchmark::Counter(ms, benchmark::Counter::kAvgIterations);
    }

    rusage m_start = now();
};

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

void BM_ScrambleAndRestore(benchmark::State &state)
{
    QTemporaryDir dir;
    const QByteArray text = programText();
    const QString path = dir.filePath(QStringLiteral("program.txt"));
    const QString restored = dir.filePath(QStringLiteral("restored.txt"));
    const CpuSplit cpu;
    for (auto _ : state) {
        writeFile(path, text);
        QString password;
        if (ZqnEncryptNonJepStyleFile(path, QStringLiteral("pw"), 0) != 0
            || ZqnDecryptAnyStyleFile(path, restored, password, nullptr) != 0)
            state.SkipWithError("scrambling failed");
    }
    cpu.report(state);
    state.SetBytesProcessed(state.iterations() * text.size());
}
BENCHMARK(BM_ScrambleAndRestore)->Unit(benchmark::kMillisecond);

// The text written afresh, then copied by `copy` there and back, as the scrambler's
// round trip reads and writes it.
template <class Copy>
void copyThereAndBack(benchmark::State &state, Copy copy)
{
    QTemporaryDir dir;
    const QByteArray text = programText();
    const QString path = dir.filePath(QStringLiteral("program.txt"));
    const QString there = dir.filePath(QStringLiteral("copy.txt"));
    const QString back = dir.filePath(QStringLiteral("back.txt"));
    const CpuSplit cpu;
    for (auto _ : state) {
        writeFile(path, text);
        if (!copy(path, there) || !copy(there, back))
            state.SkipWithError("copying failed");
    }
    cpu.report(state);
    state.SetBytesProcessed(state.iterations() * text.size());
}

void BM_PlainCopyThereAndBack(benchmark::State &state)
{
    copyThereAndBack(state, [](const QString &from, const QString &to) {
        QFile::remove(to);
        return QFile::copy(from, to);
    });
}
BENCHMARK(BM_PlainCopyThereAndBack)->Unit(benchmark::kMillisecond);

void BM_SyncedCopyThereAndBack(benchmark::State &state)
{
    copyThereAndBack(state, [](const QString &from, const QString &to) {
        QFile in(from);
        QFile out(to);
        if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return false;
        const QByteArray bytes = in.readAll();
        return out.write(bytes) == bytes.size() && out.flush() && fsync(out.handle()) == 0;
    });
}
BENCHMARK(BM_SyncedCopyThereAndBack)->Unit(benchmark::kMillisecond);

// An archive of 1,000 small entries, made once.
const QString &archive()
{
    static QTemporaryDir dir;
    static const QString path = [] {
        const QString name = dir.filePath(QStringLiteral("many.zip"));
        int error = 0;
        zip_t *zip = zip_open(QFile::encodeName(name).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
        static std::vector<QByteArray> contents;
        for (int i = 0; i < kEntries; ++i) {
            contents.push_back(QByteArray(2000, static_cast<char>('a' + i % 26)));
            zip_source_t *source = zip_source_buffer(zip, contents.back().constData(), 2000, 0);
            zip_file_add(zip, QStringLiteral("entry%1.txt").arg(i, 4, 10, QLatin1Char('0')).toUtf8().constData(),
                         source, 0);
        }
        zip_close(zip);
        return name;
    }();
    return path;
}

void BM_ExtractEntryWithDynZip(benchmark::State &state)
{
    QTemporaryDir target;
    const QByteArray folder = QFile::encodeName(target.path());
    CDynZip zip;
    for (auto _ : state)
        if (!zip.GetFile(archive(), &kEntry, folder.constData(), nullptr))
            state.SkipWithError("extraction failed");
}
BENCHMARK(BM_ExtractEntryWithDynZip)->Unit(benchmark::kMicrosecond);

void BM_ExtractEntryWithLibzip(benchmark::State &state)
{
    QTemporaryDir target;
    const QString path = target.filePath(kEntry);
    const QByteArray name = kEntry.toUtf8();
    QByteArray buffer(64 * 1024, Qt::Uninitialized);
    for (auto _ : state) {
        int error = 0;
        zip_t *zip = zip_open(QFile::encodeName(archive()).constData(), ZIP_RDONLY, &error);
        zip_file_t *entry = zip_fopen(zip, name.constData(), 0);
        QFile out(path);
        out.open(QIODevice::WriteOnly | QIODevice::Truncate);
        for (zip_int64_t got; (got = zip_fread(entry, buffer.data(), buffer.size())) > 0;)
            out.write(buffer.constData(), got);
        zip_fclose(entry);
        zip_discard(zip);
    }
}
BENCHMARK(BM_ExtractEntryWithLibzip)->Unit(benchmark::kMicrosecond);

} // namespace
