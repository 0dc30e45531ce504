/*
 * Checks that the document answers finish and version questions from facts read in
 * ReloadDeviceFacts, not by a query at each call. The tests change the finish or the database,
 * reload, and compare the answers. The last one changes the finish through the dialog and then
 * counts the statements SQLite runs during drawing.
 */
#include "LayoutSetupFixture.h"

#include "platform/painting/PaintContext.h"

#include <QImage>
#include <QPainter>

#include <sqlite3.h>

namespace {

using DeviceFactsTest = LayoutSetupTest;

// Counts the statements run on one connection while it lives.
class StatementCounter
{
public:
    explicit StatementCounter(CDaoDatabase *db) : m_db(db->handle())
    {
        // SQLite holds one trace callback per connection and keeps the raw pointer given here, so
        // the counter must stay at the same address while it is registered.
        sqlite3_trace_v2(m_db, SQLITE_TRACE_STMT, &StatementCounter::onStatement, this);
    }
    // An empty mask and a null callback end the tracing; otherwise SQLite would go on calling into
    // a destroyed counter.
    ~StatementCounter() { sqlite3_trace_v2(m_db, 0, nullptr, nullptr); }
    int count() const { return m_count; }

private:
    static int onStatement(unsigned, void *context, void *, void *)
    {
        ++static_cast<StatementCounter *>(context)->m_count;
        return 0;
    }

    sqlite3 *m_db;
    int m_count = 0;
};

TEST_F(DeviceFactsTest, FinishFlagsFollowTheCurrentFinish)
{
    struct Case
    {
        int finishId;
        bool paperCut;
        bool bezelOnly;
    };
    const Case cases[] = {
        {.finishId = 4001, .paperCut = true, .bezelOnly = false},
        {.finishId = 3002, .paperCut = false, .bezelOnly = true},
        {.finishId = 1001, .paperCut = false, .bezelOnly = false},
        {.finishId = 0, .paperCut = false, .bezelOnly = false},
    };
    CVirevevoDoc &d = open();
    // One document runs through all the cases, so each reload must also clear what the last one
    // set: 4001 turns paper cut on, 3002 has to turn it off.
    for (const Case &c : cases) {
        d.m_PanelInfo.BezelFinishId = c.finishId;
        d.ReloadDeviceFacts();
        EXPECT_EQ(d.IsPaperCutFinish(), c.paperCut) << c.finishId;
        EXPECT_EQ(d.IsEngraveOnBezelOnlyFinish(), c.bezelOnly) << c.finishId;
    }
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(DeviceFactsTest, AReloadReadsTheFactsAgain)
{
    auto copy = deviceCopy();
    CVirevevoDoc &d = open(copy->folder());
    d.m_PanelInfo.BezelFinishId = 1001;
    d.ReloadDeviceFacts();
    ASSERT_FALSE(d.IsPaperCutFinish());
    ASSERT_EQ(d.DeviceDbVersion().Id, 75);

    execute(copy->path(), "UPDATE BezelFinishes SET IsPaperCut = -1 WHERE BezelFinishId = 1001;"
                          "INSERT INTO \"Database Versions\" VALUES (80, '21.00.000', -1)");
    // The row has already changed, yet the old answer stands until the next reload.
    EXPECT_FALSE(d.IsPaperCutFinish());
    d.ReloadDeviceFacts();
    EXPECT_TRUE(d.IsPaperCutFinish());
    EXPECT_EQ(d.DeviceDbVersion().Id, 80);
}

// A finish chosen in the dialog, then the first paint: whatever drawing needs of the
// device database was read when the finish changed.
TEST_F(DeviceFactsTest, TheFirstPaintAfterAFinishChangeRunsNoStatement)
{
    CPanelVirevevo &panel = makeSetupPanel(6, 90, 90);
    SPanelInfo chosen = doc->m_PanelInfo;
    chosen.BezelFinishId = 4001;
    dialog.answer = chosen;
    ASSERT_TRUE(panel.ChooseFacePlateTrim());
    for (CAreaVirevevo &area : panel.ButtonAreas()) {
        area.Rect = {600, -700, 2500, -1500};
        area.IsButton = 1;
        area.IsHidden = area.IsVisible = 1;
        area.AnalogFeedback = 50;
    }

    QImage image(400, 400, QImage::Format_RGB32);
    QPainter painter(&image);
    PaintContext dc(painter, PaintContext::Device::Screen, 96, 96);
    // Counting starts after the finish change, so statements run while choosing the finish are not
    // included.
    StatementCounter statements(doc->m_pDeviceDb->Init(0));
    panel.DrawPanel(dc, *doc, RECT{0, 0, 400, 400});
    panel.DrawAnalogFeedback(dc, *doc);
    panel.DrawAreasText(dc, RECT{0, 0, 400, 400});
    panel.DrawAreaFrames(dc, RECT{0, 0, 400, 400});
    RECT wide{0, 0, 9000, -2000};
    EXPECT_EQ(panel.FitRectWidth(&wide), 1) << "a paper-cut finish is printed as it is";
    EXPECT_EQ(statements.count(), 0);
    EXPECT_TRUE(messages.shown.empty());
}

} // namespace
