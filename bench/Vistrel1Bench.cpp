// The coloured-cap keypad: a full repaint of its 240-area panel beside bare QPainter
// drawing the same body, caps, frames and texts into the same image; and a save plus a
// reopen of its layout beside SQLite writing the same 44-column rows and font rows of the
// same template and reading them back with the device table, the snapshot drawn and
// encoded as a save does.
//   build/bin/vistrel1_bench
#include "SampleLayout.h"
#include "SqliteRows.h"
#include "platform/painting/PaintContext.h"
#include "virevevo/document/snapshot/OffscreenPanelCapture.h"
#include "virevevo/document/snapshot/SnapshotImage.h"
#include "virevevo/document/VirevevoDoc.h"
#include "virevevo/models/PanelFamilies.h"
#include "virevevo/models/vistrel/PanelVistrel1.h"
#include "virevevo/panel/drawing/PanelRender.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <sqlite3.h>

namespace {

// A new VISTREL-1 layout of the sample, every text area with two lines of text and
// every division line drawn.
struct Keypad : SampleLayout
{
    // The base constructor has already created the document and its panel, so the areas exist when
    // this body walks them.
    Keypad()
        : SampleLayout(QStringLiteral("VISTREL-1"), 610, QStringLiteral("Caps.egr"))
    {
        for (CAreaVirevevo &area : doc->m_pPanel->ButtonAreas()) {
            // Button areas keep what the new layout gave them; just the text areas between them
            // are filled.
            if (area.IsButton)
                continue;
            area.TextLine1 = QStringLiteral("Zone %1").arg(area.PanelButtonNumber);
            area.TextLine2 = QStringLiteral("Lights");
            // These four values are what the SQLite baseline writes as DrawLine1 to DrawLine4.
            area.FamilyValues = {1, 1, 1, 1};
        }
        image = canvas();
        doc->m_OrderInfo.DealerName = QStringLiteral("Northwind");
    }

    // The cast is unchecked: it holds because the constructor asks for the VISTREL-1 model. The
    // reference is not const even from a const Keypad, as the document is held by pointer.
    CPanelVistrel1 &panel() const { return static_cast<CPanelVistrel1 &>(*doc->m_pPanel); }

