// The configurable keypad of the sample, 180 areas: a full repaint beside Qt drawing the
// same shapes and strings into the same image, and a save and reopen beside SQLite
// writing and reading the same rows of the same template by itself, with the same
// snapshot drawn and encoded.
//   build/bin/orbel_bench
#include "BuildFolders.h"
#include "SampleLayout.h"
#include "SqliteRows.h"

#include "platform/painting/PaintContext.h"
#include "virevevo/document/snapshot/OffscreenPanelCapture.h"
#include "virevevo/document/snapshot/SnapshotImage.h"
#include "virevevo/document/VirevevoDoc.h"
#include "virevevo/models/PanelFamilies.h"
#include "virevevo/panel/drawing/PanelRender.h"
#include "virevevo/panel/PanelVirevevo.h"
#include "virevevo/panel/capabilities/SavedPhysicalButtons.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QVariant>

#include <sqlite3.h>

#include <vector>

namespace {

// A new BEXOL-7 layout with a text on each shown cap.
struct Keypad : SampleLayout
{
    Keypad()
        : SampleLayout(QStringLiteral("BEXOL-7"), 20, QStringLiteral("Keypad.egr"))
    {
        for (CAreaVirevevo &area : doc->m_pPanel->ButtonAreas()) {
            if (area.IsVisible)
                area.TextLine1 = QStringLiteral("Scene %1").arg(area.PanelButtonNumber);
        }
    }
};

void BM_OrbelRepaint(benchmark::State &state)
{
    Keypad k;
    QImage image = k.canvas();
    QPainter painter(&image);
    PaintContext dc(painter, PaintContext::Device::Screen, 96, 96);
    const RenderTarget target =
        RenderTarget::of(RenderTarget::Kind::Window, dc, {0, 0, image.width(), image.height()}, *k.doc);
    for (auto _ : state)
        RenderPanel(*k.doc->m_pPanel, *k.doc, target);
}

// The housing, six caps with their profiles, six circles and the caps' texts, by Qt alone.
void BM_OrbelRepaintBaseline(benchmark::State &state)
{
    Keypad k;
    const CPanelVirevevo &panel = *k.doc->m_pPanel;
    struct Cap
    {
        QRect rect;
        QString text;
    };
    std::vector<Cap> caps;
    for (const CAreaVirevevo &area : panel.ButtonAreas()) {
        if (!area.IsVisible)
            continue;
        RECT r = area.Rect;
        panel.ScaleRectForDisplay(&r);
        caps.push_back({QRect(r.left, r.top, r.right - r.left, r.bottom - r.top), area.TextLine1});
    }
    QImage image = k.canvas();
    QPainter painter(&image);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(10);
    painter.setFont(font);
    for (auto _ : state) {
        painter.setBrush(QColor(239, 222, 205));
        painter.drawRoundedRect(QRect(0, 0, 172, 320), 6, 6);
        painter.setBrush(QBrush(QColor(150, 0, 0), Qt::DiagCrossPattern));
        painter.drawRoundedRect(QRect(0, 0, 172, 320), 6, 6);
        painter.setBrush(QColor(239, 222, 205));
        int i = 0;
        for (const Cap &cap : caps) {
            painter.drawRoundedRect(cap.rect.adjusted(-2, -2, 2, 2), 3, 3);
            const int y = cap.rect.top();
            painter.drawPolygon(QPolygon({{210, y}, {210, y + 37}, {202, y + 37}, {206, y}, {210, y}}));
            painter.drawEllipse(QRect(30, 59 + 39 * i++, 5, 5));
            painter.drawText(cap.rect, Qt::AlignCenter, cap.text);
        }
    }
}

void BM_OrbelSaveAndReopen(benchmark::State &state)
{
    Keypad k;
    for (auto _ : state) {
        benchmark::DoNotOptimize(k.doc->SaveLayout(k.path));
        benchmark::DoNotOptimize(k.doc->OpenLayoutFile(k.path));
    }
}

// Runs `sql` once for each row of values, in one prepared statement, reading every
// column it gives.
void runRows(sqlite3 *db, const char *sql, const std::vector<std::vector<QVariant>> &rows)
{
    sqlite3_stmt *stmt = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    for (const std::vector<QVariant> &row : rows) {
        bindValues(stmt, row);
        readAll(stmt);
        sqlite3_reset(stmt);
    }
    sqlite3_finalize(stmt);
}

// The rows a save writes and an open reads: every area with its two fonts, the six
// positions and the snapshot, drawn and encoded as a save does; then each table read
// back and the finish's buttons read.
void BM_OrbelSaveAndReopenSqliteBaseline(benchmark::State &state)
{
    Keypad k;
    const CPanelVirevevo &panel = *k.doc->m_pPanel;
    std::vector<std::vector<QVariant>> areas;
    std::vector<std::vector<QVariant>> fonts;
    for (const CAreaVirevevo &a : panel.ButtonAreas()) {
        areas.push_back({a.PanelButtonNumber, a.ButtonGroupId, a.TabOrder, a.Rect.left, a.Rect.top, a.Rect.right,
                         a.Rect.bottom, a.NumTextLines, a.TextLine1, a.TextLine2, a.ButtonNameInReport,
                         panel.GetPositionCode(a), a.CapColorId, a.TextColorId, a.EnlargeTo, a.IsHidden, a.IsVisible,
                         a.IsUniformFont, a.IsOriginalLF, a.IsButton, a.IsEnlarged, a.IsEnlargable, a.IsVertical,
                         a.CutPath.left, a.CutPath.top, a.CutPath.right, a.CutPath.bottom});
        int line = 1;
        for (const LOGFONT *f : {&a.LogFont1, &a.LogFont2})
            fonts.push_back({line++, a.PanelButtonNumber, f->lfHeight, f->lfWidth, f->lfEscapement, f->lfOrientation,
                             f->lfWeight, f->lfItalic, f->lfUnderline, f->lfStrikeOut, f->lfCharSet,
                             f->lfOutPrecision, f->lfClipPrecision, f->lfQuality, f->lfPitchAndFamily,
                             f->lfFaceName});
    }
    std::vector<std::vector<QVariant>> positions;
    for (const SSavedPhysicalButton &b : dynamic_cast<const ISavedPhysicalButtons &>(panel).SavePhysicalButtons())
        positions.push_back({b.PhysicalButtonNumber, b.Height, b.IsSpacer, b.NormalShingle, b.EngraveConfigType,
                             b.ProgramConfigType});
    sqlite3 *device = openReadOnly(sampleDeviceDatabase());
    const QString path = k.dir.filePath(QStringLiteral("Raw.egr"));
    for (auto _ : state) {
        QFile::remove(path);
        QFile::copy(programDir() + QStringLiteral("/EngravedPanel.mdb"), path);
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        sqlite3 *db = nullptr;
        sqlite3_open(QFile::encodeName(path).constData(), &db);
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        runRows(db,
                "INSERT INTO RequestedButton (PanelButtonNumber, ButtonGroupId, TabOrder, XTopLeft, YTopLeft, "
                "XBottomRight, YBottomRight, NumTextLines, TextLine1, TextLine2, ButtonNameInReport, Justification, "
                "CapColorId, TextColorId, EnlargeTo, IsHidden, IsVisible, IsUniformFont, IsOriginalLF, IsButton, "
                "IsEnlarged, IsEnlargable, IsVertical, CutPathLeft, CutPathTop, CutPathRight, CutPathBottom) VALUES "
                "(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                areas);
        runRows(db, "INSERT INTO Logfont VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)", fonts);
        runRows(db, "INSERT INTO OrbelFields VALUES (?, ?, ?, ?, ?, ?)", positions);
        // The snapshot every save draws and encodes, as the document does.
        const QByteArray picture = EncodeSnapshotJpeg(CapturePanelOffscreen(*k.doc->m_pPanel, *k.doc));
        runRows(db, "INSERT INTO IMAGE VALUES ('Raw.jpg', ?, ?)", {{picture, picture.size()}});
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        for (const char *sql : {"SELECT * FROM GetSavedRequestedButtons", "SELECT * FROM GetSavedLogfont",
                                "SELECT * FROM GetSavedOrbelAreas"})
            runRows(db, sql, {{}});
        sqlite3_close(db);
        runRows(device, "SELECT * FROM qryButtons WHERE ButtonGroupId = 570", {{}});
    }
    sqlite3_close(device);
}

} // namespace

BENCHMARK(BM_OrbelRepaint)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OrbelRepaintBaseline)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OrbelSaveAndReopen)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_OrbelSaveAndReopenSqliteBaseline)->Unit(benchmark::kMillisecond)->UseRealTime();
