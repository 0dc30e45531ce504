/*
 * Binds record fields to named columns, so that one generic recordset can read and write a
 * layout's panel information, version rows and group titles. Each constructor hands its base a
 * static table that names the source, the kind of binding and the field for each column. For panel
 * information the columns also depend on the layout's version, given through SetVersion.
 */
#include "virevevo/document/layoutfile/LayoutFileRecordsets.h"

#include "mervoq/PanelColumnList.h"
#include "platform/dao/DaoColumnTable.h"

namespace {

// Versions are matched as whole text, so only these exact spellings hold label columns back; an
// empty or later version turns on all four.
const QString kVersionWithoutLabels = QStringLiteral("2.0.0");
const QString kVersionWithThreeLabels = QStringLiteral("2.0.1");

// The group labels: the first three from version 2.0.1 on, the fourth after it.
constexpr DaoColumnGroup kFirstLabels{0};
constexpr DaoColumnGroup kFourthLabel{1};

const CDaoColumnTable &panelInfoColumns()
{
    using R = PanelInforRecordSet;
    static constexpr DaoColumn<R> own[] = {
        {"BezelColorId", &R::m_BezelColorId},
        {"IsEngraveLabel", &R::m_IsEngraveLabel},
        {"IsSideway", &R::m_IsSideway},
        {"ClassID", &R::m_ClassID},
        {"CombinableSpacesAllowed", &R::m_CombinableSpacesAllowed},
        {"AllowedCombinableButtons", &R::m_AllowedCombinableButtons},
        {"AllowedEngravableText", &R::m_AllowedEngravableText},
        {"bGroupLabel1", &R::m_bGroupLabel1, kFirstLabels},
        {"bGroupLabel2", &R::m_bGroupLabel2, kFirstLabels},
        {"bGroupLabel3", &R::m_bGroupLabel3, kFirstLabels},
        {"bGroupLabel4", &R::m_bGroupLabel4, kFourthLabel},
    };
    static constexpr DaoColumnTableOf<R> table{
        "GetSavedPanelInfo", DaoBinding::Adaptive, {kPanelFinishColumns<R>, kSavedPanelColumns<R>, own}};
    return table;
}

const CDaoColumnTable &egrVersionColumns()
{
    using R = EGRVersionRecordSet;
    static constexpr DaoColumn<R> columns[] = {
        {"Version Name", &R::m_Version_Name},
        {"Version Number", &R::m_Version_Number},
    };
    // The name here is the default source: SaveVersionRecords opens this recordset without giving
    // one.
    static constexpr DaoColumnTableOf<R> table{"ApplicationVersion", DaoBinding::Fixed, {columns}};
    return table;
}

const CDaoColumnTable &groupTitleColumns()
{
    using R = CPaperGroupTitleRecordSet;
    static constexpr DaoColumn<R> columns[] = {
        {"GroupTitleID", &R::m_GroupTitleID},
        {"Text", &R::m_Text},
        {"AreaID", &R::m_AreaID},
        {"PaperGroupTitleID", &R::m_PaperGroupTitleID},
    };
    static constexpr DaoColumnTableOf<R> table{"qryGetSavedPaperGroupTitles", DaoBinding::Adaptive, {columns}};
    return table;
}

} // namespace

PanelInforRecordSet::PanelInforRecordSet(CDaoDatabase *database)
    : CDaoTableRecordset(database, panelInfoColumns())
{
}

// The writer calls this before Open, so that the columns fit the template it fills. Both groups
// are set on each call, so a recordset given "2.0.0" and then "2.1.0" regains all four labels.
void PanelInforRecordSet::SetVersion(const QString &version)
{
    m_strVersion = version;
    SetColumnGroup(kFirstLabels, version != kVersionWithoutLabels);
    SetColumnGroup(kFourthLabel, version != kVersionWithoutLabels && version != kVersionWithThreeLabels);
}

EGRVersionRecordSet::EGRVersionRecordSet(CDaoDatabase *database)
    : CDaoTableRecordset(database, egrVersionColumns())
{
}

CPaperGroupTitleRecordSet::CPaperGroupTitleRecordSet(CDaoDatabase *database)
    : CDaoTableRecordset(database, groupTitleColumns())
{
}
