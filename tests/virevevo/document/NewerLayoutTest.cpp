#include "DocumentFixture.h"
#include "LayoutShellFake.h"
#include "NewerLayoutFile.h"
#include "PlainPanel.h"

#include "virevevo/document/ProgramVersion.h"
#include "virevevo/panel/PanelVirevevo.h"
#include "virevevo/panel/areas/AreaVirevevo.h"

// The sample layout, which this program saved, as a newer version of it would have saved it.
class NewerLayoutTest : public DocumentTest
{
protected:
    NewerLayoutTest()
    {
        standInForKorvan<PlainPanel>();
        open();
        doc->m_strProgramFolder = programDir() + QLatin1Char('/');
        doc->SetLayoutFileShell(&shell);
    }
    ~NewerLayoutTest() override { PanelFactory::UnregisterPanelClass(kKorvanClass); }

    // A copy of the sample layout changed by `sql`.
    QString sampleChangedBy(const char *sql)
    {
        copies.push_back(std::make_unique<ScratchCopy>(sampleLayout(), QStringLiteral("Changed.egr")));
        execute(copies.back()->path(), sql);
        return copies.back()->path();
    }

    QStringList notices() const { return shownTexts().filter(QStringLiteral("newer version")); }

    FakeLayoutShell shell;
    ScratchCopy newer{sampleLayout(), QStringLiteral("Newer.egr")};
    std::vector<std::unique_ptr<ScratchCopy>> copies;
};

// The dealer is told once, in a box that waits, which version made the layout, and that a
// save here writes it as this version's without what only the newer one knows. The save
// does so, and the saved layout opens as one of this version's.
TEST_F(NewerLayoutTest, OpeningTellsOnceWhatASaveHereKeepsAndDrops)
{
    NewerLayoutFile::Raise(newer.path());
    const QString path = newer.path();

    ASSERT_TRUE(doc->OnOpenDocument(path));

    EXPECT_EQ(shownTexts(),
              QStringList{NewerLayoutFile::Headline(path)
                          + QStringLiteral(" (version 6.00.000, layout format 5, template 2.2.0).\n\n"
                                           "A save here writes it as a layout of this version (version %1, layout "
                                           "format 4, template 2.1.0). It keeps the panel, its areas with their texts "
                                           "and fonts, the order and the group titles as they are open now, and drops "
                                           "what only the newer version knows: the table \"Accessories\"; the column "
                                           "\"EngraveDepth\" of the table \"PanelInfo\".\n\n"
                                           "To keep the file as the newer version wrote it, save under another name "
                                           "with Save As.")
                                .arg(ProgramVersionText())});
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown.front().icon, MessageIcon::Information);
    EXPECT_TRUE(messages.shown.front().waited);
    EXPECT_EQ(doc->m_pPanel->Area(1)->TextLine1, "Lobby");
    EXPECT_FALSE(doc->m_bOpenFailed);

    messages.shown.clear();
    ASSERT_TRUE(doc->SaveLayout(path)) << shownTexts().join('\n').toStdString();
    EXPECT_EQ(queryRows(path, QStringLiteral("SELECT \"Version Number\" FROM ApplicationVersion WHERE \"Version Name\" "
                                             "IN ('Dovizero Version', 'EngravedPanel Version') ORDER BY 1")),
              (QStringList{QStringLiteral("2.1.0"), ProgramVersionText()}));
    EXPECT_EQ(column(path, "SELECT Version FROM Version"), QStringList{QStringLiteral("4")});
    EXPECT_EQ(scalar(path, "SELECT count(*) FROM sqlite_master WHERE name = 'Accessories'"), 0);
    EXPECT_EQ(scalar(path, "SELECT count(*) FROM pragma_table_info('PanelInfo') WHERE name = 'EngraveDepth'"), 0);
    EXPECT_EQ(doc->m_nLayoutFormatVersion, 4) << "the document's format is the file's";

    ASSERT_TRUE(doc->OnOpenDocument(path));
    EXPECT_TRUE(notices().isEmpty()) << notices().join('\n').toStdString();
}

