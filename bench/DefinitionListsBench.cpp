// A new layout made on a device database whose every model definition carries id lists
// of 200,000 entries (combinable buttons, combinable spaces, engravable text), beside
// SQLite reading the chosen model's definition row, with its lists, by itself.
//   build/bin/definition_lists_bench
#include "BuildFolders.h"
#include "EmbeddedHost.h"

#include "platform/Registry.h"
#include "virevevo/document/RegistryPaths.h"
#include "virevevo/document/VirevevoDoc.h"
#include "virevevo/models/PanelFamilies.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <sqlite3.h>

namespace {

constexpr int kListEntries = 200000;
const char *const kModel = "HULVAN-1";

// A copy of the sample device database with the long lists, named in a registry of
// its own.
struct LongListDatabase
{
    LongListDatabase()
    {
        qputenv("DOVIZERO_REGISTRY_DIR", registry.path().toUtf8());
        const QString path = dir.filePath(QStringLiteral("ZizadiviRed.mdb"));
        QFile::copy(sampleDir() + QStringLiteral("/Database/ZizadiviRed.mdb"), path);
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        QStringList ids;
        for (int i = 0; i < kListEntries; ++i)
            ids << QString::number(i % 200 + 1);
        const QByteArray list = ids.join(QLatin1Char(',')).toUtf8();
        sqlite3_open(path.toUtf8().constData(), &db);
        sqlite3_stmt *stmt = nullptr;
        sqlite3_prepare_v2(db,
                           "UPDATE [Dovizero Definitions] SET AllowedCombinableButtons = ?1, "
                           "CombinableSpacesAllowed = ?1, AllowedEngravableText = ?1",
                           -1, &stmt, nullptr);
        sqlite3_bind_text(stmt, 1, list.constData(), int(list.size()), SQLITE_STATIC);
        sqlite3_step(stmt);
        sqlite3_finalize(stmt);
        RegistryKey key = RegistryKey::create(RegistryHive::LocalMachine, RegistryPaths::DeviceDatabase);
        key.setValue(QStringLiteral("TalvorinDBPath"), dir.path());
        key.setValue(QStringLiteral("Version"), QStringLiteral("20.00.000"));
    }
    ~LongListDatabase() { sqlite3_close(db); }

    QTemporaryDir registry;
    QTemporaryDir dir;
    sqlite3 *db = nullptr;
};

void BM_NewProjectWithLongIdLists(benchmark::State &state)
{
    RegisterAllPanelFamilies();
    LongListDatabase database;
    EmbeddedHost host;
    CVirevevoDoc doc(&host);
    for (auto _ : state)
        benchmark::DoNotOptimize(doc.NewProjectForModel(QString::fromLatin1(kModel)));
}
BENCHMARK(BM_NewProjectWithLongIdLists)->Unit(benchmark::kMillisecond)->UseRealTime();

// The baseline: the model's definition row read through SQLite, its texts taken as the
// program takes them.
void BM_SqliteReadsTheModelsDefinition(benchmark::State &state)
{
    LongListDatabase database;
    for (auto _ : state) {
        sqlite3_stmt *stmt = nullptr;
        sqlite3_prepare_v2(database.db, "SELECT * FROM [Dovizero Definitions] WHERE Panel_Name = ?", -1, &stmt,
                           nullptr);
        sqlite3_bind_text(stmt, 1, kModel, -1, SQLITE_STATIC);
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            for (int c = 0; c < sqlite3_column_count(stmt); ++c) {
                if (sqlite3_column_type(stmt, c) == SQLITE_TEXT)
                    benchmark::DoNotOptimize(QString::fromUtf8(
                        reinterpret_cast<const char *>(sqlite3_column_text(stmt, c)), sqlite3_column_bytes(stmt, c)));
            }
        }
        sqlite3_finalize(stmt);
    }
}
BENCHMARK(BM_SqliteReadsTheModelsDefinition)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
