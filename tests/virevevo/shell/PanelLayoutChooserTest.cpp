#include "AppFixture.h"
#include "PanelFixture.h"
#include "ScriptedPanelView.h"
#include "TestPictures.h"

#include "virevevo/shell/frame/MainFrame.h"

#include "virevevo/panel/PanelEvents.h"
#include "virevevo/shell/view/PanelLayoutChooser.h"
#include "virevevo/shell/view/PanelLayoutThumbnail.h"

#include <QImage>
#include <QPainter>

#include <map>
#include <set>

namespace {

// Records what the events carried too.
class ArgumentsHost : public RecordingHost
{
public:
    bool fireEvent(PanelEvent event, const SVirevevoEventInfo &info) override
    {
        sent[PanelEvents::Name(event)] = info;
        return RecordingHost::fireEvent(event, info);
    }
    // The input cues of the areas the event of that name carried.
    QStringList inputCuesOf(const QString &name)
    {
        QStringList cues;
        for (const CAreaVirevevo *area : sent[name].areas)
            cues << area->InputCue;
        return cues;
    }
    std::map<QString, SVirevevoEventInfo> sent;
};

// The five-layout touch panel of the sample device database: keys 501 to 508, its
// layouts in two columns, layout 3 the default.
class PanelLayoutChooserTest : public ShellTest
{
protected:
    PanelLayoutChooserTest()
    {
        EXPECT_TRUE(doc.GetPanelButtonLayoutControlSettings(&settings, 105));
        EXPECT_TRUE(doc.GetPanelButtonLayouts(&layouts, 5501));
        doc.m_PanelInfo.NumButtons = 8;
        doc.m_pPanel = std::make_unique<PlainPanel>(PanelContext{&doc, &view});
        for (int i = 1; i <= 8; ++i) {
            CAreaVirevevo &area = *doc.m_pPanel->Area(i);
            area.ButtonId = 500 + i;
            area.InputCue = QStringLiteral("i%1").arg(i);
            area.OutputCue = QStringLiteral("o%1").arg(i);
        }
        chooser.resize(320, 660);
        chooser.show();
    }

    void fill() { chooser.Fill(settings, layouts); }

    std::set<int> idsInLayout() const
    {
        std::set<int> ids;
        for (int i = 1; i <= 8; ++i) {
            if (doc.m_pPanel->Area(i)->IsVisible)
                ids.insert(500 + i);
        }
        return ids;
    }

    void click(int layoutId)
    {
        CPanelLayout *layout = chooser.FindLayoutById(layoutId);
        ASSERT_NE(layout, nullptr);
        chooser.OnLButtonUp(layout->mapToGlobal(layout->rect().center()));
    }

    ArgumentsHost host;
    CVirevevoDoc doc{&host};
    ScriptedPanelView view;
    SLayoutControlSettings settings;
    std::vector<SPanelLayoutInfo> layouts;
    CPanelLayoutView chooser{doc, nullptr};
};

} // namespace

TEST_F(PanelLayoutChooserTest, FiveLayoutsStandInThreeRowsOfTwoWithTheDefaultSelected)
{
    ASSERT_EQ(layouts.size(), 5u);
    ASSERT_EQ(settings.ColumnCount, 2);
    fill();

    // Vertical padding 13 between the thumbnails of a row, horizontal padding 10 between rows.
    const std::vector<QRect> expected{{13, 10, 130, 195}, {156, 10, 130, 195}, {13, 215, 130, 195},
                                      {156, 215, 130, 195}, {13, 420, 130, 195}};
    ASSERT_EQ(chooser.Entries().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(chooser.Entries()[i].rect, expected[i]) << i;
        EXPECT_EQ(chooser.Entries()[i].layout->geometry(), expected[i]) << i;
        EXPECT_TRUE(chooser.Entries()[i].layout->IsLoaded()) << i;
    }
    EXPECT_EQ(chooser.ContentSize(), QSize(2 * 130 + 3 * 13, 3 * 195 + 4 * 10));

    EXPECT_EQ(chooser.GetSelectedLayout(), chooser.FindLayoutById(3));
    EXPECT_EQ(doc.m_LayoutInfo.LayoutId, 3);
    EXPECT_EQ(idsInLayout(), (std::set<int>{501, 502, 503, 504}));
}

