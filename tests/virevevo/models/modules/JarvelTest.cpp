#include "ModulesFixture.h"

#include "virevevo/panel/text/AreaTextDialogs.h"

#include <functional>

namespace {

// A view whose area text dialogs the test answers: each call is kept as the area and
// whether the multi-line dialog was asked for.
class DialogView : public ScriptedPanelView, public IAreaTextDialogs
{
public:
    std::optional<SAreaTextAnswer> RunAreaTextDialog(CAreaVirevevo &, int areaIndex, bool multiLine) override
    {
        runs << qMakePair(areaIndex, multiLine);
        updatesWhileOpen = count(QStringLiteral("UpdateAllViews"));
        return answer;
    }

    QList<QPair<int, bool>> runs;
    std::optional<SAreaTextAnswer> answer;
    int updatesWhileOpen = 0;
};

class Jarvel : public ModulesFixture
{
protected:
    Jarvel() { panelView = &dialogs; }
    // The panel hooked the view's events.
    ~Jarvel() override { closeView(); }

    DialogView dialogs;
};

// JARVEL-1 lists areas 1 (one line) and 2 (three lines) as engravable text; area 3 is
// not listed.
TEST_F(Jarvel, EditsOpenTheDialogOfTheAreasLinesOnlyWhereTheRulesAllow)
{
    const struct
    {
        const char *what;
        int area;
        std::function<void(CPanelDocument &, CAreaVirevevo &)> setUp;
        std::optional<QPair<int, bool>> dialog;
    } cases[] = {
        {"one line", 1, {}, QPair<int, bool>(1, false)},
        {"three lines", 2, {}, QPair<int, bool>(2, true)},
        {"not listed", 3, {}, std::nullopt},
        {"read-only panel", 1, [](CPanelDocument &d, CAreaVirevevo &) { d.m_PanelInfo.IsReadOnly = 1; }, std::nullopt},
        {"not engravable, state 0", 1, [](CPanelDocument &, CAreaVirevevo &a) { a.IsObsolete = 1; }, std::nullopt},
        {"not engravable, state 1", 1,
         [](CPanelDocument &, CAreaVirevevo &a) {
             a.IsObsolete = 1;
             a.IsHidden = 1;
         },
         QPair<int, bool>(1, false)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        load(QStringLiteral("JARVEL-1"));
        dialogs.runs.clear();
        if (c.setUp)
            c.setUp(*doc, area(c.area));
        const int before = dialogs.count(QStringLiteral("UpdateAllViews"));
        panel().EditAreaText(c.area);
        if (!c.dialog) {
            EXPECT_TRUE(dialogs.runs.isEmpty());
            EXPECT_EQ(dialogs.count(QStringLiteral("UpdateAllViews")), before);
            continue;
        }
        ASSERT_EQ(dialogs.runs.size(), 1);
        EXPECT_EQ(dialogs.runs.front(), *c.dialog);
        // The views show the area being edited while the dialog is open, and no longer after.
        EXPECT_EQ(dialogs.updatesWhileOpen, before + 1);
        EXPECT_EQ(dialogs.count(QStringLiteral("UpdateAllViews")), before + 2);
        EXPECT_EQ(doc->m_nEditedArea, 0);
    }
}

TEST_F(Jarvel, OkTakesAChangedTextAndCancelChangesNothing)
{
    load(QStringLiteral("JARVEL-1"));
    int setTexts = 0;
    panel().SetTextEvent.hook([&] { ++setTexts; });
    doc->SetModifiedFlag(false);

    dialogs.answer = std::nullopt;
    panel().EditAreaText(2);
    EXPECT_EQ(area(2).TextLine1, QString());
    EXPECT_FALSE(doc->IsModified());
    EXPECT_EQ(setTexts, 0);

    dialogs.answer = SAreaTextAnswer{true, QStringLiteral("HALL\r\nLIGHTS")};
    panel().EditAreaText(2);
    EXPECT_EQ(area(2).TextLine1, QStringLiteral("HALL\r\nLIGHTS"));
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(setTexts, 1);

    // The same text again, or one the host refused, raises no event.
    panel().EditAreaText(2);
    dialogs.answer = SAreaTextAnswer{false, QStringLiteral("OTHER")};
    panel().EditAreaText(2);
    EXPECT_EQ(area(2).TextLine1, QStringLiteral("HALL\r\nLIGHTS"));
    EXPECT_EQ(setTexts, 1);
}

} // namespace