    // Allocated once and painted over on every pass, so the repaint timings leave out creating the
    // image.
    QImage image;
};

void BM_Vistrel1Repaint(benchmark::State &state)
{
    Keypad keypad;
    for (auto _ : state) {
        keypad.image.fill(Qt::white);
        QPainter painter(&keypad.image);
        PaintContext dc(painter, PaintContext::Device::Screen, 96, 96);
        // The target is built on this pass's painter and context, so it is made after them and
        // goes before them at the end of the pass.
        RenderTarget target = RenderTarget::of(RenderTarget::Kind::Window, dc,
                                               {0, 0, keypad.image.width(), keypad.image.height()}, *keypad.doc);
        target.showLines = true;
        target.showText = true;
        RenderPanel(keypad.panel(), *keypad.doc, target);
    }
}
BENCHMARK(BM_Vistrel1Repaint)->Unit(benchmark::kMillisecond)->UseRealTime();

// The baseline: the same shapes and strings with QPainter alone.
void BM_QPainterRepaintBaseline(benchmark::State &state)
{
    Keypad keypad;
    const CPanelVistrel1 &panel = keypad.panel();
    // Takes the rectangle by value because ScaleRectForDisplay changes it in place; the area's own
    // rectangle must stay in layout units for the next pass.
    const auto scaled = [&](RECT r) {
        panel.ScaleRectForDisplay(&r);
        return QRectF(r.left, r.top, r.right - r.left, r.bottom - r.top);
    };
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(11);
    for (auto _ : state) {
        keypad.image.fill(Qt::white);
        QPainter painter(&keypad.image);
        // In layout units y falls towards the bottom, so this body runs from -120 down to -6720:
        // 2490 wide and 6600 high. The fills are opaque, so the order is body, white field, then
        // areas; a later fill would cover what is under it.
        painter.fillRect(scaled({80, -120, 2570, -6720}), Qt::black);
        painter.fillRect(scaled({130, -1440, 2480, -5205}), Qt::white);
        painter.setFont(font);
        for (const CAreaVirevevo &area : panel.ButtonAreas()) {
            if (!area.IsVisible)
                continue;
            if (area.IsButton) {
                painter.setPen(Qt::black);
                painter.setBrush(area.CapColor.toQColor());
                // A cap is drawn from HitRect, while text areas below use Rect. The pen gives the
                // outline and the brush the fill in one call.
                painter.drawRoundedRect(scaled(area.HitRect), 7, 7);
                continue;
            }
            const QRectF r = scaled(area.Rect);
            painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
            // The painter keeps its brush between areas, so without this the frame would be filled
            // with the colour of the last cap drawn.
            painter.setBrush(Qt::NoBrush);
            // The frame is 2 pixels wider on each side, its top 6 lower and its bottom 12 lower. A
            // text area at (10, 50) of 100 by 20 gets a frame at (8, 56) of 104 by 26.
            painter.drawRect(r.adjusted(-2, 6, 2, 12));
            painter.setPen(Qt::black);
            // Both lines go out as one string, such as "Zone 5 Lights", so each text area costs a
            // single drawText call.
            painter.drawText(r, Qt::AlignCenter, area.TextLine1 + QLatin1Char(' ') + area.TextLine2);
        }
    }
}
BENCHMARK(BM_QPainterRepaintBaseline)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Vistrel1SaveAndReopen(benchmark::State &state)
{
    Keypad keypad;
    for (auto _ : state) {
        // Saving comes first because the reopen reads the file just written. The same document
        // serves all passes, so from the second pass on it saves what the previous reopen loaded.
        benchmark::DoNotOptimize(keypad.doc->SaveLayout(keypad.path));
        benchmark::DoNotOptimize(keypad.doc->OpenLayoutFile(keypad.path));
    }
}
// Wall-clock time also counts waiting for the disk, which CPU time would leave out.
BENCHMARK(BM_Vistrel1SaveAndReopen)->Unit(benchmark::kMillisecond)->UseRealTime();

// Prepares, runs and finalizes one query. Reading each column as text makes SQLite convert numbers
// too. If the SQL does not prepare, the statement stays null, the first step returns an error
// instead of a row, and finalizing null does nothing.
void readAll(sqlite3 *db, const char *sql)
{
    sqlite3_stmt *stmt = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        for (int c = 0; c < sqlite3_column_count(stmt); ++c)
            benchmark::DoNotOptimize(sqlite3_column_text(stmt, c));
    }
    sqlite3_finalize(stmt);
}

