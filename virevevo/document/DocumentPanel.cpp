#include "virevevo/document/VirevevoDoc.h"

#include "platform/dao/DaoException.h"
#include "taskel/BaseDbObj.h"
#include "virevevo/document/DeviceDbRecordsets.h"
#include "virevevo/panel/FinishPartIds.h"
#include "virevevo/panel/PanelCapability.h"
#include "virevevo/panel/PanelVirevevo.h"

namespace {

// The finish's row of part numbers; false without one or without a readable database,
// whose error is shown as a warning.
bool readFinishPartIds(const CVirevevoDoc &doc, int finishId, SFinishPartIds *ids)
{
    CDaoDatabase *db = doc.m_pDeviceDb ? doc.m_pDeviceDb->InitDb(0, 0, 1, "") : nullptr;
    if (!db)
        return false;
    try {
        OrbelBezelExtraData row(db);
        row.OpenWhere("BezelFinishId", finishId);
        if (row.IsEOF())
            return false;
        *ids = {row.m_SingleButtonID, row.m_DoubleButtonID, row.m_TripleButtonID,
                row.m_SingleSpaceID,  row.m_DoubleSpaceID,  row.m_TripleSpaceID};
        return true;
    } catch (const CDaoException &e) {
        doc.ShowWarning(e.description());
        return false;
    }
}

// While the new panel object is being made the document has no current panel, so
// nothing the new model reaches through the document is the old model; the old one
// comes back when the creation fails.
// A model that names its parts by the finish gets the reader of the device database's
// part numbers.
template <class Make>
PanelFactory::Result install(const CVirevevoDoc &doc, std::unique_ptr<CPanelVirevevo> *current, Make make)
{
    std::unique_ptr<CPanelVirevevo> previous = std::move(*current);
    PanelFactory::Creation creation = make();
    *current = creation.result == PanelFactory::Result::Created ? std::move(creation.panel) : std::move(previous);
    auto *parts = As<IFinishPartIds>(current->get());
    if (parts && creation.result == PanelFactory::Result::Created)
        parts->SetFinishPartIdReader(
            [&doc](int finishId, SFinishPartIds *ids) { return readFinishPartIds(doc, finishId, ids); });
    return creation.result;
}

} // namespace

PanelFactory::Result CVirevevoDoc::CreatePanelByType(int classId)
{
    return install(*this, &m_pPanel, [&] { return PanelFactory::CreatePanelByType(MakePanelContext(), classId); });
}

PanelFactory::Result CVirevevoDoc::CreatePanelByModelName(const QString &modelName)
{
    return install(*this, &m_pPanel,
                   [&] { return PanelFactory::CreatePanelByModelName(MakePanelContext(), modelName); });
}