TEST_F(PanelLayoutChooserTest, DefaultAndColumnCountEdges)
{
    // Two defaults: the later one is selected. None: the first.
    layouts[1].IsDefault = 1;
    layouts[4].IsDefault = 1;
    fill();
    EXPECT_EQ(chooser.GetSelectedLayout(), chooser.FindLayoutById(5));
    for (SPanelLayoutInfo &layout : layouts)
        layout.IsDefault = 0;
    fill();
    EXPECT_EQ(chooser.GetSelectedLayout(), chooser.FindLayoutById(1));
    EXPECT_EQ(chooser.Entries().size(), 5u);

    // A column count below one counts as one: a single column of five.
    settings.ColumnCount = 0;
    fill();
    EXPECT_EQ(chooser.Entries()[4].rect, QRect(13, 4 * 205 + 10, 130, 195));
    EXPECT_EQ(chooser.ContentSize(), QSize(130 + 2 * 13, 5 * 195 + 6 * 10));

    // An empty visible list takes every area out of the layout.
    chooser.ApplyVisibleButtonIds(QString());
    EXPECT_TRUE(idsInLayout().empty());

    // No layouts: no thumbnail, nothing selected; an unknown id selects nothing.
    chooser.Fill(settings, {});
    EXPECT_TRUE(chooser.Entries().empty());
    chooser.SelectLayout(7, true);
    EXPECT_EQ(chooser.GetSelectedLayout(), nullptr);
}

TEST_F(PanelLayoutChooserTest, ZoomScalesFromTheStoredRectangles)
{
    fill();
    chooser.SetZoom(0.5);
    chooser.SetZoom(1.5);
    // Not accumulated: 1.5 of the unzoomed rectangle, taken down to whole pixels.
    EXPECT_EQ(chooser.Entries()[1].layout->geometry(), QRect(234, 15, 195, 292));
    // The scroll size follows the last thumbnail, the lone one of the last row.
    EXPECT_EQ(chooser.ContentSize(), QSize(int(143 * 1.5), int(615 * 1.5)));
}

TEST_F(PanelLayoutChooserTest, ClickingAnotherLayoutChangesItAndTellsTheHost)
{
    fill();
    click(5);

    EXPECT_EQ(chooser.GetSelectedLayout(), chooser.FindLayoutById(5));
    EXPECT_FALSE(chooser.FindLayoutById(3)->IsSelected());
    EXPECT_EQ(doc.m_LayoutInfo.LayoutId, 5);
    EXPECT_EQ(idsInLayout(), (std::set<int>{502, 504, 506, 508}));
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(view.count(QStringLiteral("RefreshButtonArea")), 1);
    EXPECT_EQ(host.events, (QStringList{"OnPanelLayoutChanged", "OnConfigurationLayoutChanged",
                                        "OnRemoveProgrammableCues", "OnAreaListChanged", "OnConfigurationChanged",
                                        "OnDocumentModified"}));
    // Areas 1 and 3 (501, 503) leave the layout; the even ones, 502 to 508, are in it.
    EXPECT_EQ(host.inputCuesOf("OnRemoveProgrammableCues"), (QStringList{"i1", "i3"}));
    EXPECT_EQ(host.sent["OnRemoveProgrammableCues"].count, 2);
    EXPECT_EQ(host.inputCuesOf("OnAreaListChanged"), (QStringList{"i2", "i4", "i6", "i8"}));
    EXPECT_EQ(host.sent["OnAreaListChanged"].count, 4);
    for (const char *name : {"OnRemoveProgrammableCues", "OnAreaListChanged"})
        EXPECT_EQ(host.sent[name].caption, QStringLiteral("Changing Panel Layout")) << name;
    EXPECT_EQ(host.sent["OnConfigurationLayoutChanged"].action, QStringLiteral("PanelLayoutChange"));
}

TEST_F(PanelLayoutChooserTest, HiddenAreasAreThoseThePreviousLayoutShowedAndTheNewOneDoesNot)
{
    fill();
    int count = 0;
    // Layout 3 shows 501-504, layout 5 the right column: 501 and 503 go.
    const auto hidden = chooser.CollectHiddenAreas(chooser.FindLayoutById(3), chooser.FindLayoutById(5), &count);
    ASSERT_EQ(hidden.size(), 2u);
    EXPECT_EQ(hidden[0]->ButtonId, 501);
    EXPECT_EQ(hidden[1]->ButtonId, 503);
    EXPECT_EQ(count, 2);

    // An id no area has counts but lists nothing.
    doc.m_pPanel->Area(1)->ButtonId = 999;
    chooser.CollectHiddenAreas(chooser.FindLayoutById(3), chooser.FindLayoutById(5), &count);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(chooser.CollectHiddenAreas(chooser.FindLayoutById(3), chooser.FindLayoutById(5), &count).size(), 1u);
}

