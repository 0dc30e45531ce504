// Saving and opening a layout of 240 areas, beside SQLite writing and reading the same
// rows of the same template by itself. A save also draws the panel and encodes its
// picture, which the baseline only stores: BM_SnapshotJpeg measures that part alone.
// The open also reads the device database, and so does its baseline.
//   build/bin/layout_file_bench
#include "BenchPanel.h"
#include "BuildFolders.h"
#include "EmbeddedHost.h"
#include "SampleDeviceDatabase.h"
#include "SqliteRows.h"
#include "virevevo/document/snapshot/OffscreenPanelCapture.h"
#include "virevevo/document/snapshot/SnapshotImage.h"
#include "virevevo/document/VirevevoDoc.h"
#include "virevevo/panel/areas/AreaVirevevo.h"
#include "virevevo/panel/PanelFactory.h"
#include "virevevo/panel/PanelVirevevo.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>
#include <QVariant>

#include <sqlite3.h>

namespace {

constexpr int kAreas = 240;

// A document on the sample device database, in a registry of its own, holding a
// KORVAN-1 layout of 240 areas with text.
struct Layout
{
    Layout()
    {
        UseSampleDeviceDatabase(registry);
        PanelFactory::RegisterPanelClass(PanelClass::VirevevoPlus, QStringLiteral("BenchPanel"),
                                         [](const PanelContext &context) { return std::make_unique<BenchPanel>(context); });
        doc = std::make_unique<CVirevevoDoc>(&host);
        doc->m_strProgramFolder = programDir() + QStringLiteral("/");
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
BENCHMARK(BM_SaveLayout)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_OpenLayout(benchmark::State &state)
{
    Layout layout;
    layout.doc->SaveLayout(layout.path);
    for (auto _ : state)
        benchmark::DoNotOptimize(layout.doc->OpenLayoutFile(layout.path));
}
BENCHMARK(BM_OpenLayout)->Unit(benchmark::kMillisecond)->UseRealTime();

void exec(sqlite3 *db, const char *sql)
{
    sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
}

// Prepares `sql`, binds `values` in order and runs it to its end, reading every column
// of every row it gives.
void run(sqlite3 *db, const char *sql, std::initializer_list<QVariant> values = {})
{
    sqlite3_stmt *stmt = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    bindValues(stmt, values);
    readAll(stmt);
    sqlite3_finalize(stmt);
}

// The picture a save stores, made once: the baseline stores the same bytes.
QByteArray snapshotOf(Layout &layout)
{
    return EncodeSnapshotJpeg(CapturePanelOffscreen(*layout.doc->m_pPanel, *layout.doc));
}

// The part of a save that is no database work: drawing the panel and encoding the JPEG.
void BM_SnapshotJpeg(benchmark::State &state)
{
    Layout layout;
    for (auto _ : state)
        benchmark::DoNotOptimize(snapshotOf(layout));
}
BENCHMARK(BM_SnapshotJpeg)->Unit(benchmark::kMillisecond)->UseRealTime();

// The baseline: copy the template and write the rows a save writes, every column of
// them, with one prepared statement per table in one transaction.
void BM_SqliteWriteBaseline(benchmark::State &state)
{
    Layout layout;
    const QByteArray jpeg = snapshotOf(layout);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Raw.egr"));
    for (auto _ : state) {
        QFile::remove(path);
        QFile::copy(programDir() + QStringLiteral("/EngravedPanel.mdb"), path);
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        sqlite3 *db = nullptr;
        sqlite3_open(QFile::encodeName(path).constData(), &db);
        exec(db, "BEGIN");
        run(db, "INSERT INTO PanelInfo VALUES ('KV1-B', 'KORVAN-1 Touch', 'Black', 1001, 10, 1, 3, 2, 3, 1, 1, 3, 5, "
                "0, 5200, 4100, 240, 10, 101, 99, 0, 0, 0, -1, -1, -1, -1, '1,2,3', 'All', 'All')");
        run(db, "INSERT INTO OrderInfo VALUES ('Northwind', 'Monday, March 02, 2026', '12 Harbour Road', '', '', "
                "'NW-1', '', '', '', '', '', 1)");
        // Every value of an area and of its two fonts is bound from the area, as the
        // program's writer takes them.
        sqlite3_stmt *area = nullptr;
        sqlite3_prepare_v2(db, "INSERT INTO RequestedButton (PanelButtonNumber, ButtonGroupId, TabOrder, XTopLeft, "
                               "YTopLeft, XBottomRight, YBottomRight, NumTextLines, TextLine1, TextLine2, "
                               "ButtonNameInReport, Justification, CapColorId, TextColorId, EnlargeTo, IsHidden, "
                               "IsVisible, IsUniformFont, IsOriginalLF, IsButton, IsEnlarged, IsEnlargable, IsVertical, "
                               "CutPathLeft, CutPathTop, CutPathRight, CutPathBottom) VALUES (?, ?, ?, ?, ?, ?, ?, ?, "
                               "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                           -1, &area, nullptr);
        sqlite3_stmt *font = nullptr;
        sqlite3_prepare_v2(db, "INSERT INTO Logfont VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)", -1, &font,
                           nullptr);
        const CPanelVirevevo &panel = *layout.doc->m_pPanel;
        for (int i = 1; i <= kAreas; ++i) {
            const CAreaVirevevo &a = *panel.Area(i);
            const int numbers[] = {a.PanelButtonNumber, a.ButtonGroupId, a.TabOrder, a.Rect.left, a.Rect.top,
                                   a.Rect.right, a.Rect.bottom, a.NumTextLines};
            int index = 1;
            for (const int number : numbers)
                sqlite3_bind_int(area, index++, number);
            bindText(area, index++, a.TextLine1);
            bindText(area, index++, a.TextLine2);
            bindText(area, index++, a.ButtonNameInReport);
            const int more[] = {panel.GetPositionCode(a), a.CapColorId, a.TextColorId, a.EnlargeTo,
                                a.IsHidden ? -1 : 0, a.IsVisible ? -1 : 0, a.IsUniformFont ? -1 : 0,
                                a.IsOriginalLF ? -1 : 0, a.IsButton ? -1 : 0, a.IsEnlarged ? -1 : 0,
                                a.IsEnlargable ? -1 : 0, a.IsVertical ? -1 : 0, a.CutPath.left, a.CutPath.top,
                                a.CutPath.right, a.CutPath.bottom};
            for (const int number : more)
                sqlite3_bind_int(area, index++, number);
            sqlite3_step(area);
            sqlite3_reset(area);
            writeFontRow(font, 1, a.PanelButtonNumber, a.LogFont1);
            writeFontRow(font, 2, a.PanelButtonNumber, a.LogFont2);
        }
        sqlite3_finalize(area);
        sqlite3_finalize(font);
        run(db, "INSERT INTO Version VALUES (4)");
        for (const char *name : {"Dovizero Version", "DeviceDatabase Version", "ZizadiviRed Version"})
            run(db, "UPDATE ApplicationVersion SET \"Version Number\" = '5.04.020' WHERE \"Version Name\" = ?1",
                {QString::fromLatin1(name)});
        run(db, "INSERT INTO IMAGE VALUES ('Raw.jpg', ?1, ?2)", {jpeg, jpeg.size()});
        exec(db, "COMMIT");
        sqlite3_close(db);
    }
}
BENCHMARK(BM_SqliteWriteBaseline)->Unit(benchmark::kMillisecond)->UseRealTime();

// The baseline: read every row the open reads, of the layout file and of the device
// database, each query once as the open runs it.
void BM_SqliteReadBaseline(benchmark::State &state)
{
    Layout layout;
    layout.doc->SaveLayout(layout.path);
    // The program keeps the device database open from one layout to the next.
    sqlite3 *device = openReadOnly(sampleDeviceDatabase());
    for (auto _ : state) {
        sqlite3 *db = nullptr;
        sqlite3_open_v2(QFile::encodeName(layout.path).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
        for (const char *sql : {"SELECT * FROM ApplicationVersion", "SELECT * FROM PanelInfo",
                                "SELECT * FROM GetSavedRequestedButtons WHERE TextLine1 <> '' LIMIT 1",
                                "SELECT * FROM Version", "SELECT * FROM GetSavedOrderInfo",
                                "SELECT * FROM GetSavedRequestedButtons", "SELECT * FROM GetSavedLogfont",
                                "SELECT * FROM qryGetSavedPaperGroupTitles"})
            run(db, sql);
        sqlite3_close(db);
        db = device;
        run(db, "SELECT * FROM \"Dovizero Definitions\" WHERE \"Panel ID\" = 101");
        run(db, "SELECT * FROM \"Database Versions\" ORDER BY \"Version ID\"");
        run(db, "SELECT * FROM qryButtons WHERE ButtonGroupId = 10");
        run(db, "SELECT * FROM \"Dovizero Definitions\" WHERE Panel_Name = 'KORVAN-1'");
        run(db, "SELECT * FROM PanelFontUsage WHERE PanelId = 101");
        run(db, "SELECT * FROM PanelPrintOptions WHERE PanelId = 101");
        run(db, "SELECT * FROM BezelFinishes WHERE BezelFinishGroupId = 10 AND BezelFinishId = 1001");
        run(db, "SELECT * FROM BezelFinishes WHERE BezelFinishId = 1001");
        run(db, "SELECT * FROM qryButtons WHERE ButtonGroupId = 10");
        run(db, "SELECT * FROM \"Dovizero Definitions\" WHERE Panel_Name = 'KORVAN-1'");
        run(db, "SELECT * FROM BezelFinishes WHERE BezelFinishGroupId = 10");
        run(db, "SELECT * FROM Colors WHERE ColorId = 1");
    }
    sqlite3_close(device);
}
BENCHMARK(BM_SqliteReadBaseline)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
