#pragma once

#include "PaperFixture.h"

#include "virevevo/models/paper/PaperGroupTitlePanelBase.h"
#include "virevevo/panel/text/AreaTextDialogs.h"

#include <optional>

// The area-text dialog as a user answers it: the text typed, and whether the host took it.
// Like the real dialog it writes the area and tells the panel of a title's new text.
class TitleDialogView : public ScriptedPanelView, public IAreaTextDialogs
{
public:
    std::optional<SAreaTextAnswer> RunAreaTextDialog(CAreaVirevevo &area, int areaIndex, bool multiLine) override
    {
        EXPECT_FALSE(multiLine);
        titleDialogs << areaIndex;
        if (!answer)
            return std::nullopt;
        area.TextLine1 = answer->text;
        panel->SetGroupTitleText(&area, answer->text);
        return answer;
    }

    CPaperGroupTitlePanelBase *panel = nullptr;
    std::optional<SAreaTextAnswer> answer;
    QList<int> titleDialogs;
};

// One title as the document lists it: its text and its members' button ids.
struct TitleSummary
{
    QString text;
    std::list<int> members;
    bool operator==(const TitleSummary &) const = default;
};

inline void PrintTo(const TitleSummary &t, std::ostream *os)
{
    *os << '"' << t.text.toStdString() << "\" {";
    for (int id : t.members)
        *os << ' ' << id;
    *os << " }";
}

// A group-title insert of the sample device database.
class GroupTitleFixture : public PaperFixture
{
protected:
    // NISKEL-1 buttons in display units: four a row, 90 apart, rows 85 apart, 80 x 60.
    static POINT niskelButton(int index)
    {
        const int i = index - 1;
        return {25 + (i % 4) * 90 + 40, 40 + (i / 4) * 85 + 45};
    }

    // The model as a new layout, made again on the view whose dialogs the test answers.
    CPaperGroupTitlePanelBase &loadTitled(const QString &model)
    {
        loadPaper(model);
        doc->SetPanelView(&titleView);
        EXPECT_EQ(doc->CreatePanelByType(doc->m_PanelInfo.ClassID), PanelFactory::Result::Created);
        EXPECT_TRUE(doc->m_pPanel->InitNewLayout());
        return titled();
    }

    CPaperGroupTitlePanelBase &titled()
    {
        auto *panel = dynamic_cast<CPaperGroupTitlePanelBase *>(doc->m_pPanel.get());
        EXPECT_NE(panel, nullptr);
        titleView.panel = panel;
        return *panel;
    }

    // The model saved and opened again from a file without the title table, as layouts
    // of older programs are: the panel makes the titles of its title rows.
    CPaperGroupTitlePanelBase &openWithoutTitleTable(const QString &model)
    {
        loadTitled(model);
        prepareSave();
        const QString path = folder.filePath(QStringLiteral("untitled.egr"));
        EXPECT_TRUE(doc->SaveLayout(path)) << shownTexts().join('|').toStdString();
        execute(path, "DROP VIEW IF EXISTS qryGetSavedPaperGroupTitles");
        execute(path, "DROP TABLE GroupTitleArea");
        EXPECT_TRUE(doc->OpenLayoutFile(path)) << shownTexts().join('|').toStdString();
        return titled();
    }

    std::vector<TitleSummary> titles() const
    {
        std::vector<TitleSummary> all;
        for (const SPaperGroupTitle &t : doc->m_lstGroupTitles)
            all.push_back({t.m_strText, t.m_areaIds});
        return all;
    }

    SPaperGroupTitle &title(int n)
    {
        return *std::next(doc->m_lstGroupTitles.begin(), n);
    }

    void click(POINT p) { titled().OnButtonUp(0, p.x, p.y, nullptr); }
    void ctrlClick(POINT p)
    {
        titled().SetKeyDown(true);
        click(p);
        titled().SetKeyDown(false);
    }

    TitleDialogView titleView;
};
