/*
 * Reads the bezel finishes of a finish group and picks, names or lists them. GetPanelBezelFinishes
 * is the common source: it copies the recordset into records owned by a list, and the selecting
 * and naming methods then search that list in memory. A chosen finish reaches the panel
 * information through TakeFinishColumns. FillFinishFromGroup goes its own way over the recordset,
 * so a group without rows brings no message box there.
 */
#include "virevevo/document/VirevevoDoc.h"

#include "mervoq/DeviceRecordsets.h"
#include "mervoq/PanelColumnList.h"
#include "platform/dao/DaoDatabase.h"
#include "taskel/RecordAccess.h"
#include "virevevo/document/devicedb/DeviceDbRecordsets.h"
#include "virevevo/document/DocumentHelpers.h"
#include "virevevo/document/layoutfile/PanelInfoColumns.h"

#include <cstdint>
#include <memory>
#include <span>

namespace {

// A [BezelFinishes] row as the finish lists hold it: the newer names under the plain
// member names, and each integer cut to the 16 bits the query library's record keeps.
void fillFinishRecord(const BezelFinishRecordSet &rows, CRecset_PanelBezelFinishes *finish)
{
    using R = CRecset_PanelBezelFinishes;
    // The shared columns are copied in one go, then the two renamed ones are put in place. The cut
    // comes last so that it works on the copied values: 70000 turns into 4464, as 65536 drops out.
    static_cast<SBezelFinishColumns &>(*finish) = rows;
    finish->m_ModelId = rows.m_New_ModelId;
    finish->m_BezelFinishName = rows.m_New_BezelFinishName;
    const auto cut = [finish](std::span<const DaoColumn<R>> columns) {
        for (const DaoColumn<R> &column : columns) {
            if (column.type == DaoFieldType::Long)
                finish->*column.member.longValue = static_cast<std::int16_t>(finish->*column.member.longValue);
        }
    };
    cut(kPanelFinishColumns<R>);
    cut(kBezelFinishColumns<R>);
}

// The same text serves for filling the lists and for finding a finish again by its list entry, so
// both sides must build it here.
QString listText(const CRecset_PanelBezelFinishes &finish)
{
    QString text;
    BuildDisplayName(finish.m_BezelFinishName, finish.m_ModelId, &text);
    return text;
}

} // namespace

// Appends to the list and answers 1 when at least one finish was added. Emptiness is judged
// against the size at entry, so records the caller already had do not hide an empty result. If the
// query fails partway, the records added so far stay in the list although the answer is 0.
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
    if (list->size() == before) {
        WarningMessageBox(Messages(), QStringLiteral("No Bezels were found for this panel!"), false);
        return 0;
    }
    return 1;
}

// Takes the group's default finish; were several rows marked as default, the last one read would
// win, as the loop runs on. The colour group names are looked up afterwards because their ids may
// have just come in with the finish. The second lookup is left out when the first one fails.
void CVirevevoDoc::FillFinishFromGroup(SPanelInfo *info)
{
    CDaoDatabase *db = info->BezelFinishGroupId != 0 ? DeviceDb() : nullptr;
    if (!db)
        return;
    RunQuery([&] {
        BezelFinishRecordSet finishes(db);
        finishes.OpenWhere("BezelFinishGroupId", info->BezelFinishGroupId);
        for (; !finishes.IsEOF(); finishes.MoveNext()) {
            if (!finishes.m_IsDefault)
                continue;
            CRecset_PanelBezelFinishes row;
            fillFinishRecord(finishes, &row);
            TakeFinishColumns(row, info);
        }
    });
    if (GetColorGroupName(&info->TextCapColorGroupName, info->TextCapColorGroupId) != 0)
        GetColorGroupName(&info->ButtonCapColorGroupName, info->ButtonCapColorGroupId);
}

// Tests all rows without stopping at a match, so the last matching finish is the one that stays in
// info. With no match info is unchanged and the answer is false.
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
            TakeFinishColumns(row, info);
            matched = true;
        }
    }
    return matched;
}

// Discontinued finishes are left out, so the id of one is not found here.
bool CVirevevoDoc::SelectFinishById(SPanelInfo *info, int finishId)
{
    return SelectFinishWhere(info, false, [&](const auto &row) { return row.m_BezelFinishId == finishId; });
}

bool CVirevevoDoc::SelectFinishByName(SPanelInfo *info, const QString &finishName)
{
    return SelectFinishWhere(info, false, [&](const auto &row) { return row.m_BezelFinishName == finishName; });
}

// Discontinued finishes take part here, unlike in the selection by id or name, so a list that
// shows them can be searched by its texts.
bool CVirevevoDoc::SelectFinishByListText(SPanelInfo *info, const QString &text)
{
    return SelectFinishWhere(info, true, [&](const auto &row) { return listText(row) == text; });
}

// True says that the finishes could be read, not that the name was among them: a name not found
// leaves -1 in count. When the read fails, count is not touched.
bool CVirevevoDoc::FinishButtonCount(int finishGroupId, const QString &finishName, int *count)
{
    CRecordList rows;
    if (!GetPanelBezelFinishes(&rows, finishGroupId, true))
        return false;
    *count = -1;
    // A count of zero or more ends the search, so the first such row with the name decides.
    for (std::size_t i = 0; i < rows.size() && *count < 0; ++i) {
        const auto &row = recordAt<CRecset_PanelBezelFinishes>(rows, i);
        if (row.m_BezelFinishName == finishName)
            *count = row.m_NumButtons;
    }
    return true;
}

// An empty text stands both for an unknown id and for finishes that could not be read.
QString CVirevevoDoc::FinishListText(int finishGroupId, int finishId)
{
    CRecordList rows;
    if (!GetPanelBezelFinishes(&rows, finishGroupId, true))
        return QString();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto &row = recordAt<CRecset_PanelBezelFinishes>(rows, i);
        if (row.m_BezelFinishId == finishId)
            return listText(row);
    }
    return QString();
}

// The names are cleared only once the finishes are there, so a failed or empty read leaves the
// caller's old list standing.
void CVirevevoDoc::GetBezelFinishNameList(QStringList *names, int finishGroupId, bool includeDiscontinued)
{
    CRecordList finishes;
    if (GetPanelBezelFinishes(&finishes, finishGroupId, includeDiscontinued) == 0)
        return;
    names->clear();
    for (std::size_t i = 0; i < finishes.size(); ++i)
        names->append(listText(recordAt<CRecset_PanelBezelFinishes>(finishes, i)));
}
