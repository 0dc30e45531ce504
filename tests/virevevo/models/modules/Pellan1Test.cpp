#include "ModulesFixture.h"

#include "virevevo/models/modules/PanelPellan1.h"

namespace {

using Pellan1 = ModulesFixture;

// Caps 1..36 are page 1, which the device database starts hidden; 37..72 page 2 on the
// same places; 73..83 text areas.
constexpr int kFirstPageCap = 5;
constexpr int kSecondPageCap = 41;
constexpr int kTextArea = 80;

CPanelPellan1 &pellan(CPanelVirevevo &panel)
{
    return dynamic_cast<CPanelPellan1 &>(panel);
}

// The marker's red where page `page`'s marker stands, in a picture of the panel.
int markerRed(const QImage &shown, int page)
{
    RECT r = CPanelPellan1::PageMarkerRect(page);
    return countNear(shown, QRect(QPoint(r.left / 10, -r.top / 10), QPoint(r.right / 10 - 1, -r.bottom / 10 - 1)),
                     QColor(255, 0, 0), 10);
}

void expectPageShown(CPanelVirevevo &panel, int page)
{
    const bool first = page == CPanelPellan1::FirstPage;
    EXPECT_EQ(pellan(panel).Page(), page);
    EXPECT_EQ(panel.Area(kFirstPageCap)->IsVisible, first ? 1 : 0);
    EXPECT_EQ(panel.Area(kFirstPageCap)->IsHidden, first ? 0 : 1);
    EXPECT_EQ(panel.Area(kSecondPageCap)->IsVisible, first ? 0 : 1);
    EXPECT_EQ(panel.Area(kSecondPageCap)->IsHidden, first ? 1 : 0);
    // Text areas stand on both pages.
    EXPECT_EQ(panel.Area(kTextArea)->IsVisible, 1);
    EXPECT_EQ(panel.Area(kTextArea)->IsHidden, 0);
}

TEST_F(Pellan1, TheButtonSwitchesPagesCaptionPlaceAndMarker)
{
    loadOnView(QStringLiteral("PELLAN-1"), 206);
    ASSERT_TRUE(modeButton());
    EXPECT_EQ(modeButton()->text(), QStringLiteral("2"));
    expectAbout(modeButton()->geometry(), QRect(QPoint(128, 415), QPoint(152, 439)));
    expectPageShown(panel(), CPanelPellan1::FirstPage);
    QImage shown = render(QStringLiteral("pellan1-page1"));
    EXPECT_GT(markerRed(shown, CPanelPellan1::FirstPage), 100);
    EXPECT_EQ(markerRed(shown, CPanelPellan1::SecondPage), 0);

    keepTestPicture(window->grab().toImage(), QStringLiteral("pellan1-window"));
    modeButton()->click();
    EXPECT_EQ(modeButton()->text(), QStringLiteral("1"));
    expectAbout(modeButton()->geometry(), QRect(QPoint(200, 415), QPoint(224, 439)));
    expectPageShown(panel(), CPanelPellan1::SecondPage);
    shown = render(QStringLiteral("pellan1-page2"));
    EXPECT_EQ(markerRed(shown, CPanelPellan1::FirstPage), 0);
    EXPECT_GT(markerRed(shown, CPanelPellan1::SecondPage), 300);
    // The marker is drawn, not set on an area.
    for (int i = 1; i <= panel().LastAreaIndex(); ++i)
        ASSERT_EQ(area(i).AnalogFeedback, 0) << i;

    modeButton()->click();
    EXPECT_EQ(modeButton()->text(), QStringLiteral("2"));
    expectAbout(modeButton()->geometry(), QRect(QPoint(128, 415), QPoint(152, 439)));
    expectPageShown(panel(), CPanelPellan1::FirstPage);
    EXPECT_GT(markerRed(render(), CPanelPellan1::FirstPage), 100);
}

// The caps are not engraved, so no cap takes the selection over: a selected cap (the
// automation selects any) is released where it stood.
TEST_F(Pellan1, ASelectedCapGoesWithItsPage)
{
    loadOnView(QStringLiteral("PELLAN-1"));
    doc->m_nSelectedArea = kTextArea;
    modeButton()->click();
    EXPECT_EQ(doc->m_nSelectedArea, kTextArea);
    doc->m_nSelectedArea = kSecondPageCap;
    modeButton()->click();
    EXPECT_EQ(doc->m_nSelectedArea, 0);
}

TEST_F(Pellan1, SelectingACapOfTheHiddenPageTurnsToIt)
{
    loadOnView(QStringLiteral("PELLAN-1"));
    modes().OnAreaSelected(kFirstPageCap);
    expectPageShown(panel(), CPanelPellan1::FirstPage);
    modes().OnAreaSelected(kSecondPageCap);
    expectPageShown(panel(), CPanelPellan1::SecondPage);
    EXPECT_EQ(modeButton()->text(), QStringLiteral("1"));
}

// A layout opens on the page it was saved on, caption, place and marker with it.
TEST_F(Pellan1, ALayoutReopensOnThePageItWasSavedOn)
{
    for (const int page : {CPanelPellan1::SecondPage, CPanelPellan1::FirstPage}) {
        SCOPED_TRACE(page);
        loadOnView(QStringLiteral("PELLAN-1"));
        if (page == CPanelPellan1::SecondPage)
            modeButton()->click();
        area(kTextArea).TextLine1 = QStringLiteral("LOBBY");
        saveAndReopen(QStringLiteral("pages-%1.egr").arg(page));
        expectPageShown(panel(), page);
        EXPECT_EQ(area(kTextArea).TextLine1, QStringLiteral("LOBBY"));
        ASSERT_TRUE(modeButton());
        EXPECT_EQ(modeButton()->text(), CPanelPellan1::PageButtonCaption(page));
        EXPECT_GT(markerRed(render(), page), 0);
        closeView();
    }
}

// Each page keeps its own caps' texts, through a save and a reopen on either page: the
// other page's caps are out of the layout, not out of the file.
TEST_F(Pellan1, EachPageKeepsItsTextsThroughSaveAndReopen)
{
    loadOnView(QStringLiteral("PELLAN-1"), 206);
    area(3).TextLine1 = QStringLiteral("THREE");
    area(39).TextLine1 = QStringLiteral("NINE");
    const QImage first = render(QStringLiteral("pellan1-texts-page1"));
    saveAndReopen(QStringLiteral("texts.egr"));
    expectPageShown(panel(), CPanelPellan1::FirstPage);
    EXPECT_EQ(area(3).TextLine1, QStringLiteral("THREE"));
    EXPECT_EQ(area(39).TextLine1, QStringLiteral("NINE"));
    EXPECT_EQ(render(), first) << "page 1 shows its own text only";
    modeButton()->click();
    const QImage second = render(QStringLiteral("pellan1-texts-page2"));
    EXPECT_NE(second, first);
    // Cap 3's place (125..170 by 90..110) shows the second page's text.
    RECT r = area(39).Rect;
    panel().ScaleRectForDisplay(&r);
    const QRect cap(QPoint(r.left, r.top), QPoint(r.right - 1, r.bottom - 1));
    EXPECT_NE(second.copy(cap), first.copy(cap));
}

TEST_F(Pellan1, WithoutAViewThePagesStillSwitch)
{
    load(QStringLiteral("PELLAN-1"));
    expectPageShown(panel(), CPanelPellan1::FirstPage);
    modes().ToggleMode();
    expectPageShown(panel(), CPanelPellan1::SecondPage);
}

} // namespace