// The baseline: copy the template, write every area's 44 columns and two font rows and
// the snapshot, drawn and encoded, in one transaction, then read the areas, fonts and
// the device table.
void BM_SqliteSaveAndReopenBaseline(benchmark::State &state)
{
    Keypad keypad;
    CPanelVistrel1 &panel = keypad.panel();
    const QString path = keypad.dir.filePath(QStringLiteral("Raw.egr"));
    // Opened once outside the loop: a pass is charged for reading the device table, not for
    // opening its database.
    sqlite3 *device = openReadOnly(sampleDeviceDatabase());
    for (auto _ : state) {
        // QFile::copy does not overwrite, so the file of the previous pass has to go first;
        // otherwise the inserts would add to its rows.
        QFile::remove(path);
        QFile::copy(programDir() + QStringLiteral("/EngravedPanel.mdb"), path);
        // The copy takes over the template's permissions, and a read-only template would give a
        // file that cannot be written.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        sqlite3 *db = nullptr;
        sqlite3_open(QFile::encodeName(path).constData(), &db);
        // Without an open transaction every insert would commit on its own, and the baseline would
        // mostly time those commits.
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_stmt *row = nullptr;
        sqlite3_prepare_v2(db, "INSERT INTO RequestedButton (PanelButtonNumber, ButtonGroupId, TabOrder, XTopLeft, "
                               "YTopLeft, XBottomRight, YBottomRight, NumTextLines, Justification, CapColorId, "
                               "TextColorId, EnlargeTo, IsHidden, IsVisible, IsUniformFont, IsOriginalLF, IsButton, "
                               "IsEnlarged, IsEnlargable, IsVertical, CutPathLeft, CutPathTop, CutPathRight, "
                               "CutPathBottom, CanVisibilityChange, CanChooseLED, HasLED, CapLeft, CapTop, CapRight, "
                               "CapBottom, CapRed, CapGreen, CapBlue, ComboId, TopLeftComboId, MaxTextLines, "
                               "DrawLine1, DrawLine2, DrawLine3, DrawLine4, TextLine1, TextLine2, ButtonNameInReport) "
                               "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                               "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                           -1, &row, nullptr);
        sqlite3_stmt *font = nullptr;
        // No columns are named, so the values follow the table's own order. The 16 parameters are
        // the 15 integers and the face name that writeFontRow binds.
        sqlite3_prepare_v2(db, "INSERT INTO Logfont VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)", -1, &font,
                           nullptr);
        for (const auto &[index, area] : panel.ModelAreas<CAreaVistrel1>(CPanelVistrel1::Traits.model.lastIndex)) {
            const RECT &r = area.Rect;
            const RECT &c = area.HitRect;
            const RECT &p = area.CutPath;
            // The order must match the column list of the INSERT, since binding goes by position
            // alone. These are 41 integers; the three texts after them make up the 44 columns.
            const int numbers[] = {index, area.ButtonGroupId, area.TabOrder, r.left, r.top, r.right, r.bottom,
                                   area.NumTextLines, panel.GetPositionCode(area), area.CapColorId, area.TextColorId,
                                   area.EnlargeTo, area.IsHidden, area.IsVisible, area.IsUniformFont,
                                   area.IsOriginalLF, area.IsButton, area.IsEnlarged, area.IsEnlargable,
                                   area.IsVertical, p.left, p.top, p.right, p.bottom, area.CanVisibilityChange,
                                   area.CanChooseLED, area.HasLED, c.left, c.top, c.right, c.bottom,
                                   area.CapColor.red, area.CapColor.green, area.CapColor.blue, area.ComboId,
                                   area.TopLeftComboId, area.MaxTextLines, area.FamilyValues[0],
                                   area.FamilyValues[1], area.FamilyValues[2], area.FamilyValues[3]};
            int column = 1;
            // Leaves column at 42, where the texts continue: 42 and 43 for the two lines, 44 for
            // the report name.
            for (const int number : numbers)
                sqlite3_bind_int(row, column++, number);
            bindText(row, column++, area.TextLine1);
            bindText(row, column++, area.TextLine2);
            bindText(row, column, area.ButtonNameInReport);
            sqlite3_step(row);
            // A statement that has been stepped must be reset before it takes new bindings, so
            // this prepares it for the next area.
            sqlite3_reset(row);
            writeFontRow(font, 1, index, area.LogFont1);
            writeFontRow(font, 2, index, area.LogFont2);
        }
        // SQLite refuses to close a connection that still has statements, so each one is finalized
        // before sqlite3_close.
        sqlite3_finalize(row);
        sqlite3_finalize(font);
        // The snapshot every save draws and encodes, as the document does.
        const QByteArray jpeg = EncodeSnapshotJpeg(CapturePanelOffscreen(panel, *keypad.doc));
        sqlite3_stmt *image = nullptr;
        // The numbered parameters are the picture's bytes and their count, which has a column of
        // its own.
        sqlite3_prepare_v2(db, "INSERT INTO IMAGE VALUES ('Raw.jpg', ?1, ?2)", -1, &image, nullptr);
        sqlite3_bind_blob(image, 1, jpeg.constData(), int(jpeg.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int(image, 2, int(jpeg.size()));
        sqlite3_step(image);
        sqlite3_finalize(image);
        // Committing before the reads puts the cost of writing the file inside the timed pass.
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        readAll(db, "SELECT * FROM PanelInfo");
        readAll(db, "SELECT * FROM GetSavedRequestedButtons");
        readAll(db, "SELECT * FROM GetSavedLogfont");
        sqlite3_close(db);
        // The quotes are needed because of the hyphen, which SQL would otherwise read as a minus
        // sign.
        readAll(device, "SELECT * FROM \"VISTREL2-Buttons\"");
    }
    sqlite3_close(device);
}
BENCHMARK(BM_SqliteSaveAndReopenBaseline)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
