/*
 * Checks the layout template database against the schema and starting contents the program
 * expects, reading it through SQLite itself. columnsOf lists the columns of a table or view over a
 * read-only connection of its own; the first two tests compare its answer with the lists in
 * kTables and with the tables behind the saved queries. The version test then counts rows. The
 * last test inserts through a view, so it works on a ScratchCopy instead of the template's own
 * path. The tests share no state beyond the template and may run in any order.
 */
#include "SqliteFile.h"
#include "TestEnvironment.h"

#include <QStringList>

#include <sqlite3.h>

#include <gtest/gtest.h>

namespace {

// The columns of a table or saved query of the template, with the declared type the
// program binds ("" for a view, whose columns carry no type of their own).
QStringList columnsOf(const QString &path, const QString &name, bool withTypes)
{
    sqlite3 *db = nullptr;
    sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt *stmt = nullptr;
    QStringList columns;
    if (sqlite3_prepare_v2(db, "SELECT name, type FROM pragma_table_info(?1)", -1, &stmt, nullptr) == SQLITE_OK) {
        const QByteArray utf8 = name.toUtf8();
        // SQLITE_TRANSIENT makes SQLite keep its own copy of the name. The statement is finalized
        // after this block, when utf8 is already gone, so a pointer into utf8 must not stay bound.
        // The -1 reads up to the terminating zero.
        sqlite3_bind_text(stmt, 1, utf8.constData(), -1, SQLITE_TRANSIENT);
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            // The text belongs to the statement and is valid only until the next step, so it is
            // copied into a QString at once.
            QString column = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt, 0)));
            // A column PanelWidth of type INTEGER becomes "PanelWidth INTEGER" with types and
            // "PanelWidth" without.
            if (withTypes)
                column += QLatin1Char(' ') + QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt, 1)));
            columns << column;
        }
    }
    // The order matters: sqlite3_close refuses to close a connection that still has an unfinalized
    // statement. Finalizing a null statement, as after a failed prepare, does nothing.
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return columns;
}

// One table and the exact text that columnsOf, called with types and joined by ", ", has to give
// for it.
struct TableCase
{
    const char *table;
    const char *columns; // "name TYPE" in file order, separated by ", "
};

// The comparison is of whole strings, so column order, spelling and case all count, as does the
// single space before each type. A column name may hold spaces itself: in "Version Name TEXT" the
// type is only the last word.
const TableCase kTables[] = {
    {.table = "PanelInfo",
     .columns = "ModelId TEXT, PanelName TEXT, BezelFinishName TEXT, BezelFinishId INTEGER, "
                "BezelFinishGroupId INTEGER, BezelColorId INTEGER, BezelTextColorGroupId INTEGER, "
                "ButtonCapColorGroupId INTEGER, TextCapColorGroupId INTEGER, InlayColorGroupId INTEGER, "
                "InlayColorId INTEGER, CapColorId INTEGER, TextColorId INTEGER, PanelImageResId INTEGER, "
                "PanelWidth INTEGER, PanelHeight INTEGER, NumButtons INTEGER, ButtonGroupId INTEGER, "
                "PanelTypeId INTEGER, ClassID INTEGER, PanelLayoutId INTEGER, IsEngraveLabel INTEGER, "
                "IsSideway INTEGER, bGroupLabel1 INTEGER, bGroupLabel2 INTEGER, bGroupLabel3 INTEGER, "
                "bGroupLabel4 INTEGER, CombinableSpacesAllowed TEXT, AllowedCombinableButtons TEXT, "
                "AllowedEngravableText TEXT"},
    {.table = "OrderInfo",
     .columns = "DealerName TEXT, DateSaved TEXT, DealerAddressLine1 TEXT, DealerAddressLine2 TEXT, "
                "DealerAddressLine3 TEXT, DealerOrderNumber TEXT, TalvorinOrderNumber TEXT, "
                "OrderDescription TEXT, ProjectName TEXT, ProjectLocation TEXT, ProjectDescription TEXT, "
                "Quantity INTEGER"},
    {.table = "RequestedButton",
     .columns = "PanelButtonNumber INTEGER, ButtonGroupId INTEGER, TabOrder INTEGER, XTopLeft INTEGER, "
                "YTopLeft INTEGER, XBottomRight INTEGER, YBottomRight INTEGER, NumTextLines INTEGER, "
                "TextLine1 TEXT, TextLine2 TEXT, ButtonNameInReport TEXT, Justification INTEGER, "
                "CapColorId INTEGER, TextColorId INTEGER, EnlargeTo INTEGER, IsHidden INTEGER, "
                "IsVisible INTEGER, IsUniformFont INTEGER, IsOriginalLF INTEGER, IsButton INTEGER, "
                "IsEnlarged INTEGER, IsEnlargable INTEGER, IsVertical INTEGER, CutPathLeft INTEGER, "
                "CutPathTop INTEGER, CutPathRight INTEGER, CutPathBottom INTEGER, "
                "CanVisibilityChange INTEGER, CanChooseLED INTEGER, HasLED INTEGER, CapLeft INTEGER, "
                "CapTop INTEGER, CapRight INTEGER, CapBottom INTEGER, CapRed INTEGER, CapGreen INTEGER, "
                "CapBlue INTEGER, ComboId INTEGER, TopLeftComboId INTEGER, MaxTextLines INTEGER, "
                "DrawLine1 INTEGER, DrawLine2 INTEGER, DrawLine3 INTEGER, DrawLine4 INTEGER"},
    {.table = "Logfont",
     .columns = "LineNumber INTEGER, PanelButtonNumber INTEGER, lfHeight INTEGER, lfWidth INTEGER, "
                "lfEscapement INTEGER, lfOrientation INTEGER, lfWeight INTEGER, lfItalic INTEGER, "
                "lfUnderline INTEGER, lfStrikeOut INTEGER, lfCharSet INTEGER, lfOutPrecision INTEGER, "
                "lfClipPrecision INTEGER, lfQuality INTEGER, lfPitchAndFamily INTEGER, lfFaceName TEXT"},
    {.table = "Version", .columns = "Version INTEGER"},
    {.table = "ApplicationVersion", .columns = "Version Name TEXT, Version Number TEXT"},
    {.table = "OrbelFields",
     .columns = "PhysicalButtonNumber INTEGER, Height INTEGER, IsSpacer INTEGER, NormalShingle INTEGER, "
                "EngraveConfigType INTEGER, ProgramConfigType INTEGER"},
    {.table = "IMAGE", .columns = "ReportId TEXT, DocumentContents BLOB, DocSize INTEGER"},
};

