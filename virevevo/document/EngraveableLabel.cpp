/*
 * Looks up the label row of a finish and reports the outcome as a LabelLookup; `label` is written
 * only on Found and otherwise keeps the caller's values.
 */
#include "virevevo/document/EngraveableLabel.h"

#include "platform/dao/DaoException.h"
#include "taskel/BaseDbObj.h"
#include "virevevo/document/DeviceDbRecordsets.h"
#include "virevevo/document/DocumentHelpers.h"
#include "virevevo/document/VirevevoDoc.h"

LabelLookup ReadEngraveableLabel(CPanelDocument &doc, int finishId, SEngraveableLabel *label)
{
    auto *document = dynamic_cast<CVirevevoDoc *>(&doc);
    if (!document)
        return LabelLookup::NoLabel;
    // A null m_pDeviceDb and a null result from Init end alike, as Failed and not as NoLabel.
    CDaoDatabase *db = document->m_pDeviceDb ? document->m_pDeviceDb->Init(0) : nullptr;
    if (!db)
        return LabelLookup::Failed;
    try {
        CEngravableLabelRecset rows(db);
        rows.OpenWhere("BezelFinishId", finishId);
        if (rows.IsEOF())
            return LabelLookup::NoLabel;
        // The cast cuts toward zero and does not round: 1250.9 gives 1250.
        label->Width = static_cast<int>(rows.m_LabelWidth);
        label->Height = static_cast<int>(rows.m_LabelHeight);
        label->ButtonGroupId = rows.m_ButtonGroupId;
        return LabelLookup::Found;
    } catch (const CDaoException &e) {
        WarningMessageBox(document->Messages(), e.description(), false);
        return LabelLookup::Failed;
    }
}
