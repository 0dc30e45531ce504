/*
 * Checks how the recordset classes match their fields to the columns a database really has. Some
 * choose their fields by a version, some drop the columns they do not find and keep the defaults,
 * and others throw when a column is missing. The tests read m_nFields, the number of fields a
 * recordset binds, before and after opening to see when that choice is made.
 */
#include "DocumentFixture.h"

#include "platform/dao/DaoDatabase.h"
#include "platform/dao/DaoException.h"
#include "virevevo/document/devicedb/DeviceDbRecordsets.h"
#include "virevevo/document/devicedb/LayoutDataRecordsets.h"
#include "virevevo/document/layoutfile/LayoutFileRecordsets.h"

namespace {

class RecordsetsTest : public DocumentTest
{
protected:
    // Opens the fixture's one database, shared and read-only, and returns it. Recordsets made
    // later in a test can therefore take &db directly, as long as this has been called first.
    CDaoDatabase &database(const QString &path)
    {
        db.Open(path, false, true);
        return db;
    }

    CDaoDatabase db;
};

TEST_F(RecordsetsTest, DefinitionFlagsOfRelease19053AreReadOnlyFromThatRelease)
{
    const std::tuple<const char *, bool, bool, int> cases[] = {
        {"19.0.5.2", false, true, 20}, {"19.0.5.3", true, false, 22}, {"20.00.000", true, false, 22}};
    for (const auto &[installed, discontinued, engravable, fields] : cases) {
        // The release is registered before the recordset is constructed, because the constructor
        // already settles the field count.
        registerDeviceDatabase(sampleFolder(), QString::fromLatin1(installed));
        ZizadiviRedinitionsRecordSet definitions(&database(sampleDeviceDatabase()));
        EXPECT_EQ(definitions.m_nFields, fields) << installed;
        definitions.OpenWhere("Panel_Name", QStringLiteral("HULVAN-7"));
        ASSERT_FALSE(definitions.IsEOF());
        EXPECT_EQ(definitions.m_IsDiscontinued, discontinued) << installed;
        EXPECT_EQ(definitions.m_IsEngravable, engravable) << installed;
        EXPECT_EQ(definitions.m_nFields, fields) << installed;
        EXPECT_EQ(definitions.m_Panel_ID, 15);
    }
}

TEST_F(RecordsetsTest, AdaptiveClassesKeepTheirDefaultsForMissingColumns)
{
    ScratchCopy copy(sampleDeviceDatabase(), QStringLiteral("ZizadiviRed.mdb"));
    execute(copy.path(), "ALTER TABLE PanelButtonLayoutControlSettings DROP COLUMN LabelText;"
                         "ALTER TABLE PanelButtonLayoutControlSettings DROP COLUMN LabelFontHeight;"
                         "ALTER TABLE PanelButtonLayoutControlSettings DROP COLUMN ForcePanelLocation");
    CPanelButtonLayoutControlRecordset settings(&database(copy.path()));
    // The constructor still counts all 17 fields. Opening finds the three dropped columns missing,
    // which leaves 14, and their members keep the defaults checked below: an empty text, 80 and
    // true.
    EXPECT_EQ(settings.m_nFields, 17);
    settings.Open();
    ASSERT_FALSE(settings.IsEOF());
    EXPECT_EQ(settings.m_Placement, "Bottom");
    EXPECT_EQ(settings.m_LabelText, "");
    EXPECT_EQ(settings.m_LabelFontHeight, 80);
    EXPECT_TRUE(settings.m_ForcePanelLocation);
    EXPECT_FALSE(settings.m_ForcePanelHeight);
    EXPECT_EQ(settings.m_nFields, 14);
}

TEST_F(RecordsetsTest, FixedClassesNeedEveryColumn)
{
    OrbelBezelExtraData extra(&database(sampleDeviceDatabase()));
    extra.Open();
    EXPECT_EQ(extra.m_New_BezeFinishName, "Almond Matte");
    EXPECT_FLOAT_EQ(extra.m_BezelFinishId, 2001.0f);
    EXPECT_EQ(extra.m_TripleSpaceID, "BX7-TS");

    CEngravableLabelRecset label(&db);
    label.Open();
    EXPECT_FLOAT_EQ(label.m_LabelWidth, 1.75f);
    EXPECT_EQ(label.m_Button_Num, "1,2");

    CButtonsRecset buttons(&db);
    buttons.OpenWhere("ButtonGroupId", 20);
    EXPECT_EQ(buttons.GetRecordCount(), 6);
    EXPECT_EQ(buttons.m_ButtonNameInReport, "Position 1");

    CColorGroupRecordset groups(&db);
    // The query returns only ColorGroupId, so another column the class binds is missing, and a
    // fixed class throws instead of keeping a default.
    EXPECT_THROW(groups.Open(CDaoRecordset::AFX_DAO_USE_DEFAULT_TYPE,
                             QStringLiteral("SELECT ColorGroupId FROM [ColorGroups]")),
                 CDaoException);
}

TEST_F(RecordsetsTest, GroupLabelsOfALayoutDependOnItsVersion)
{
    ScratchCopy layout(sampleLayout(), QStringLiteral("Sample.egr"));
    // All four labels are switched on in the file, so the sum below counts the labels the class
    // really reads: each one bound adds 1, and one left out stays false and adds 0.
    execute(layout.path(), "UPDATE PanelInfo SET bGroupLabel1 = -1, bGroupLabel2 = -1, bGroupLabel3 = -1,"
                           " bGroupLabel4 = -1");
    const std::tuple<const char *, int, int> cases[] = {{"2.0.0", 0, 26}, {"2.0.1", 3, 29}, {"2.1.0", 4, 30}, {"", 4, 30}};
    for (const auto &[version, labels, fields] : cases) {
        PanelInforRecordSet info(&database(layout.path()));
        // The version has to be set before Open, since it decides which label columns are bound:
        // 26 fields without labels, 29 with three of them and 30 with all four.
        info.SetVersion(QString::fromLatin1(version));
        EXPECT_EQ(info.m_nFields, fields) << version;
        info.Open();
        ASSERT_FALSE(info.IsEOF());
        EXPECT_EQ(info.m_bGroupLabel1 + info.m_bGroupLabel2 + info.m_bGroupLabel3 + info.m_bGroupLabel4, labels)
            << version;
        EXPECT_EQ(info.m_nFields, fields) << version;
        EXPECT_EQ(info.m_PanelTypeId, 101);
        EXPECT_EQ(info.m_PanelName, "KORVAN-1 Touch");
        db.Close();
    }
}

} // namespace
