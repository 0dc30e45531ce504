#pragma once

#include "mervoq/RecsetBaseDao.h"

// The order information of a layout file (saved query GetSavedOrderInfo). The
// order description exists from layout format version 2 on, so the recordset is
// told the version of the layout it reads or writes.
class CRecset_OrderInfo : public CRecset_BaseDao
{
public:
    explicit CRecset_OrderInfo(CDaoDatabase *database = nullptr, int layoutFormatVersion = 0);
    void DoFieldExchange(CDaoFieldExchange *pFX) override;

    // Cuts `text` to its first `maxLength` characters.
    static void TruncateString(QString *text, int maxLength);

    QString m_DateSaved;
    QString m_DealerName;
    QString m_DealerAddressLine1;
    QString m_DealerAddressLine2;
    QString m_DealerAddressLine3;
    QString m_DealerOrderNumber;
    QString m_TalvorinOrderNumber;
    QString m_OrderDescription;
    QString m_ProjectName;
    QString m_ProjectLocation;
    QString m_ProjectDescription;
    std::int16_t m_Quantity = 0;

private:
    void truncateTexts();
};
