#include "GroupTitleFixture.h"
#include "ModelClassName.h"

#include "platform/Registry.h"
#include "virevevo/models/paper/GroupTitleModels.h"
#include "virevevo/models/paper/PaperGroupTitlePanelBase.h"
#include "virevevo/panel/drawing/ProgramBitmaps.h"

#include <functional>

namespace {

using GroupTitlePanelBuild = GroupTitleFixture;
using GroupTitlePanelModels = GroupTitleFixture;
using GroupTitlePanelGeometry = GroupTitleFixture;

std::list<int> range(int first, int last)
{
    std::list<int> ids;
    for (int id = first; id <= last; ++id)
        ids.push_back(id);
    return ids;
}

// A new layout has no titles; a layout without a title table gets those of the title rows,
// whose texts move into the titles.
TEST_F(GroupTitlePanelBuild, TitlesComeFromTheTitleRowsOnlyWhenAFileHasNoTitleTable)
{
    loadTitled(QStringLiteral("NISKEL-1"));
    EXPECT_TRUE(doc->m_lstGroupTitles.empty());

    // The first title ends where the group changes inside the second row; the third
    // passes over the second row's last two buttons, of its group but not on its row.
    CPaperGroupTitlePanelBase &niskel = openWithoutTitleTable(QStringLiteral("NISKEL-1"));
    EXPECT_EQ(titles(), (std::vector<TitleSummary>{
                            {"ZONE 1", range(1, 4)}, {"ZONE 2", range(5, 6)}, {"ZONE 3", range(9, 12)}}));
    EXPECT_EQ(niskel.LastButtonIndex(), 12);
    for (int row = 13; row <= 15; ++row)
        EXPECT_EQ(area(row).TextLine1, QString()) << row;
    for (int i : {1, 5, 9})
        EXPECT_TRUE(area(i).IsShortened) << i;
    for (int i : {7, 8})
        EXPECT_FALSE(area(i).IsShortened) << i;

    // Runs of eight, whatever the groups; the hidden second row passes over its eight.
    openWithoutTitleTable(QStringLiteral("LUMOVA-6"));
    EXPECT_EQ(titles(), (std::vector<TitleSummary>{
                            {"ZONE 1", range(1, 8)}, {"ZONE 3", range(17, 24)}, {"ZONE 4", range(25, 32)}}));
}

// Title rows read directly: the group key starts at 1, hidden rows near the end read no
// button past the last, and a panel without title rows only marks the document.
TEST_F(GroupTitlePanelBuild, TheTitleRowsAreReadSafely)
{
    const struct
    {
        const char *name;
        const char *model;
        std::function<void()> tweak;
        std::vector<TitleSummary> expected;
    } cases[] = {
        {"as the database gives them", "NISKEL-1", [] {},
         {{"ZONE 1", range(1, 4)}, {"ZONE 2", range(5, 6)}, {"ZONE 3", range(9, 12)}}},
        {"the first row in another group", "NISKEL-1",
         [this] {
             for (int i = 1; i <= 4; ++i)
                 area(i).CombineGroupId = 7;
         },
         {}},
        {"every row hidden: the cursor runs past the buttons", "NISKEL-1",
         [this] {
             for (int i = 13; i <= 15; ++i)
                 area(i).IsVisible = 0;
         },
         {}},
        {"no title rows", "PAPER-72", [] {}, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        CPaperGroupTitlePanelBase &panel = loadTitled(QString::fromLatin1(c.model));
        c.tweak();
        doc->SetModifiedFlag(false);
        panel.BuildGroupTitles();
        EXPECT_EQ(titles(), c.expected);
        EXPECT_TRUE(doc->IsModified());
    }
}

// Each class is made by its id or by its models' names, counts its title rows by the
// document's class id, and takes its pictures by the model's name.
TEST_F(GroupTitlePanelModels, PicturesAndTitleRowsFollowTheTables)
{
    constexpr int Kept = 999;
    const struct
    {
        int classId;
        const char *model;
        bool byName;
        QString className;
        int titleRows;
        int picture;
        int printPicture;
    } cases[] = {
        {72, "HULVAN-7", false, classNameOf<CPaperGroupTitlePanelBase>(), 0, 489, 489},
        {72, "PAPER-72", false, classNameOf<CPaperGroupTitlePanelBase>(), 0, Kept, 0},
        {15, "HULVAN-7", true, classNameOf<CPanelNiskel7>(), 4, 489, 489},
        {15, "LUMOVA-2", true, classNameOf<CPanelNiskel7>(), 4, 503, 503},
        {15, "LUMOVA-3", true, classNameOf<CPanelNiskel7>(), 4, 504, 504},
        {15, "LUMOVA-4", true, classNameOf<CPanelNiskel7>(), 4, 502, 502},
        {15, "LUMOVA-5", true, classNameOf<CPanelNiskel7>(), 4, 501, 501},
        {15, "LUMOVA-6", true, classNameOf<CPanelNiskel7>(), 4, 500, 500},
        {3, "IVREL-3", true, classNameOf<CPanelNiskel6>(), 3, 499, 499},
        {3, "IVREL-1", true, classNameOf<CPanelNiskel6>(), 3, 499, 499},
        {3, "HULVAN-6", true, classNameOf<CPanelNiskel6>(), 3, 490, 490},
        {3, "NISKEL-1", true, classNameOf<CPanelNiskel6>(), 3, 472, 472},
        {3, "NISKEL-2", true, classNameOf<CPanelNiskel6>(), 3, 473, 473},
        {3, "NISKEL-3", true, classNameOf<CPanelNiskel6>(), 3, Kept, 0},
        {3, "NISKEL-4", true, classNameOf<CPanelNiskel6>(), 3, 474, 474},
        {3, "NISKEL-5", true, classNameOf<CPanelNiskel6>(), 3, Kept, 0},
        {3, "VELTOR", true, classNameOf<CPanelNiskel6>(), 3, 483, 483},
        // Only by id: by its name the factory makes the plain printable LUMOVA-1.
        {3, "LUMOVA-1", false, classNameOf<CPanelNiskel6>(), 3, 505, 0},
        // The title rows follow the document's class id, not the class made.
        {15, "NISKEL-1", true, classNameOf<CPanelNiskel6>(), 4, 472, 472},
    };
    open();
    RegistryKey key = RegistryKey::create(RegistryHive::LocalMachine,
                                          QStringLiteral("SOFTWARE\\Talvorin Electronics inc.\\Talvorin Dovizero\\LaserVirevevo"));
    key.setValue(QStringLiteral("4X2OFFSETX"), QStringLiteral("11"));
    key.setValue(QStringLiteral("4X2OFFSETY"), QStringLiteral("12"));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.model);
        SPanelInfo &info = doc->m_PanelInfo;
        info.PanelName = QString::fromLatin1(c.model);
        info.ClassID = c.classId;
        info.NumButtons = 10;
        info.PanelImageResId = Kept;
        ASSERT_EQ(c.byName ? doc->CreatePanelByModelName(info.PanelName) : doc->CreatePanelByType(c.classId),
                  PanelFactory::Result::Created);
        EXPECT_EQ(PanelFactory::RegisteredClassName(panel()), c.className);
        CPaperGroupTitlePanelBase &panel = titled();
        EXPECT_EQ(panel.TitleRows(), c.titleRows);
        EXPECT_EQ(panel.LastButtonIndex(), 10 - c.titleRows);
        EXPECT_EQ(panel.AreaArraySize(), 11);
        EXPECT_EQ(panel.GetLineGap(), 40);
        EXPECT_EQ(panel.GetPanelClassName(), c.className);
        panel.SetPanelBitmapId();
        EXPECT_EQ(info.PanelImageResId, c.picture);
        EXPECT_EQ(panel.GetPanelImageId(), c.printPicture);
        EXPECT_EQ(doc->m_strPanelKind, "PRINTABLE");
        if (c.picture != Kept) {
            EXPECT_FALSE(ProgramBitmaps::byId(c.picture).isNull());
        }
        panel.LoadFixtureOffsets();
        EXPECT_EQ(panel.LaserOffsets().buttonX, 11);
        EXPECT_EQ(panel.LaserOffsets().buttonY, 12);
    }
}

