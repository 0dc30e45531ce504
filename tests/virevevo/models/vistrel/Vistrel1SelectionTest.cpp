#include "Vistrel1Fixture.h"

#include "virevevo/panel/PanelEvents.h"

#include <functional>

namespace {

using Vistrel1Selection = Vistrel1Fixture;

constexpr int Tab = 9;
constexpr int Enter = 13;

struct Selection
{
    std::vector<int> areas;
    int current;
};

// Clicks select caps and text areas alike: a plain click one area, Ctrl adds one or
// takes a selected one out (the current area stays); a click beside every area or
// outside the panel selects nothing.
TEST_F(Vistrel1Selection, ClicksSelect)
{
    struct Case
    {
        const char *name;
        std::function<void()> clicks;
        Selection expected;
    };
    const std::function<void(int, int)> at = [&](int x, int y) { panel().OnButtonUp(0, x, y, nullptr); };
    const Case cases[] = {
        {"one click", [&] { click(91); }, {{91}, 91}},
        {"Ctrl adds", [&] { click(91); click(92, true); click(2, true); }, {{2, 91, 92}, 2}},
        {"Ctrl takes out", [&] { click(91); click(92, true); click(92, true); }, {{91}, 92}},
        {"a plain click replaces", [&] { click(91); click(92, true); click(3); }, {{3}, 3}},
        {"beside every area", [&] { click(91); at(10, 50); }, {{}, 0}},
        {"outside the panel", [&] { click(91); click(2, true); at(400, 50); }, {{}, 0}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        CPanelVistrel1 &p = loadVistrel();
        c.clicks();
        EXPECT_EQ(selected(), c.expected.areas);
        EXPECT_EQ(p.SelectCount(), int(c.expected.areas.size()));
        EXPECT_EQ(doc->m_nSelectedArea, c.expected.current);
    }
}

// Tab goes to the next tab order within 100, wrapping from the last stop to the first;
// in the laser modes on to the next cap shown, which the host hears of as a release of
// the left button. With no cap shown it ends and selects nothing.
TEST_F(Vistrel1Selection, TabWalksTheTabOrder)
{
    struct Case
    {
        const char *name;
        int mode;
        int from;
        std::function<void()> prepare;
        int expected;
    };
    const Case cases[] = {
        {"from nothing", EngravingMode::Plain, 0, [] {}, 1},
        {"from a text area to its neighbour", EngravingMode::Plain, 4, [] {}, 5},
        {"from the last text area to the first cap", EngravingMode::Plain, 15, [] {}, 91},
        {"from the last stop to the first", EngravingMode::Plain, 105, [] {}, 1},
        {"a jump of 100 ends the list", EngravingMode::Plain, 104, [&] { cap(105).TabOrder = 135; }, 1},
        {"on to a cap in the laser modes", EngravingMode::LaserVectors, 0, [] {}, 91},
        {"no cap shown", EngravingMode::LaserBoth, 3,
         [&] {
             for (int i = 91; i <= 112; ++i)
                 cap(i).IsVisible = 0;
         },
         0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        CPanelVistrel1 &p = loadVistrel();
        host.embedded = true;
        host.events.clear();
        c.prepare();
        doc->m_nMode = c.mode;
        if (c.from != 0)
            click(c.from);
        p.OnKeyDown(Tab, 1, 0, nullptr);
        EXPECT_EQ(doc->m_nSelectedArea, c.expected);
        EXPECT_EQ(selected(), c.expected ? std::vector<int>{c.expected} : std::vector<int>{});
        EXPECT_EQ(p.SelectCount(), c.expected ? 1 : 0);
        const bool fired = host.events.contains(PanelEvents::Name(PanelEvent::LButtonUp));
        EXPECT_EQ(fired, c.mode != EngravingMode::Plain && c.expected != 0);
    }
}

// Double click and Enter open the text dialog on a text area only: not on a cap, not on
// a selection of two, not in mode 14, on a read-only panel, before a finish is chosen
// or for an area the panel allows no text for. OK writes the dialog's copy, Cancel
// changes nothing.
TEST_F(Vistrel1Selection, TheTextDialogOpensOnTextAreas)
{
    struct Case
    {
        const char *name;
        std::function<void()> prepare;
        std::function<void()> open;
        int dialogOn;
    };
    const auto doubleClick = [&](int i) {
        const QPoint p = centreOf(area(i).IsButton ? area(i).HitRect : area(i).Rect);
        panel().OnDoubleClick(0, p.x(), p.y());
    };
    const auto enter = [&] { panel().OnKeyDown(Enter, 1, 0, nullptr); };
    const Case cases[] = {
        {"double click on a text area", [] {}, [&] { doubleClick(1); }, 1},
        {"Enter on a text area", [&] { click(2); }, enter, 2},
        {"double click on a cap", [] {}, [&] { doubleClick(91); }, 0},
        {"Enter on a cap", [&] { click(91); }, enter, 0},
        {"Enter on two areas", [&] { click(1); click(2, true); }, enter, 0},
        {"mode 14", [&] { doc->m_nMode = EngravingMode::LaserBoth; }, [&] { doubleClick(1); }, 0},
        {"read-only", [&] { doc->m_PanelInfo.IsReadOnly = 1; }, [&] { doubleClick(1); }, 0},
        {"no finish", [&] { doc->m_PanelInfo.BezelColorId = 0; }, [&] { doubleClick(1); }, 0},
        {"no text allowed", [&] { doc->m_PanelInfo.AllowedEngravableText = QStringLiteral("5"); },
         [&] { doubleClick(1); }, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        loadVistrel();
        view.dialogAreas.clear();
        view.dialog = nullptr;
        c.prepare();
        c.open();
        EXPECT_EQ(view.dialogAreas, c.dialogOn ? std::vector<int>{c.dialogOn} : std::vector<int>{});
    }

    for (const bool ok : {false, true}) {
        SCOPED_TRACE(ok);
        loadVistrel();
        doc->SetModifiedFlag(false);
        view.dialog = [&](int i) -> std::optional<SButtonTextEdit> {
            if (!ok)
                return std::nullopt;
            SButtonTextEdit edit{area(i)};
            edit.Area.TextLine1 = QStringLiteral("LIGHTS");
            edit.Area.NumTextLines = 2;
            edit.Area.FamilyValues = {1, 1, 0, 0};
            return edit;
        };
        doubleClick(4);
        EXPECT_EQ(cap(4).TextLine1, ok ? QStringLiteral("LIGHTS") : QString());
        EXPECT_EQ(cap(4).NumTextLines, ok ? 2 : 1);
        EXPECT_EQ(cap(4).DrawsLine(1), ok);
        EXPECT_EQ(cap(4).ComboId, 310);
        EXPECT_EQ(doc->IsModified(), ok);
        EXPECT_EQ(doc->m_nEditedArea, 0);
    }
}

} // namespace
