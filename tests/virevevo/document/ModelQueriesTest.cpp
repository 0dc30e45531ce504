/*
 * Checks what the document answers about a panel model: whether the selected area may be excluded,
 * whether the model is ordered as a whole, and which names the model list offers. Each test opens
 * the device data, sets the document's fields directly and then asks, so the cases need no layout
 * file.
 */
#include "DocumentFixture.h"

namespace {

// Sets just the three fields the whole-panel question is tried with; panelId goes into
// PanelTypeId.
SPanelInfo model(const char *name, int classId, int panelId)
{
    SPanelInfo info;
    info.PanelName = QString::fromLatin1(name);
    info.ClassID = classId;
    info.PanelTypeId = panelId;
    return info;
}

} // namespace

TEST_F(DocumentTest, AreasMayBeExcludedOnlyWhereTheDatabaseAllowsAndOnlyOnButtons)
{
    open();
    makePanel({11, 12, 13});
    // Area 2 is made a button, which the one true case selects. Selections 0 and 9 lie outside the
    // three areas made above.
    doc->m_pPanel->Area(2)->IsButton = 1;
    struct Case
    {
        int panelId;
        int selected;
        bool expected;
    };
    // Panel id 31 may exclude areas; 630, a wall box with two modes, may not.
    for (const Case c : {Case{31, 2, true}, Case{31, 3, false}, Case{31, 0, false}, Case{31, 9, false},
                         Case{630, 2, false}}) {
        SCOPED_TRACE(testing::Message() << c.panelId << "/" << c.selected);
        doc->m_PanelInfo.PanelTypeId = c.panelId;
        doc->m_nSelectedArea = c.selected;
        EXPECT_EQ(doc->m_pPanel->HasAreaStates(), c.expected);
    }
}

TEST_F(DocumentTest, WholePanelsAreListedOrHaveNoIndividualButtons)
{
    open();
    struct Case
    {
        SPanelInfo info;
        bool expected;
    };
    const Case cases[] = {
        {model("VISTREL-1", 20, 20), true},   // listed by name and class id
        {model("SIVERN-9", 31, 101), true},   // listed by class id only
        {model("KORVAN-1", 99, 101), false},  // has individual buttons
        {model("Unlisted", 99, 31), true},    // the database says it has none
        {model("vistrel-1", 99, 101), false}, // names compare with case
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.info.PanelName.toStdString());
        doc->m_PanelInfo = c.info;
        EXPECT_EQ(doc->IsOrderedAsWholePanel(), c.expected);
    }
}

TEST_F(DocumentTest, TheModelListAppendsTheNewerNamesAndKeepsTheListOnFailure)
{
    open();
    QStringList names{QStringLiteral("kept")};
    doc->BuildNewPanelModelList(&names, 1);
    const qsizetype once = names.size();
    EXPECT_GT(once, 1);
    EXPECT_EQ(names.front(), "kept");
    EXPECT_TRUE(names.contains("KORVAN-1 Touch"));
    doc->BuildNewPanelModelList(&names, 1);
    // Each call adds the same names and does not look for duplicates: if the first takes the list
    // from 1 to 4, the second adds 3 more, giving 7 = 2 * 4 - 1.
    EXPECT_EQ(names.size(), 2 * once - 1);

    // The copy has to outlive the calls below, because the document is opened on its folder.
    const auto old = deviceCopy("INSERT INTO \"Database Versions\" VALUES (74, '19.0.5.3', -1)");
    open(old->folder());
    QStringList untouched{QStringLiteral("kept")};
    doc->BuildNewPanelModelList(&untouched, 1);
    EXPECT_EQ(untouched, QStringList{QStringLiteral("kept")});
}