// The title takes the members' upper half less one thousandth; the members keep their
// lower half: two thousandths apart, for an odd height too.
TEST_F(GroupTitlePanelGeometry, TitleAndMembersLeaveAGapOfTwo)
{
    for (const int height : {600, 601}) {
        SCOPED_TRACE(height);
        CPaperGroupTitlePanelBase &panel = loadTitled(QStringLiteral("NISKEL-1"));
        for (int i : {1, 2})
            area(i).Rect.bottom = area(i).Rect.top - height;
        panel.SetSelectionList({2, 1});
        panel.CreateGroupTitleFromSelection();
        ASSERT_EQ(doc->m_lstGroupTitles.size(), 1u);
        const RECT t = title(0).m_pArea->Rect;
        EXPECT_EQ(t.left, 250);
        EXPECT_EQ(t.right, 1950);
        EXPECT_EQ(t.top, -400);
        EXPECT_EQ(t.bottom, -699);
        for (int i : {1, 2}) {
            EXPECT_EQ(area(i).Rect.top, -701) << i;
            EXPECT_EQ(area(i).Rect.bottom, -400 - height) << i;
            EXPECT_EQ(t.bottom - area(i).Rect.top, 2) << i;
        }
        EXPECT_EQ(title(0).m_areaIds, (std::list<int>{2, 1}));
    }
}

} // namespace
