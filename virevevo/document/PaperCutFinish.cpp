/*
 * Tells whether the panel's bezel finish is a paper-cut one by looking for its id among the device
 * database's marked finishes. Without a database the answer is no.
 */
#include "virevevo/document/VirevevoDoc.h"

#include "platform/dao/DaoDatabase.h"
#include "platform/dao/DaoException.h"
#include "platform/dao/DaoRecordset.h"
#include "taskel/BaseDbObj.h"

bool CVirevevoDoc::IsPaperCutFinish() const
{
    if (!m_pDeviceDb)
        return false;
    CDaoDatabase *db = m_pDeviceDb->Init(0);
    if (!db)
        return false;
    try {
        CDaoRecordset finishes(db);
        // Access stores a true Yes/No value as -1, hence the comparison.
        finishes.Open(CDaoRecordset::dbOpenSnapshot,
                      QStringLiteral("SELECT * FROM [BezelFinishes] WHERE (((BezelFinishes.IsPaperCut)=-1))"));
        for (; !finishes.IsEOF(); finishes.MoveNext()) {
            if (finishes.currentValue(QStringLiteral("BezelFinishId")).toInt() == m_PanelInfo.BezelFinishId)
                return true;
        }
    } catch (const CDaoException &) {
        // An unreadable finish table counts as no paper-cut finish.
    }
    return false;
}
