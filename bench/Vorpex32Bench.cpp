// How long a question about a panel takes through the panel-definition library: the
// first one reads the panel's row, opening the database; later ones find the record
// held. Beside them SQLite reads the same row by itself, with an opening and without,
// and with an opening the row, the panel's sounds and its page sizes, as the first
// lookup of the sample's panel does.
// Then the joins, on generated databases of hundreds of panels: the old format's first
// panel change (every panel's join definitions read at once) and a new-format panel
// made current and its digital joins enumerated, each beside SQLite reading the same
// rows itself; on the new format's, a load with its first pad question and the first
// resolution question, beside SQLite reading the same tables; and the first question
// about a panel's embedded applications in both formats (the old format's from a
// generated fallback file of as many panel columns), beside SQLite reading the rows.
#include "BuildFolders.h"
#include "platform/Registry.h"
#include "vorpex32/Vorpex32.h"
#include "vorpex32/Vorpex32App.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <sqlite3.h>

#include <string>
#include <vector>

namespace {

const QString kFolder = sampleDir() + QStringLiteral("/PanelDefinitions/New");
const QByteArray kDatabase = (kFolder + QStringLiteral("/PanelDef.mdb")).toUtf8();
const char kPanel[] = "LORVEX-1";
const char kRowQuery[] = "SELECT * FROM \"Panel Definitions\" WHERE \"Panel_Name\" = ?1";

// The library finds its database through the registry; the benchmark brings its own.
// The settings file is written only when the folder changes: a write waits for the disk,
// and a timed question right after it would start on a cold processor, which a host
// asking after its load does not.
bool useDatabaseFolder(const QString &folder)
{
    static QTemporaryDir registry;
    static QString named;
    if (folder == named)
        return true;
    qputenv("DOVIZERO_REGISTRY_DIR", registry.path().toUtf8());
    if (!RegistryKey::create(RegistryHive::LocalMachine,
                             QStringLiteral("SOFTWARE\\Talvorin Electronics Inc.\\Talvorin Database"))
             .setValue(QStringLiteral("TalvorinDBPath"), folder))
        return false;
    named = folder;
    return true;
}

bool loadLibrary(benchmark::State &state, const QString &folder = kFolder)
{
    CVorpex32App::ResetForTests();
    if (!useDatabaseFolder(folder) || pnlGetLoadPanels() != 0) {
        state.SkipWithError("the panel-definition database is missing");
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

// Reads every column of every row `sql` gives, the panel bound to its ?1 when it has one.
int readRows(sqlite3 *db, const char *sql)
{
    sqlite3_stmt *statement = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK)
        return 0;
    int sum = readRow(statement);
    sqlite3_finalize(statement);
    return sum;
}

// The first lookup of a panel with sounds and page sizes of its own, as the sample's
// is, reads them in the same opening as its row: the same three reads by SQLite.
void BM_SqliteRowSoundsAndSizesWithOpening(benchmark::State &state)
{
    for (auto _ : state) {
        RawRowQuery query;
        if (!query.open(state))
            return;
        int sum = readRow(query.statement);
        sum += readRows(query.db, "SELECT * FROM \"Sound Definitions\"");
        sum += readRows(query.db, "SELECT * FROM \"Multi Resolutions\" WHERE \"Panel_Name\" = ?1");
        benchmark::DoNotOptimize(sum);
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

// Generated databases: kPanels panels, each a column of the old format's join
// definitions and kJoinsPerPanel rows of the new format's reserved joins.
constexpr int kPanels = 300;
constexpr int kDigitalDefinitionRows = 2000;
constexpr int kAnalogDefinitionRows = 500;
constexpr int kJoinsPerPanel = 20;
const char kJoinPanel[] = "P150";

void run(sqlite3 *db, const std::string &sql)
{
    sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
}

std::string panelName(int panel)
{
    return QByteArray("P").append(QByteArray::number(panel)).toStdString();
}

void createPanels(sqlite3 *db, const char *version)
{
    run(db, "CREATE TABLE \"Database Versions\" (\"Database Version\" TEXT);"
            "CREATE TABLE \"Panel Definitions\" (\"Panel_Name\" TEXT, \"ShowInTargetList\" TEXT, \"displayType\" TEXT, "
            "\"Panel ID\" SMALLINT)");
    run(db, std::string("INSERT INTO \"Database Versions\" VALUES ('") + version + "')");
    for (int panel = 0; panel < kPanels; ++panel)
        run(db, "INSERT INTO \"Panel Definitions\" VALUES ('" + panelName(panel) + "', 'Yes', 'True_Color', "
                    + std::to_string(panel + 1) + ")");
}

// A join-definitions table: "Join Function", then one column per panel.
void createDefinitions(sqlite3 *db, const char *table, int rows)
{
    std::string columns = "\"Join Function\" TEXT";
    for (int panel = 0; panel < kPanels; ++panel)
        columns += ", \"" + panelName(panel) + "\" SMALLINT";
    run(db, std::string("CREATE TABLE \"") + table + "\" (" + columns + ")");
    for (int row = 0; row < rows; ++row) {
        std::string values = "'Function " + std::to_string(row) + "'";
        for (int panel = 0; panel < kPanels; ++panel)
            values += (row + panel) % 3 == 0 ? ", 0" : ", " + std::to_string(row + 1);
        run(db, std::string("INSERT INTO \"") + table + "\" VALUES (" + values + ")");
    }
}

void createReservedJoins(sqlite3 *db)
{
    run(db, "CREATE TABLE \"Digital Reserved Joins\" (\"PANEL NAME\" TEXT, \"JOIN NUMBER\" SMALLINT, "
            "\"QUARN/Kelvo Name\" TEXT)");
    for (int panel = 0; panel < kPanels; ++panel) {
        for (int join = 1; join <= kJoinsPerPanel; ++join)
            run(db, "INSERT INTO \"Digital Reserved Joins\" VALUES ('" + panelName(panel) + "', " + std::to_string(join)
                        + ", 'Join " + std::to_string(join) + "')");
    }
}

// A table of `rows` rows with the given leading text columns and one Yes/No column per
// panel, each panel offering every third row: "Pad Area", "Output Resolutions".
void createPanelColumnTable(sqlite3 *db, const char *table, const std::vector<std::string> &columns, int rows)
{
    std::string definition;
    for (const std::string &column : columns)
        definition += (definition.empty() ? "" : ", ") + column;
    for (int panel = 0; panel < kPanels; ++panel)
        definition += ", \"" + panelName(panel) + "\" YESNO";
    run(db, std::string("CREATE TABLE \"") + table + "\" (" + definition + ")");
    for (int row = 0; row < rows; ++row) {
        std::string values;
        for (size_t column = 0; column < columns.size(); ++column)
            values += (column ? ", '" : "'") + std::to_string(row + 1) + "'";
        for (int panel = 0; panel < kPanels; ++panel)
            values += (row + panel) % 3 == 0 ? ", -1" : ", 0";
        run(db, std::string("INSERT INTO \"") + table + "\" VALUES (" + values + ")");
    }
}

void createPadsAndResolutions(sqlite3 *db)
{
    createPanelColumnTable(db, "Pad Area", {"\"Name\" TEXT", "\"Analog Value\" SMALLINT", "\"Comm 1\" TEXT"}, 60);
    run(db, "CREATE TABLE \"Pad Comm\" (\"Index\" SMALLINT, \"Comm Type\" TEXT)");
    run(db, "INSERT INTO \"Pad Comm\" VALUES (0, 'IR'), (1, 'Serial'), (2, 'Relay')");
    createPanelColumnTable(db, "Output Resolutions", {"\"Resolution\" TEXT", "\"Rates\" TEXT", "\"Size\" TEXT"}, 40);
}

// The new format's applications: kAppsPerPanel per panel ID, two property values each.
constexpr int kAppsPerPanel = 12;

void createEmbeddedApps(sqlite3 *db)
{
    run(db, "CREATE TABLE \"Embedded Apps List\" (\"PANEL NAME\" SMALLINT, \"App Name\" SMALLINT, "
            "\"Max Width\" SMALLINT, \"Max Height\" SMALLINT, \"Help ID\" SMALLINT);"
            "CREATE TABLE \"Embedded App Properties Map\" (\"PANEL NAME\" SMALLINT, \"App Name\" SMALLINT, "
            "\"Properties\" SMALLINT)");
    for (int panel = 1; panel <= kPanels; ++panel) {
        for (int app = 0; app < kAppsPerPanel; ++app) {
            const std::string key = std::to_string(panel) + ", " + std::to_string(app);
            run(db, "INSERT INTO \"Embedded Apps List\" VALUES (" + key + ", 640, 480, 5000)");
            run(db, "INSERT INTO \"Embedded App Properties Map\" VALUES (" + key + ", 1), (" + key + ", 2)");
        }
    }
}

// The old format's fallback file: "Embedded Apps" with a column per panel.
void createFallbackFile(const QString &path)
{
    sqlite3 *db = nullptr;
    sqlite3_open(path.toUtf8().constData(), &db);
    run(db, "BEGIN");
    createPanelColumnTable(db, "Embedded Apps",
                           {"\"Applications Name\" TEXT", "\"Width\" SMALLINT", "\"Height\" SMALLINT", "\"Help ID\" SMALLINT"},
                           27);
    run(db, "COMMIT");
    sqlite3_close(db);
}

// The folder of a generated "PanelDef.mdb", made once per format.
QString generatedFolder(bool newFormat)
{
    static QTemporaryDir folders[2];
    static bool made[2] = {false, false};
    if (!made[newFormat]) {
        sqlite3 *db = nullptr;
        sqlite3_open(folders[newFormat].filePath(QStringLiteral("PanelDef.mdb")).toUtf8().constData(), &db);
        run(db, "BEGIN");
        createPanels(db, newFormat ? "1.007.0000" : "1.003.004");
        if (newFormat) {
            createReservedJoins(db);
            createPadsAndResolutions(db);
            createEmbeddedApps(db);
        } else {
            createFallbackFile(folders[newFormat].filePath(QStringLiteral("Kelvo-e.mdb")));
            createDefinitions(db, "Digital Join Definitions", kDigitalDefinitionRows);
            createDefinitions(db, "Analog Join Definitions", kAnalogDefinitionRows);
        }
        run(db, "COMMIT");
        sqlite3_close(db);
        made[newFormat] = true;
    }
    return folders[newFormat].path();
}

void BM_LibraryOldFormatFirstPanelChange(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        const bool loaded = loadLibrary(state, generatedFolder(false));
        state.ResumeTiming();
        if (!loaded)
            return;
        benchmark::DoNotOptimize(pnlSetCurrentPanelType(kJoinPanel));
    }
}

// Reads every cell of a statement's rows.
long long readAll(sqlite3_stmt *statement)
{
    long long sum = 0;
    while (sqlite3_step(statement) == SQLITE_ROW) {
        for (int column = 0; column < sqlite3_column_count(statement); ++column)
            sum += sqlite3_column_bytes(statement, column) + sqlite3_column_int(statement, column);
    }
    sqlite3_finalize(statement);
    return sum;
}

long long readQuery(sqlite3 *db, const char *sql, const char *panel = nullptr)
{
    sqlite3_stmt *statement = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK)
        return -1;
    if (panel)
        sqlite3_bind_text(statement, 1, panel, -1, SQLITE_STATIC);
    return readAll(statement);
}

// SQLite opens the file (of the generated folder of that format) and reads what the
// library reads: the panel's row, then every row of the tables it needs.
void rawReads(benchmark::State &state, bool newFormat, const char *const *queries,
              const QString &file = QStringLiteral("PanelDef.mdb"))
{
    const QByteArray path = (generatedFolder(newFormat) + QLatin1Char('/') + file).toUtf8();
    for (auto _ : state) {
        sqlite3 *db = nullptr;
        if (sqlite3_open_v2(path.constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
            state.SkipWithError("the generated database is missing");
            return;
        }
        long long sum = 0;
        for (const char *const *query = queries; *query; ++query)
            sum += readQuery(db, *query, kJoinPanel);
        benchmark::DoNotOptimize(sum);
        sqlite3_close(db);
    }
}

void BM_SqliteOldFormatJoinDefinitions(benchmark::State &state)
{
    static const char *const queries[] = {kRowQuery, "SELECT * FROM \"Digital Join Definitions\"",
                                          "SELECT * FROM \"Analog Join Definitions\"", nullptr};
    rawReads(state, false, queries);
}

void BM_LibraryNewFormatFirstDigitalEnumeration(benchmark::State &state)
{
    char name[200];
    for (auto _ : state) {
        state.PauseTiming();
        const bool loaded = loadLibrary(state, generatedFolder(true));
        state.ResumeTiming();
        if (!loaded)
            return;
        pnlSetCurrentPanelType(kJoinPanel);
        int count = 0;
        for (int found = pnlGetFirstDigitalJoinDescription(name, 199); found == 1;
             found = pnlGetNextDigitalJoinDescription(name, 199))
            ++count;
        if (count != kJoinsPerPanel)
            state.SkipWithError("the panel's joins were not all enumerated");
    }
}

void BM_SqliteNewFormatReservedJoins(benchmark::State &state)
{
    static const char *const queries[] = {
        kRowQuery, "SELECT * FROM \"Digital Reserved Joins\" WHERE \"PANEL NAME\" = ?1", nullptr};
    rawReads(state, true, queries);
}

// A load reads the pads, so its first pad question is the load and the question. The
// fresh library object and the registry's folder (a settings file written) are the
// benchmark's own setting up, which the baseline does not do either.
void BM_LibraryLoadAndFirstPad(benchmark::State &state)
{
    char name[200];
    const QString folder = generatedFolder(true);
    for (auto _ : state) {
        state.PauseTiming();
        CVorpex32App::ResetForTests();
        const bool registered = useDatabaseFolder(folder);
        state.ResumeTiming();
        if (!registered || pnlGetLoadPanels() != 0) {
            state.SkipWithError("the generated database is missing");
            return;
        }
        state.PauseTiming();
        pnlSetCurrentPanelType(kJoinPanel);
        state.ResumeTiming();
        benchmark::DoNotOptimize(pnlGetFirstPadType(name, 199));
    }
}

void BM_SqliteLoadTablesAndPads(benchmark::State &state)
{
    static const char *const queries[] = {"SELECT * FROM \"Database Versions\"", "SELECT * FROM \"Panel Definitions\"",
                                          "SELECT * FROM \"Pad Area\"", "SELECT * FROM \"Pad Comm\"", nullptr};
    rawReads(state, true, queries);
}

// Times `question` alone, each time right after a load of `folder` with kJoinPanel
// made current.
template<class Question>
void timeFirstQuestion(benchmark::State &state, const QString &folder, Question question)
{
    for (auto _ : state) {
        state.PauseTiming();
        const bool loaded = loadLibrary(state, folder);
        if (loaded)
            pnlSetCurrentPanelType(kJoinPanel);
        state.ResumeTiming();
        if (!loaded)
            return;
        benchmark::DoNotOptimize(question());
    }
}

// The first resolution question after a load reads the whole table.
void BM_LibraryFirstResolution(benchmark::State &state)
{
    char name[200];
    timeFirstQuestion(state, generatedFolder(true), [&name] { return pnlGetFirstResolution(name, 199, ""); });
}

void BM_SqliteResolutions(benchmark::State &state)
{
    static const char *const queries[] = {"SELECT * FROM \"Output Resolutions\"", nullptr};
    rawReads(state, true, queries);
}

// The new format reads a panel's applications at the first question about it.
void BM_LibraryNewFormatFirstEmbeddedApp(benchmark::State &state)
{
    timeFirstQuestion(state, generatedFolder(true), pnlGetFirstEmbedApp);
}

void BM_SqliteNewFormatEmbeddedApps(benchmark::State &state)
{
    static const char *const queries[] = {
        "SELECT * FROM \"Embedded App Properties Map\" WHERE \"PANEL NAME\" = "
        "(SELECT \"Panel ID\" FROM \"Panel Definitions\" WHERE \"Panel_Name\" = ?1)",
        "SELECT * FROM \"Embedded Apps List\" WHERE \"PANEL NAME\" = "
        "(SELECT \"Panel ID\" FROM \"Panel Definitions\" WHERE \"Panel_Name\" = ?1)",
        nullptr};
    rawReads(state, true, queries);
}

// The old format reads every panel column of the fallback file at the first question.
void BM_LibraryOldFormatFirstEmbeddedApp(benchmark::State &state)
{
    const QString folder = generatedFolder(false);
    CVorpex32App::SetProgramFolder(folder);
    timeFirstQuestion(state, folder, pnlGetFirstEmbedApp);
    CVorpex32App::SetProgramFolder(QString());
}

void BM_SqliteOldFormatEmbeddedApps(benchmark::State &state)
{
    static const char *const queries[] = {"SELECT * FROM \"Embedded Apps\"", nullptr};
    rawReads(state, false, queries, QStringLiteral("Kelvo-e.mdb"));
}

} // namespace

BENCHMARK(BM_LibraryFirstLookup);
BENCHMARK(BM_SqliteRowWithOpening);
BENCHMARK(BM_SqliteRowSoundsAndSizesWithOpening);
BENCHMARK(BM_LibraryLaterLookup);
BENCHMARK(BM_SqliteRowOnOpenDatabase);
BENCHMARK(BM_LibraryOldFormatFirstPanelChange);
BENCHMARK(BM_SqliteOldFormatJoinDefinitions);
BENCHMARK(BM_LibraryNewFormatFirstDigitalEnumeration);
BENCHMARK(BM_SqliteNewFormatReservedJoins);
BENCHMARK(BM_LibraryLoadAndFirstPad);
BENCHMARK(BM_SqliteLoadTablesAndPads);
BENCHMARK(BM_LibraryFirstResolution);
BENCHMARK(BM_SqliteResolutions);
BENCHMARK(BM_LibraryNewFormatFirstEmbeddedApp);
BENCHMARK(BM_SqliteNewFormatEmbeddedApps);
BENCHMARK(BM_LibraryOldFormatFirstEmbeddedApp);
BENCHMARK(BM_SqliteOldFormatEmbeddedApps);
