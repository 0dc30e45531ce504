// Saving and opening a layout of 240 areas, beside SQLite writing and reading the same
// rows of the same template by itself:
//   build/bin/layout_file_bench
#include "BuildPaths.h"
#include "platform/Registry.h"
#include "virevevo/document/DocumentHost.h"
#include "virevevo/document/RegistryPaths.h"
#include "virevevo/document/VirevevoDoc.h"
#include "virevevo/panel/AreaVirevevo.h"
#include "virevevo/panel/PanelFactory.h"
#include "virevevo/panel/PanelVirevevo.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

#include <sqlite3.h>

namespace {

constexpr int kAreas = 240;

class BenchPanel : public CPanelVirevevo
{
public:
    explicit BenchPanel(const PanelContext &context) : CPanelVirevevo(context)
    {
        CreateAreas<CAreaVirevevo>(context.document->m_PanelInfo.NumButtons);
    }
};

class EmbeddedHost : public IDocumentHost
{
public:
    bool isEmbedded() const override { return true; }
    bool fireEvent(const QString &, const QVariantList &) override { return true; }
};

// A document on the sample device database, in a registry of its own, holding a
// KORVAN-1 layout of 240 areas with text.
struct Layout
{
    Layout()
    {
        qputenv("DOVIZERO_REGISTRY_DIR", registry.path().toUtf8());
        RegistryKey key = RegistryKey::create(RegistryHive::LocalMachine, RegistryPaths::DeviceDatabase);
        key.setValue(QStringLiteral("TalvorinDBPath"), QStringLiteral(DOVIZERO_SAMPLE_DIR "/Database"));
        key.setValue(QStringLiteral("Version"), QStringLiteral("20.00.000"));
        PanelFactory::RegisterPanelClass(PanelFactory::ClassNameForId(99), [](const PanelContext &context) {
            return std::make_unique<BenchPanel>(context);
        });
        doc = std::make_unique<CVirevevoDoc>(&host);
        doc->m_strProgramFolder = QStringLiteral(DOVIZERO_PROGRAM_DIR "/");
        SPanelInfo &info = doc->m_PanelInfo;
        info.ModelId = QStringLiteral("KV1-B");
        info.PanelName = QStringLiteral("KORVAN-1");
        info.BezelFinishName = QStringLiteral("Black");
        info.BezelFinishId = 1001;
        info.BezelFinishGroupId = 10;
        info.ClassID = 99;
        info.NumButtons = kAreas;
        doc->m_pPanel = std::make_unique<BenchPanel>(doc->MakePanelContext());
        for (int i = 1; i <= kAreas; ++i) {
            CAreaVirevevo &area = *doc->m_pPanel->Area(i);
            area.PanelButtonNumber = i;
            area.IsVisible = 1;
            area.TextLine1 = QStringLiteral("Scene %1").arg(i);
            area.TextLine2 = QStringLiteral("Lights");
        }
        path = dir.filePath(QStringLiteral("Bench.egr"));
    }

    QTemporaryDir registry;
    QTemporaryDir dir;
    EmbeddedHost host;
    std::unique_ptr<CVirevevoDoc> doc;
    QString path;
};

void BM_SaveLayout(benchmark::State &state)
{
    Layout layout;
    for (auto _ : state)
        benchmark::DoNotOptimize(layout.doc->SaveLayout(layout.path));
}
BENCHMARK(BM_SaveLayout)->Unit(benchmark::kMillisecond);

void BM_OpenLayout(benchmark::State &state)
{
    Layout layout;
    layout.doc->SaveLayout(layout.path);
    for (auto _ : state)
        benchmark::DoNotOptimize(layout.doc->OpenLayoutFile(layout.path));
}
BENCHMARK(BM_OpenLayout)->Unit(benchmark::kMillisecond);

void exec(sqlite3 *db, const char *sql)
{
    sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
}

// The baseline: copy the template and insert the same rows with prepared statements in
// one transaction.
void BM_SqliteWriteBaseline(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Raw.egr"));
    for (auto _ : state) {
        QFile::remove(path);
        QFile::copy(QStringLiteral(DOVIZERO_PROGRAM_DIR "/EngravedPanel.mdb"), path);
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        sqlite3 *db = nullptr;
        sqlite3_open(QFile::encodeName(path).constData(), &db);
        exec(db, "BEGIN");
        sqlite3_stmt *area = nullptr;
        sqlite3_prepare_v2(db, "INSERT INTO RequestedButton (PanelButtonNumber, TextLine1, TextLine2, IsVisible) "
                               "VALUES (?1, ?2, 'Lights', -1)", -1, &area, nullptr);
        sqlite3_stmt *font = nullptr;
        sqlite3_prepare_v2(db, "INSERT INTO Logfont (LineNumber, PanelButtonNumber, lfHeight, lfFaceName) "
                               "VALUES (?1, ?2, 80, 'Arial')", -1, &font, nullptr);
        for (int i = 1; i <= kAreas; ++i) {
            const QByteArray text = QStringLiteral("Scene %1").arg(i).toUtf8();
            sqlite3_bind_int(area, 1, i);
            sqlite3_bind_text(area, 2, text.constData(), int(text.size()), SQLITE_TRANSIENT);
            sqlite3_step(area);
            sqlite3_reset(area);
            for (int line = 1; line <= 2; ++line) {
                sqlite3_bind_int(font, 1, line);
                sqlite3_bind_int(font, 2, i);
                sqlite3_step(font);
                sqlite3_reset(font);
            }
        }
        sqlite3_finalize(area);
        sqlite3_finalize(font);
        exec(db, "INSERT INTO PanelInfo (PanelName) VALUES ('KORVAN-1 Touch'); INSERT INTO Version VALUES (4); COMMIT");
        sqlite3_close(db);
    }
}
BENCHMARK(BM_SqliteWriteBaseline)->Unit(benchmark::kMillisecond);

// The baseline: read every row of the saved queries the open reads.
void BM_SqliteReadBaseline(benchmark::State &state)
{
    Layout layout;
    layout.doc->SaveLayout(layout.path);
    for (auto _ : state) {
        sqlite3 *db = nullptr;
        sqlite3_open_v2(QFile::encodeName(layout.path).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
        for (const char *sql : {"SELECT * FROM PanelInfo", "SELECT * FROM GetSavedOrderInfo",
                                "SELECT * FROM GetSavedRequestedButtons", "SELECT * FROM GetSavedLogfont",
                                "SELECT * FROM Version", "SELECT * FROM ApplicationVersion",
                                "SELECT * FROM qryGetSavedPaperGroupTitles"}) {
            sqlite3_stmt *stmt = nullptr;
            sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
            while (sqlite3_step(stmt) == SQLITE_ROW)
                benchmark::DoNotOptimize(sqlite3_column_text(stmt, 0));
            sqlite3_finalize(stmt);
        }
        sqlite3_close(db);
    }
}
BENCHMARK(BM_SqliteReadBaseline)->Unit(benchmark::kMillisecond);

} // namespace