TEST_F(PanelLayoutChooserTest, ClicksOnTheSelectedLayoutOrTheBackgroundChangeNothing)
{
    fill();
    click(3);
    const CPanelLayout *first = chooser.FindLayoutById(1);
    const CPanelLayout *second = chooser.FindLayoutById(2);
    // Between the two thumbnails of the first row.
    const QPoint between = (first->mapToGlobal(QPoint(first->width() + 6, 20)));
    ASSERT_LT(between.x(), second->mapToGlobal(QPoint(0, 0)).x());
    chooser.OnLButtonUp(between);

    EXPECT_EQ(chooser.GetSelectedLayout(), chooser.FindLayoutById(3));
    EXPECT_FALSE(doc.IsModified());
    EXPECT_TRUE(host.events.isEmpty());
    EXPECT_EQ(view.count(QStringLiteral("RefreshButtonArea")), 0);
}

TEST_F(PanelLayoutChooserTest, SelectionColourAndPictures)
{
    EXPECT_EQ(CPanelLayout::SelectedBackground("255,214,120"), QColor(255, 214, 120));
    for (const char *bad : {"", "1,2", "1,2,3,4", "1,x,3", "1,2,256", "-1,2,3"})
        EXPECT_EQ(CPanelLayout::SelectedBackground(bad), QColor(Qt::white)) << bad;

    fill();
    QImage shot(chooser.size(), QImage::Format_ARGB32);
    chooser.render(&shot);
    keepTestPicture(shot, QStringLiteral("panel-layout-chooser"));
    // The selected layout (third) fills its background; the first stays white; each
    // shows its picture, dark bezel inside the margin.
    const QRect selected = chooser.FindLayoutById(3)->geometry();
    const QRect plain = chooser.FindLayoutById(1)->geometry();
    const QPoint offset = chooser.widget()->mapTo(&chooser, QPoint(0, 0));
    EXPECT_EQ(shot.pixelColor(selected.topLeft() + offset + QPoint(3, 3)), QColor(255, 214, 120));
    EXPECT_EQ(shot.pixelColor(plain.topLeft() + offset + QPoint(3, 3)), QColor(Qt::white));
    // Inside the bezel's corner, beside the caps: a bitmap and a metafile thumbnail.
    EXPECT_LT(shot.pixelColor(plain.topLeft() + offset + QPoint(14, 14)).lightness(), 120);
    EXPECT_LT(shot.pixelColor(chooser.FindLayoutById(2)->geometry().topLeft() + offset + QPoint(14, 14)).lightness(), 120);
}

class PanelLayoutChooserInFrame : public AppTest
{
};

TEST_F(PanelLayoutChooserInFrame, TheViewShowsTheChooserBelowAFivelayoutPanel)
{
    dialog.model = QStringLiteral("KORVAN-5 Layouts");
    ASSERT_TRUE(start());
    CMainFrame *frame = app.GetMainFrame();
    frame->resize(700, 1300);
    auto *chooser = frame->findChild<CPanelLayoutView *>("panelLayoutChooser");
    ASSERT_NE(chooser, nullptr);
    EXPECT_TRUE(chooser->isVisible());
    ASSERT_EQ(chooser->Entries().size(), 5u);
    EXPECT_EQ(chooser->GetSelectedLayout(), chooser->FindLayoutById(3));
    const CPanelVirevevo *panel = app.GetActiveDocument()->m_pPanel.get();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->GetAreaById(501)->IsVisible);
    EXPECT_FALSE(panel->GetAreaById(508)->IsVisible);

    QImage shot(frame->size(), QImage::Format_ARGB32);
    frame->render(&shot);
    keepTestPicture(shot, QStringLiteral("frame-with-chooser"));
    // The chosen layout's picture lies over the finish's: the black plate shows, with the
    // layout's four keys at the top and none below them.
    const int chooserTop = chooser->mapTo(frame, QPoint(0, 0)).y();
    const int panelMiddle = chooser->mapTo(frame, QPoint(chooser->width() / 2, 0)).x();
    EXPECT_LT(shot.pixelColor(panelMiddle, chooserTop - 60).lightness(), 60) << "no plate below the keys";
    EXPECT_LT(shot.pixelColor(panelMiddle - 80, chooserTop - 150).lightness(), 60) << "a key the layout leaves out";
}
