// How long a question about a panel takes through the panel-definition library: the
// first one reads the panel's row, opening the database; later ones find the record
// held. Beside them SQLite reads the same row by itself, with an opening and without.
#include "BuildPaths.h"
#include "platform/Registry.h"
#include "vorpex32/Vorpex32.h"
#include "vorpex32/Vorpex32App.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <sqlite3.h>

namespace {

const QString kFolder = QStringLiteral(DOVIZERO_SAMPLE_DIR "/PanelDefinitions/New");
const QByteArray kDatabase = (kFolder + QStringLiteral("/PanelDef.mdb")).toUtf8();
const char kPanel[] = "LORVEX-1";
const char kRowQuery[] = "SELECT * FROM \"Panel Definitions\" WHERE \"Panel_Name\" = ?1";

// The library finds its database through the registry; the benchmark brings its own.
bool useSampleDatabase()
{
    static QTemporaryDir registry;
    static const bool ready = [] {
        qputenv("DOVIZERO_REGISTRY_DIR", registry.path().toUtf8());
        return RegistryKey::create(RegistryHive::LocalMachine,
                                   QStringLiteral("SOFTWARE\\Talvorin Electronics Inc.\\Talvorin Database"))
            .setValue(QStringLiteral("TalvorinDBPath"), kFolder);
    }();
    return ready;
}

bool loadLibrary(benchmark::State &state)
{
    CVorpex32App::ResetForTests();
    if (!useSampleDatabase() || pnlGetLoadPanels() != 0) {
        state.SkipWithError("the sample panel-definition database is missing");
        return false;
    }
    return true;
}

void BM_LibraryFirstLookup(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        const bool loaded = loadLibrary(state);
        state.ResumeTiming();
        if (!loaded)
            return;
        benchmark::DoNotOptimize(pnlGetDisplayType(kPanel));
    }
}

void BM_LibraryLaterLookup(benchmark::State &state)
{
    if (!loadLibrary(state))
        return;
    pnlGetDisplayType(kPanel);
    for (auto _ : state)
        benchmark::DoNotOptimize(pnlGetDisplayType(kPanel));
}

// Reads every column of the panel's row, as the library does.
int readRow(sqlite3_stmt *statement)
{
    int sum = 0;
    sqlite3_bind_text(statement, 1, kPanel, -1, SQLITE_STATIC);
    while (sqlite3_step(statement) == SQLITE_ROW) {
        for (int column = 0; column < sqlite3_column_count(statement); ++column)
            sum += sqlite3_column_bytes(statement, column) + sqlite3_column_int(statement, column);
    }
    sqlite3_reset(statement);
    return sum;
}

// The sample database opened by SQLite itself, the row's query prepared.
struct RawRowQuery
{
    RawRowQuery() = default;
    RawRowQuery(const RawRowQuery &) = delete;
    RawRowQuery &operator=(const RawRowQuery &) = delete;
    ~RawRowQuery()
    {
        sqlite3_finalize(statement);
        sqlite3_close(db);
    }

    // False, and the benchmark skipped, when the sample is missing.
    bool open(benchmark::State &state)
    {
        if (sqlite3_open_v2(kDatabase.constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK
            && sqlite3_prepare_v2(db, kRowQuery, -1, &statement, nullptr) == SQLITE_OK)
            return true;
        state.SkipWithError("the sample panel-definition database is missing");
        return false;
    }

    sqlite3 *db = nullptr;
    sqlite3_stmt *statement = nullptr;
};

void BM_SqliteRowWithOpening(benchmark::State &state)
{
    for (auto _ : state) {
        RawRowQuery query;
        if (!query.open(state))
            return;
        benchmark::DoNotOptimize(readRow(query.statement));
    }
}

void BM_SqliteRowOnOpenDatabase(benchmark::State &state)
{
    RawRowQuery query;
    if (!query.open(state))
        return;
    for (auto _ : state)
        benchmark::DoNotOptimize(readRow(query.statement));
}

} // namespace

BENCHMARK(BM_LibraryFirstLookup);
BENCHMARK(BM_SqliteRowWithOpening);
BENCHMARK(BM_LibraryLaterLookup);
BENCHMARK(BM_SqliteRowOnOpenDatabase);
