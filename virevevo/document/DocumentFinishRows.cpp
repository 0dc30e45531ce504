/*
 * Reads the finishes of one finish group from the device database and puts a chosen one into a
 * panel's information. GetPanelBezelFinishes copies the rows into a list of records, and the
 * selections, the button count and the name list all work on such a list, while
 * FillFinishFromGroup reads the table directly for the group's default. A chosen row reaches
 * SPanelInfo through ApplyFinishRow. The selections search only the group in BezelFinishGroupId,
 * so that must be set first.
 */
#include "virevevo/document/VirevevoDoc.h"

#include "mervoq/DeviceRecordsets.h"
#include "platform/dao/DaoDatabase.h"
#include "taskel/RecordAccess.h"
#include "virevevo/document/DeviceDbRecordsets.h"
#include "virevevo/document/DocumentHelpers.h"

#include <cstdint>
#include <memory>

namespace {

// A [BezelFinishes] row as the finish lists hold it: the newer names under the plain
// member names.
void fillFinishRecord(const BezelFinishRecordSet &rows, CRecset_PanelBezelFinishes *finish)
{
    // Cuts to 16 bits, so an id must lie within -32768 to 32767 to survive: 70000 would arrive as
    // 4464.
    const auto narrow = [](std::int32_t value) { return static_cast<std::int16_t>(value); };
    finish->m_ModelId = rows.m_New_ModelId;
    finish->m_BezelFinishName = rows.m_New_BezelFinishName;
    finish->m_New_BezelFinishName = rows.m_New_BezelFinishName;
    finish->m_BezelImageFileName = rows.m_BezelImageFileName;
    finish->m_BezelPrintImageFileName = rows.m_BezelPrintImageFileName;
    finish->m_TextColorId = narrow(rows.m_TextColorId);
    finish->m_PrintTextColorId = narrow(rows.m_PrintTextColorId);
    finish->m_AreaColorId = narrow(rows.m_AreaColorId);
    finish->m_CapColorId = narrow(rows.m_CapColorId);
    finish->m_InlayColorId = narrow(rows.m_InlayColorId);
    finish->m_BezelColorId = narrow(rows.m_BezelColorId);
    finish->m_BezelFinishGroupId = narrow(rows.m_BezelFinishGroupId);
    finish->m_InlayColorGroupId = narrow(rows.m_InlayColorGroupId);
    finish->m_BezelTextColorGroupId = narrow(rows.m_BezelTextColorGroupId);
    finish->m_ButtonCapColorGroupId = narrow(rows.m_ButtonCapColorGroupId);
    finish->m_TextCapColorGroupId = narrow(rows.m_TextCapColorGroupId);
    finish->m_ButtonGroupId = narrow(rows.m_ButtonGroupId);
    finish->m_NumButtons = narrow(rows.m_NumButtons);
    finish->m_BezelFinishId = narrow(rows.m_BezelFinishId);
    finish->m_IsDefault = rows.m_IsDefault;
    finish->m_IsEngraveLabel = rows.m_IsEngraveLabel;
    finish->m_IsSideway = rows.m_IsSideway;
}

// The text GetBezelFinishNameList lists: name "White" with model "X1" gives "White (X1)".
// SelectFinishByListText compares against the same text, so list and search stay in step only
// while both come through here.
QString listText(const CRecset_PanelBezelFinishes &finish)
{
    QString text;
    BuildDisplayName(finish.m_BezelFinishName, finish.m_ModelId, &text);
    return text;
}

} // namespace

// Leaves BezelFinishGroupId and the color group names as they are. Only the color group ids
// change, so a caller that needs the names must look them up again afterwards, as
// FillFinishFromGroup does.
void CVirevevoDoc::ApplyFinishRow(const CRecset_PanelBezelFinishes &row, SPanelInfo *info)
{
    info->BezelFinishId = row.m_BezelFinishId;
    info->ModelId = info->NewModelId = row.m_ModelId;
    info->BezelFinishName = row.m_BezelFinishName;
    info->NewBezelFinishName = row.m_New_BezelFinishName;
    info->BezelImageFileName = row.m_BezelImageFileName;
    info->BezelPrintImageFileName = row.m_BezelPrintImageFileName;
    info->BezelColorId = row.m_BezelColorId;
    info->InlayColorId = row.m_InlayColorId;
    info->CapColorId = row.m_CapColorId;
    info->TextColorId = row.m_TextColorId;
    info->PrintTextColorId = row.m_PrintTextColorId;
    info->AreaColorId = row.m_AreaColorId;
    info->InlayColorGroupId = row.m_InlayColorGroupId;
    info->BezelTextColorGroupId = row.m_BezelTextColorGroupId;
    info->ButtonCapColorGroupId = row.m_ButtonCapColorGroupId;
    info->TextCapColorGroupId = row.m_TextCapColorGroupId;
    info->ButtonGroupId = row.m_ButtonGroupId;
    info->NumButtons = row.m_NumButtons;
    info->IsEngraveLabel = row.m_IsEngraveLabel;
    info->IsSideway = row.m_IsSideway;
}