// An added, dropped, moved or retyped column fails the comparison, and the streamed table name
// tells which entry it was.
TEST(LayoutTemplate, HoldsEveryTableWithTheColumnsAndTypesTheProgramBinds)
{
    for (const TableCase &c : kTables)
        EXPECT_EQ(columnsOf(layoutTemplate(), QString::fromLatin1(c.table), true).join(QStringLiteral(", ")),
                  QString::fromLatin1(c.columns))
            << c.table;
    // GroupTitleArea is checked for its presence alone; its columns have no entry in kTables.
    EXPECT_EQ(scalar(layoutTemplate(), "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'GroupTitleArea'"), 1);
}

// Only names are compared, in order, because the types of a view's columns are not its own. A
// column added to a table but not to its saved query makes the two lists differ.
TEST(LayoutTemplate, SavedQueriesReturnEveryColumnOfTheirTable)
{
    const struct { const char *query, *table; } queries[] = {
        {"GetSavedPanelInfo", "PanelInfo"},       {"GetSavedRequestedButtons", "RequestedButton"},
        {"GetSavedOrderInfo", "OrderInfo"},       {"GetSavedLogfont", "Logfont"},
        {"GetSavedOrbelAreas", "OrbelFields"},
    };
    for (const auto &q : queries)
        EXPECT_EQ(columnsOf(layoutTemplate(), QString::fromLatin1(q.query), false),
                  columnsOf(layoutTemplate(), QString::fromLatin1(q.table), false))
            << q.query;
    // This query has no table of the same columns to be compared with, so its list is written out.
    EXPECT_EQ(columnsOf(layoutTemplate(), QStringLiteral("qryGetSavedPaperGroupTitles"), false),
              (QStringList{"GroupTitleID", "Text", "AreaID", "PaperGroupTitleID"}));
}

TEST(LayoutTemplate, HoldsOnlyTheVersionRowsWithTheFormatVersion)
{
    const QString path = layoutTemplate();
    // Four rows in all, of which the next two checks account for one and three. Since 1 + 3 = 4,
    // no row under another name can be present.
    EXPECT_EQ(scalar(path, "SELECT count(*) FROM ApplicationVersion"), 4);
    // The column names contain a space and need double quotes; the values take single quotes, as
    // SQL strings do.
    EXPECT_EQ(scalar(path, "SELECT count(*) FROM ApplicationVersion WHERE \"Version Name\" = 'EngravedPanel Version' "
                           "AND \"Version Number\" = '2.1.0'"), 1);
    EXPECT_EQ(scalar(path, "SELECT count(*) FROM ApplicationVersion WHERE \"Version Name\" IN "
                           "('Dovizero Version', 'DeviceDatabase Version', 'ZizadiviRed Version')"), 3);
    // A new layout starts from these tables empty. Version is a table apart from
    // ApplicationVersion, which does hold rows. The temporary made by toUtf8 lives until the end
    // of the full expression, so the pointer stays valid during the call to scalar.
    for (const char *table : {"PanelInfo", "OrderInfo", "RequestedButton", "Logfont", "Version", "OrbelFields",
                              "GroupTitleArea", "IMAGE"})
        EXPECT_EQ(scalar(path, QStringLiteral("SELECT count(*) FROM \"%1\"").arg(QLatin1String(table)).toUtf8().constData()), 0)
            << table;
}

// SQLite takes an INSERT into a view only through an INSTEAD OF trigger, so the insert works only
// if the template carries one. The rows go in with the title numbers 2, 1, 1 and have to come back
// as 1, 1, 2, including the one whose text is NULL.
TEST(LayoutTemplate, GroupTitleQueryTakesRowsAndGivesEachTitleItsNumberOnReading)
{
    ScratchCopy copy(layoutTemplate(), QStringLiteral("t.egr"));
    execute(copy.path(), "INSERT INTO qryGetSavedPaperGroupTitles (PaperGroupTitleID, Text, AreaID) VALUES "
                         "(2, 'B', 9), (1, 'A', 5), (1, NULL, 7)");
    // The rows are read over a connection opened after the insert, so only what was committed to
    // the file can be seen.
    sqlite3 *db = nullptr;
    sqlite3_open_v2(copy.path().toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt *stmt = nullptr;
    // Each row becomes "title:area" and the pairs are joined in the order the view returns them. A
    // NULL title number would make its whole pair NULL, which group_concat leaves out, so the
    // string would come out shorter.
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT group_concat(GroupTitleID || ':' || AreaID, ' ') FROM qryGetSavedPaperGroupTitles",
                                 -1, &stmt, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
    // The text has to be compared before the statement is finalized, which frees it.
    EXPECT_STREQ(reinterpret_cast<const char *>(sqlite3_column_text(stmt, 0)), "1:5 1:7 2:9");
    sqlite3_finalize(stmt);
    sqlite3_close(db);
}

} // namespace