// Any one of the three versions above this version's makes the layout newer; equal or
// lower ones do not, nor do tables of the file's own at this version.
TEST_F(NewerLayoutTest, AnyVersionAboveThisVersionsMakesTheLayoutNewer)
{
    const struct {
        const char *sql;
        bool newer;
    } cases[] = {
        {"DELETE FROM Version; INSERT INTO Version VALUES (5)", true},
        {"UPDATE ApplicationVersion SET \"Version Number\" = '5.04.021' WHERE \"Version Name\" = 'Dovizero Version'",
         true},
        {"UPDATE ApplicationVersion SET \"Version Number\" = '5.10' WHERE \"Version Name\" = 'Dovizero Version'", true},
        {"UPDATE ApplicationVersion SET \"Version Number\" = '2.1.1' WHERE \"Version Name\" = 'EngravedPanel Version'",
         true},
        {"CREATE TABLE Notes (Text TEXT); ALTER TABLE RequestedButton ADD COLUMN Depth REAL", false},
        {"UPDATE ApplicationVersion SET \"Version Number\" = '5.04.019' WHERE \"Version Name\" = 'Dovizero Version'",
         false},
        {"UPDATE ApplicationVersion SET \"Version Number\" = '' WHERE \"Version Name\" = 'Dovizero Version';"
         "UPDATE ApplicationVersion SET \"Version Number\" = '2.0.1' WHERE \"Version Name\" = 'EngravedPanel Version'",
         false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.sql);
        messages.shown.clear();
        ASSERT_TRUE(doc->OpenLayoutFile(sampleChangedBy(c.sql))) << shownTexts().join('\n').toStdString();
        EXPECT_EQ(notices().size(), c.newer ? 1 : 0) << notices().join('\n').toStdString();
    }
    // A template the program opens to start a new layout is no layout of the dealer's.
    NewerLayoutFile::Raise(newer.path());
    messages.shown.clear();
    ASSERT_TRUE(doc->OpenLayoutFile(newer.path(), false));
    EXPECT_TRUE(notices().isEmpty());
}

// A host's open (ProjectOpen) waits for no box: while its call is answered the notice is
// left open, and an embedded run shows none, as with every message of an open.
TEST_F(NewerLayoutTest, AHostsOpenIsNotHeldByTheNotice)
{
    NewerLayoutFile::Raise(newer.path());
    {
        const CallerWaitingScope answering;
        ASSERT_TRUE(doc->OpenLayoutFile(newer.path()));
    }
    ASSERT_EQ(notices().size(), 1);
    EXPECT_FALSE(messages.shown.back().waited);

    messages.shown.clear();
    host.embedded = true;
    ASSERT_TRUE(doc->OpenLayoutFile(newer.path()));
    EXPECT_TRUE(shownTexts().isEmpty()) << shownTexts().join('\n').toStdString();
}

// A file from outside may add any number of tables, under names of any length: the box
// names a few, each cut short, and counts the rest.
TEST_F(NewerLayoutTest, ManyUnknownTablesAreCountedNotAllNamed)
{
    NewerLayoutFile::Raise(newer.path());
    const QString longName = QString(200, QLatin1Char('A'));
    QString sql = QStringLiteral("CREATE TABLE \"%1\" (x);").arg(longName);
    for (int i = 1; i <= 11; ++i)
        sql += QStringLiteral("CREATE TABLE Extra%1 (x);").arg(i, 2, 10, QLatin1Char('0'));
    execute(newer.path(), sql.toUtf8().constData());

    ASSERT_TRUE(doc->OpenLayoutFile(newer.path()));

    ASSERT_EQ(notices().size(), 1);
    const QString notice = notices().front();
    const QString cut = QString(64, QLatin1Char('A')) + QChar(0x2026);
    EXPECT_TRUE(notice.contains(QStringLiteral("knows: the table \"%1\"; the table \"Accessories\"").arg(cut)))
        << notice.toStdString();
    EXPECT_TRUE(notice.contains(QStringLiteral("the table \"Extra08\"; 4 more.")));
    EXPECT_FALSE(notice.contains(QStringLiteral("Extra09")));
}
