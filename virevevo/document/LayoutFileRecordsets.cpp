/*
 * Binds the recordsets of a layout file, whose panel table differs between file versions.
 * SetVersion stores the version text, and PanelInforRecordSet::DoFieldExchange later uses it to
 * decide how many group label columns to bind, so the version has to be set before the exchange
 * runs. The other two recordsets do not depend on it.
 */
#include "virevevo/document/LayoutFileRecordsets.h"

namespace {

// Compared as exact text, so a version written in another way, such as 2.0, is treated as one with
// all four labels.
const QString kVersionWithoutLabels = QStringLiteral("2.0.0");
const QString kVersionWithThreeLabels = QStringLiteral("2.0.1");

// These columns are bound only where present, unlike the group labels, which go by version.
auto panelInfoColumns()
{
    using R = PanelInforRecordSet;
    return std::tuple{
        column("PanelImageResId", &R::m_PanelImageResId),
        column("PanelTypeId", &R::m_PanelTypeId),
        column("ButtonGroupId", &R::m_ButtonGroupId),
        column("BezelFinishGroupId", &R::m_BezelFinishGroupId),
        column("BezelTextColorGroupId", &R::m_BezelTextColorGroupId),
        column("ButtonCapColorGroupId", &R::m_ButtonCapColorGroupId),
        column("TextCapColorGroupId", &R::m_TextCapColorGroupId),
        column("BezelFinishId", &R::m_BezelFinishId),
        column("NumButtons", &R::m_NumButtons),
        column("PanelWidth", &R::m_PanelWidth),
        column("PanelHeight", &R::m_PanelHeight),
        column("InlayColorGroupId", &R::m_InlayColorGroupId),
        column("InlayColorId", &R::m_InlayColorId),
        column("CapColorId", &R::m_CapColorId),
        column("TextColorId", &R::m_TextColorId),
        column("BezelFinishName", &R::m_BezelFinishName),
        column("ModelId", &R::m_ModelId),
        column("PanelName", &R::m_PanelName),
        column("BezelColorId", &R::m_BezelColorId),
        column("IsEngraveLabel", &R::m_IsEngraveLabel),
        column("IsSideway", &R::m_IsSideway),
        column("ClassID", &R::m_ClassID),
        column("CombinableSpacesAllowed", &R::m_CombinableSpacesAllowed),
        column("AllowedCombinableButtons", &R::m_AllowedCombinableButtons),
        column("AllowedEngravableText", &R::m_AllowedEngravableText),
        column("PanelLayoutId", &R::m_PanelLayoutId),
    };
}

auto firstGroupLabelColumns()
{
    using R = PanelInforRecordSet;
    return std::tuple{
        column("bGroupLabel1", &R::m_bGroupLabel1),
        column("bGroupLabel2", &R::m_bGroupLabel2),
        column("bGroupLabel3", &R::m_bGroupLabel3),
    };
}

// The column names contain a space; the members have an underscore in its place.
auto egrVersionColumns()
{
    using R = EGRVersionRecordSet;
    return std::tuple{column("Version Name", &R::m_Version_Name),
                      column("Version Number", &R::m_Version_Number)};
}

auto groupTitleColumns()
{
    using R = CPaperGroupTitleRecordSet;
    return std::tuple{
        column("GroupTitleID", &R::m_GroupTitleID),
        column("Text", &R::m_Text),
        column("AreaID", &R::m_AreaID),
        column("PaperGroupTitleID", &R::m_PaperGroupTitleID),
    };
}

} // namespace

// For other versions the field count stays as it was. The counts set here are provisional, since
// the exchange replaces them.
void PanelInforRecordSet::SetVersion(const QString &version)
{
    m_strVersion = version;
    if (version == kVersionWithoutLabels)
        m_nFields = 21;
    else if (version == kVersionWithThreeLabels)
        m_nFields = 24;
}

void PanelInforRecordSet::DoFieldExchange(CDaoFieldExchange *pFX)
{
    // Starts the count with the columns found. With 21 of them the total becomes 21 for 2.0.0, 24
    // for 2.0.1 and 25 for other versions.
    int bound = exchangePresentColumns(pFX, *this, panelInfoColumns());
    if (m_strVersion != kVersionWithoutLabels) {
        exchangeColumns(pFX, *this, firstGroupLabelColumns());
        // Has to equal the number of entries in firstGroupLabelColumns.
        bound += 3;
        if (m_strVersion != kVersionWithThreeLabels) {
            // Passed straight to DFX_Bool, so the name carries its brackets here, unlike the bare
            // names in the tuples.
            DFX_Bool(pFX, "[bGroupLabel4]", m_bGroupLabel4);
            ++bound;
        }
    }
    // Stored before the base class call, so that the base works with the number of columns really
    // bound.
    m_nFields = bound;
    CProgramRecordset::DoFieldExchange(pFX);
}

void EGRVersionRecordSet::DoFieldExchange(CDaoFieldExchange *pFX)
{
    exchangeFixed(pFX, *this, egrVersionColumns());
}

void CPaperGroupTitleRecordSet::DoFieldExchange(CDaoFieldExchange *pFX)
{
    exchangeAdaptive(pFX, *this, groupTitleColumns());
}
