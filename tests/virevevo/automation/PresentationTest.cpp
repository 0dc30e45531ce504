/*
 * Checks what a host receives when it asks for the picture and size of its item, and how that size
 * follows from the panel. The first two tests go over the bus: commands pass through automation(),
 * and results come back through the fixture's picture() and extent(). The last two call the
 * server's methods directly on a panel made by givePanel(), so that the sums can be checked in
 * whole pixels. In each test serve() comes first, because the document and server used afterwards
 * depend on it.
 */
#include "AutomationFixture.h"
#include "ChangedCounter.h"

#include "virevevo/automation/AutomationShell.h"

#include <QDBusConnectionInterface>
#include <QImage>

#include <set>

namespace {

// Samples each fourth pixel across and down, so the result is a lower bound: a colour lying
// between the samples is missed. A null image has no rows and gives 0.
int distinctColours(const QImage &image)
{
    std::set<QRgb> colours;
    for (int y = 0; y < image.height(); y += 4)
        for (int x = 0; x < image.width(); x += 4)
            colours.insert(image.pixel(x, y));
    return int(colours.size());
}

// A view that scales the panel to fit and lays a label strip and a chooser out below it.
class ScaledViewShell : public IAutomationShell
{
public:
    bool IsScaledToFit() const override { return true; }
    // This 20 and the 60 below are terms of the heights SizesFollowThePanelAndTheStripsBelowIt
    // expects; the raster for the engraver keeps the 20 but not the 60.
    int LabelStripHeight() const override { return 20; }
    int ChooserBoxHeight() const override { return 60; }
};

class PresentationTest : public AutomationTest
{
protected:
    QImage picture()
    {
        const QDBusMessage reply = call(AutomationNames::Presentation, QStringLiteral("GetPicture"));
        EXPECT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
        // A reply without arguments gives an empty byte array and so a null image, which the tests
        // read as "no picture".
        return QImage::fromData(reply.arguments().value(0).toByteArray(), "PNG");
    }
    SIZE extent()
    {
        const QDBusMessage reply = call(AutomationNames::Presentation, QStringLiteral("GetExtent"));
        return {reply.arguments().value(0).toInt(), reply.arguments().value(1).toInt()};
    }
};

TEST_F(PresentationTest, TheItemShowsThePanelAtItsExtentOnceAFinishIsChosen)
{
    serve(true);
    ChangedCounter changes;
    // Connected before the first command, so that a signal raised by opening or sizing would be
    // counted too.
    ASSERT_TRUE(hostBus.connect(serviceName, AutomationNames::ObjectPath, AutomationNames::Presentation,
                                QStringLiteral("Changed"), &changes, SLOT(changed())));
    EXPECT_EQ(extent(), (SIZE{9000, 9000}));
    EXPECT_TRUE(picture().isNull()) << "no panel yet";

    ASSERT_TRUE(automation(QStringLiteral("ProjectOpen"), {sampleLayout()}).toBool());
    EXPECT_TRUE(automation(QStringLiteral("SetWidthAndHeight"), {520, 410}).toBool());
    // 520 * 2540 / 96 = 13758.3 and 410 * 2540 / 96 = 10847.9: the conversion rounds to the
    // nearest, where cutting off would give 10847.
    EXPECT_EQ(extent(), (SIZE{13758, 10848})) << "pixels at 96 per inch in hundredths of a millimetre";
    EXPECT_TRUE(automation(QStringLiteral("RefreshPanel")).toBool());
    const QImage shown = picture();
    ASSERT_FALSE(shown.isNull());
    EXPECT_EQ(shown.size(), QSize(520, 410));
    // The bezel shows in the middle, not an empty picture.
    EXPECT_GT(distinctColours(shown), 2);

    EXPECT_EQ(call(AutomationNames::Presentation, QStringLiteral("Deactivate")).type(), QDBusMessage::ReplyMessage);
    // Signals come in through the event loop, possibly after the calls have returned, so the count
    // is compared only after waiting for both.
    processEventsUntil([&] { return changes.count >= 2; });
    EXPECT_EQ(changes.count, 2) << "RefreshPanel and Deactivate";
}

// The host shows the project it made or opened before it refreshes anything.
TEST_F(PresentationTest, AProjectMadeOrOpenedShowsAtOnce)
{
    serve(true);
    ASSERT_TRUE(automation(QStringLiteral("ProjectNew"), {QStringLiteral("KORVAN-1 Touch")}).toBool());
    const QImage made = picture();
    ASSERT_FALSE(made.isNull());
    EXPECT_GT(distinctColours(made), 2);

    ASSERT_TRUE(automation(QStringLiteral("ProjectNew"), {QStringLiteral("BEXOL-2 Keypad")}).toBool());
    const QImage keypad = picture();
    ASSERT_FALSE(keypad.isNull());
    // Images compare by size and pixels, so a stale picture of the first project would be equal
    // and fail here.
    EXPECT_NE(keypad, made) << "the new project's picture, not the last one's";

    ASSERT_TRUE(automation(QStringLiteral("ProjectOpen"), {sampleLayout()}).toBool());
    const QImage opened = picture();
    ASSERT_FALSE(opened.isNull());
    EXPECT_NE(opened, keypad);
}

TEST_F(PresentationTest, SizesFollowThePanelAndTheStripsBelowIt)
{
    ScaledViewShell shell;
    serve(false, &shell);
    givePanel(2);
    SPanelInfo &info = doc->m_PanelInfo;
    info.PanelWidth = 4000;
    info.PanelHeight = 2000;
    info.HasPanelLayout = 1;
    doc->m_LayoutControl.Placement = QStringLiteral("Bottom");
    doc->m_LayoutControl.Visible = true;
    doc->m_LayoutControl.Height = 50;
    CAutomationMethods &m = server->Methods();

    m.SetHeight(200, true);
    EXPECT_EQ(m.GetWidth(), 400) << "the panel's own proportions";
    // The label strip and the chooser below the panel make it taller than its proportions.
    m.SetWidth(400, true);
    // (20 + 60 + 10 + 200) / 400 = 0.725, and 400 * 0.725 = 290. The layout control's height of 50
    // has no part in this sum.
    EXPECT_EQ(m.GetHeight(), int(400 * ((20.0f + 60 + 10 + 2000 * 0.1f) / (4000 * 0.1f))));
    // With both sizes given, neither is derived from the other and the proportions are not
    // applied.
    m.SetWidthAndHeight(300, 300);
    EXPECT_EQ(m.GetWidth(), 300);
    EXPECT_EQ(m.GetHeight(), 300);
    // Rasters for the engraver: the panel's own size and its strips, whatever the extent.
    m.SetMode(12);
    // The sum is 280: the layout control's 50 stands where the chooser's 60 stood, and the 300 by
    // 300 just set is ignored.
    EXPECT_EQ(m.GetHeight(), 200 + 20 + 50 + 10);
    EXPECT_EQ(m.GetWidth(), 400);
    EXPECT_TRUE(events->HasEmbeddedItem()) << "sizing the item creates it";
}

TEST_F(PresentationTest, LaserTextsAreSizedToTheExtent)
{
    serve(true);
    givePanel(1);
    doc->m_PanelInfo.PanelHeight = 3400;
    // A copy, so that scaling its fonts leaves the panel's own area as it was.
    CAreaVirevevo area = *doc->m_pPanel->Area(1);
    area.LogFont1.lfHeight = 80;
    area.LogFont2.lfHeight = 60;
    // 9000 hundredths of a millimetre are 340 pixels: the panel's own height.
    doc->ScaleFontsToExtent(&area);
    EXPECT_EQ(area.LogFont1.lfHeight, 80);
    // Twice the panel's 340 pixels, so both fonts double: 80 to 160 and 60 to 120.
    server->Methods().SetHeight(680, true);
    doc->ScaleFontsToExtent(&area);
    EXPECT_EQ(area.LogFont1.lfHeight, 160);
    EXPECT_EQ(area.LogFont2.lfHeight, 120);
}

} // namespace
