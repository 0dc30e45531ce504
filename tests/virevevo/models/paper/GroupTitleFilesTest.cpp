#include "GroupTitleFixture.h"

#include <QFile>

namespace {

using GroupTitleFiles = GroupTitleFixture;

// NISKEL-1 with "Hall" over buttons 9..11 and an untitled title over 7 and 8.
class TitledLayout : public GroupTitleFiles
{
protected:
    void SetUp() override
    {
        CPaperGroupTitlePanelBase &panel = loadTitled(QStringLiteral("NISKEL-1"));
        panel.SetSelectionList({9, 10, 11});
        panel.CreateGroupTitleFromSelection();
        panel.SetGroupTitleText(title(0).m_pArea, QStringLiteral("Hall"));
        panel.SetSelectionList({8, 7});
        panel.CreateGroupTitleFromSelection();
        path = saveAndReopen(QStringLiteral("titled.egr"));
    }

    // Each title's area lies over its members, which are shrunk once.
    void expectLaidOut()
    {
        ASSERT_EQ(doc->m_lstGroupTitles.size(), 2u);
        const RECT hall = title(0).m_pArea->Rect;
        EXPECT_EQ(hall.left, 250);
        EXPECT_EQ(hall.right, 250 + 2 * 900 + 800);
        EXPECT_EQ(hall.top, -2100);
        EXPECT_EQ(title(0).m_pArea->TextLine1, "Hall");
        EXPECT_EQ(area(9).Rect.top, -2100 - 301);
        EXPECT_TRUE(area(9).IsShortened);
        EXPECT_FALSE(area(12).IsShortened);
        EXPECT_EQ(title(1).m_pArea->Rect.top, -1250);
    }

    QString path;
};

TEST_F(TitledLayout, SavedTitlesComeBackWithTheirTextsAndMembers)
{
    EXPECT_EQ(titles(), (std::vector<TitleSummary>{{"Hall", {9, 10, 11}}, {"", {8, 7}}}));
    expectLaidOut();
}

// A file's member id that names no button is dropped, and a title left without members
// with it.
TEST_F(TitledLayout, MembersNamingNoButtonAreDropped)
{
    execute(path, "INSERT INTO GroupTitleArea (PaperGroupTitleID, Text, AreaID) VALUES "
                  "(1, 'Hall', 999), (1, 'Hall', 13), (7, 'Ghost', 998)");
    ASSERT_TRUE(doc->OpenLayoutFile(path));
    EXPECT_EQ(titles(), (std::vector<TitleSummary>{{"Hall", {9, 10, 11}}, {"", {8, 7}}}));
    expectLaidOut();
}

// The layout opened over itself, then a file that is no layout over that: the titles
// shown are always the current file's, laid out on the current panel.
TEST_F(TitledLayout, OpeningOverATitledPanelKeepsTheRightTitles)
{
    ASSERT_TRUE(doc->OpenLayoutFile(path));
    EXPECT_EQ(titles(), (std::vector<TitleSummary>{{"Hall", {9, 10, 11}}, {"", {8, 7}}}));
    expectLaidOut();

    const QString hostile = folder.filePath(QStringLiteral("hostile.egr"));
    QFile file(hostile);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("SQLite format 3\0 and then nothing a layout holds", 48);
    file.close();
    // A layout whose fonts cannot be read fails after its panel was made.
    const QString broken = folder.filePath(QStringLiteral("broken.egr"));
    ASSERT_TRUE(QFile::copy(path, broken));
    execute(broken, "DROP VIEW IF EXISTS GetSavedLogfont");
    execute(broken, "DROP TABLE IF EXISTS GetSavedLogfont");
    for (const QString &bad : {hostile, broken}) {
        SCOPED_TRACE(bad.toStdString());
        EXPECT_FALSE(doc->OpenLayoutFile(bad));
        EXPECT_EQ(titles(), (std::vector<TitleSummary>{{"Hall", {9, 10, 11}}, {"", {8, 7}}}));
        expectLaidOut();
    }

    // A new layout of another model takes the old panel's titles away with it.
    loadPaperInto(QStringLiteral("HULVAN-4"));
    EXPECT_TRUE(doc->m_lstGroupTitles.empty());
}

} // namespace
