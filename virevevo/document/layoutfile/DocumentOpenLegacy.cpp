/*
 * Fills an opened layout's panel information from the rows of an oldest-format file, then
 * completes it from the device database. Each row is translated into panel name, finish and colour
 * ids as it is read, and the document's own lookups then run on the result. Size and button count
 * come last, once a row was taken, because they are found by the translated name and the button
 * group worked out for it.
 */
#include "virevevo/document/VirevevoDoc.h"

#include "platform/dao/DaoException.h"
#include "taskel/RecordAccess.h"
#include "mervoq/DeviceRecordsets.h"
#include "virevevo/document/DocumentHelpers.h"
#include "virevevo/document/layoutfile/LayoutFileReader.h"
#include "virevevo/document/layoutfile/LayoutFileRecordsets.h"
#include "virevevo/document/layoutfile/OpenedLayout.h"
#include "virevevo/document/layoutfile/OpenRefusals.h"
#include "virevevo/document/layoutfile/PanelInfoColumns.h"
#include "virevevo/panel/LegacyNames.h"

// Files of the oldest format keep no version rows and name the finish in other columns;
// their panel information is read through the file's own saved query.

LayoutFileResult CVirevevoDoc::ReadLegacyPanelInfo(LayoutFileReader &reader, SOpenedLayout *layout)
{
    SPanelInfo *info = &layout->info;
    bool read = false;
    try {
        reader.ReadLegacyPanelInfo([&](const CRecset_PanelInfo &row) {
            read = true;
            TakeLegacyPanelRow(reader, row, layout);
        });
    } catch (const CDaoException &) {
        // An error after the first row also counts as not read, although the layout may already be
        // partly filled.
        read = false;
    }
    if (!read)
        return LayoutFileResult::Failed(QStringLiteral("Could not get saved panel info"));
    return ReadLegacyPanelSize(info);
}

void CVirevevoDoc::TakeLegacyPanelRow(LayoutFileReader &reader, const CRecset_PanelInfo &row, SOpenedLayout *layout)
{
    SPanelInfo *info = &layout->info;
    TakeSavedPanelColumns(row, info);
    info->PanelName = LegacyNames::ModelName(row.m_PanelName);
    // These files kept the finish id in two other columns.
    info->BezelColorId = row.m_BezelFinishId;
    // Needs the translated panel name set above.
    info->BezelFinishName = LegacyNames::FinishName(info->PanelName, row.m_BezelFinishName);
    layout->layoutId = row.m_PanelLayoutId;
    // Tested with the name as stored, not the translated one; a zero id leads to the lookup by
    // name.
    const int finishId = LegacyNames::KeptNoFinishId(row.m_PanelName) ? 0 : row.m_PanelTypeId;
    info->BezelFinishId = finishId != 0 ? finishId : FindBezelFinishIdByName(info);
    // A colour id above 40 is taken as the finish id, replacing the one just found: 57 becomes the
    // finish, and the inlay colour becomes the colour id.
    if (info->BezelColorId > 40) {
        info->BezelFinishId = info->BezelColorId;
        info->BezelColorId = info->InlayColorId;
    }
    GetPanelFontUsage(info);
    GetPanelPrintOptions(info);
    LoadPanelDefinition(info);
    FindCounterpartForLayoutText(info, [&reader] { return reader.HasButtonText(); });
    QString modelId = info->ModelId;
    GetBezelFinishById(&info->BezelFinishName, &modelId, info->BezelFinishId, false, false);
    info->NewPanelName = info->PanelName;
    GetNewPanelNameAndId(&info->NewPanelName, &info->PanelTypeId);
    // Matches on the final finish id, so it must follow the corrections above; 0 when no finish of
    // the group matches.
    info->ButtonGroupId = GetFinishButtonGroupId(row.m_BezelFinishGroupId, info->BezelFinishId);
    LoadBezelFinishDetails(info);
}

LayoutFileResult CVirevevoDoc::ReadLegacyPanelSize(SPanelInfo *info)
{
    CRecordList definitions;
    if (!GetAllPanelDefinitions(&definitions, 1, info->PanelName))
        return LayoutFileResult::Failed(QStringLiteral("The device database's panel definitions cannot be read."));
    for (std::size_t i = 0; i < definitions.size(); ++i) {
        const auto &definition = recordAt<CRecset_AllPanels>(definitions, i);
        if (definition.m_Panel_Name == info->PanelName) {
            info->PanelWidth = definition.m_PanelWidth;
            info->PanelHeight = definition.m_PanelHeight;
            break;
        }
    }
    CRecordList finishes;
    if (GetPanelBezelFinishes(&finishes, info->BezelFinishGroupId, true) == 0)
        return LayoutFileResult::Failed(
            QStringLiteral("The device database lists no finishes of the panel %1 (finish group %2).")
                .arg(info->PanelName)
                .arg(info->BezelFinishGroupId));
    for (std::size_t i = 0; i < finishes.size(); ++i) {
        const auto &finish = recordAt<CRecset_PanelBezelFinishes>(finishes, i);
        // The loop runs on after a match: if several finishes share the button group, the last
        // one's count stands.
        if (finish.m_ButtonGroupId == info->ButtonGroupId)
            info->NumButtons = finish.m_NumButtons;
    }
    // Zero and kMaxLayoutAreas itself pass; a count outside that range refuses the file.
    if (info->NumButtons < 0 || info->NumButtons > kMaxLayoutAreas)
        return OpenRefusals::TooManyAreas(info->NumButtons, kMaxLayoutAreas);
    return {};
}