// Appends to the list and returns 1 only when this call added a row; no database, a failed query
// and an empty result all give 0. The list is not rolled back when the query fails partway.
int CVirevevoDoc::GetPanelBezelFinishes(CRecordList *list, int finishGroupId, bool includeDiscontinued)
{
    CDaoDatabase *db = DeviceDb();
    if (!db)
        return 0;
    const std::size_t before = list->size();
    const bool ok = RunQuery([&] {
        BezelFinishRecordSet rows(db);
        rows.OpenWhere("BezelFinishGroupId", finishGroupId);
        for (; !rows.IsEOF(); rows.MoveNext()) {
            if (!includeDiscontinued && rows.m_IsDiscontinued)
                continue;
            auto finish = std::make_unique<CRecset_PanelBezelFinishes>();
            fillFinishRecord(rows, finish.get());
            list->push_back(std::move(finish));
        }
    });
    if (!ok)
        return 0;
    // The list may come in already filled, so its growth is what counts: 4 rows before and 4 after
    // means nothing was found. A group with only discontinued finishes also ends here when those
    // are left out.
    if (list->size() == before) {
        WarningMessageBox(Messages(), QStringLiteral("No Bezels were found for this panel!"), false);
        return 0;
    }
    return 1;
}

// With group 0 or without a device database nothing in `info` changes, the color group names
// included.
void CVirevevoDoc::FillFinishFromGroup(SPanelInfo *info)
{
    CDaoDatabase *db = info->BezelFinishGroupId != 0 ? DeviceDb() : nullptr;
    if (!db)
        return;
    RunQuery([&] {
        BezelFinishRecordSet finishes(db);
        finishes.OpenWhere("BezelFinishGroupId", info->BezelFinishGroupId);
        for (; !finishes.IsEOF(); finishes.MoveNext()) {
            // The scan does not stop at a default: if several rows are marked, the last one read
            // stays.
            if (!finishes.m_IsDefault)
                continue;
            CRecset_PanelBezelFinishes row;
            fillFinishRecord(finishes, &row);
            ApplyFinishRow(row, info);
        }
    });
    // Comes after the query because the applied row supplies both ids. When the first lookup gives
    // 0, the second is skipped and ButtonCapColorGroupName keeps its old value.
    if (GetColorGroupName(&info->TextCapColorGroupName, info->TextCapColorGroupId) != 0)
        GetColorGroupName(&info->ButtonCapColorGroupName, info->ButtonCapColorGroupId);
}

// Without a match `info` stays untouched and the answer is false. The loop runs to the end, so if
// the first and third rows match, the third one's values remain.
bool CVirevevoDoc::SelectFinishWhere(SPanelInfo *info, bool includeDiscontinued,
                                     const std::function<bool(const CRecset_PanelBezelFinishes &)> &matches)
{
    CRecordList rows;
    if (!GetPanelBezelFinishes(&rows, info->BezelFinishGroupId, includeDiscontinued))
        return false;
    bool matched = false;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto &row = recordAt<CRecset_PanelBezelFinishes>(rows, i);
        if (matches(row)) {
            ApplyFinishRow(row, info);
            matched = true;
        }
    }
    return matched;
}

bool CVirevevoDoc::SelectFinishById(SPanelInfo *info, int finishId)
{
    return SelectFinishWhere(info, false, [&](const auto &row) { return row.m_BezelFinishId == finishId; });
}

bool CVirevevoDoc::SelectFinishByName(SPanelInfo *info, const QString &finishName)
{
    return SelectFinishWhere(info, false, [&](const auto &row) { return row.m_BezelFinishName == finishName; });
}

// Searches discontinued finishes too, unlike the selections by id and by name, so a text from a
// list that included them can still be found.
bool CVirevevoDoc::SelectFinishByListText(SPanelInfo *info, const QString &text)
{
    return SelectFinishWhere(info, true, [&](const auto &row) { return listText(row) == text; });
}

// True says only that the group was read; a count of -1 then means no finish has that name. When
// the group gives no rows, `count` is not written.
bool CVirevevoDoc::FinishButtonCount(int finishGroupId, const QString &finishName, int *count)
{
    CRecordList rows;
    if (!GetPanelBezelFinishes(&rows, finishGroupId, true))
        return false;
    *count = -1;
    for (std::size_t i = 0; i < rows.size() && *count < 0; ++i) {
        const auto &row = recordAt<CRecset_PanelBezelFinishes>(rows, i);
        if (row.m_BezelFinishName == finishName)
            *count = row.m_NumButtons;
    }
    return true;
}

void CVirevevoDoc::GetBezelFinishNameList(QStringList *names, int finishGroupId, bool includeDiscontinued)
{
    CRecordList finishes;
    if (GetPanelBezelFinishes(&finishes, finishGroupId, includeDiscontinued) == 0)
        return;
    // Cleared only once there are finishes to list, so after a failed read the caller still has
    // its previous names.
    names->clear();
    for (std::size_t i = 0; i < finishes.size(); ++i)
        names->append(listText(recordAt<CRecset_PanelBezelFinishes>(finishes, i)));
}
