#pragma once

#include "mervoq/RecsetBaseDao.h"

// The order information of a layout file (saved query GetSavedOrderInfo). The
// order description exists from layout format version 2 on, so the recordset is
// told the version of the layout it reads or writes.
class CRecset_OrderInfo : public CTypedRecset<CRecset_OrderInfo>
{
public:
    explicit CRecset_OrderInfo(CDaoDatabase *database = nullptr, int layoutFormatVersion = 0);
    void DoFieldExchange(CDaoFieldExchange *pFX) override;
    void Copy(const CRecset_BaseDao *source) override;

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

    static constexpr Binding kBinding = Binding::Adaptive;
    static auto Columns()
    {
        using R = CRecset_OrderInfo;
        return std::tuple{
            column("DealerName", &R::m_DealerName),
            column("DateSaved", &R::m_DateSaved),
            column("DealerAddressLine1", &R::m_DealerAddressLine1),
            column("DealerAddressLine2", &R::m_DealerAddressLine2),
            column("DealerAddressLine3", &R::m_DealerAddressLine3),
            column("DealerOrderNumber", &R::m_DealerOrderNumber),
            column("TalvorinOrderNumber", &R::m_TalvorinOrderNumber),
            column("ProjectName", &R::m_ProjectName),
            column("ProjectLocation", &R::m_ProjectLocation),
            column("ProjectDescription", &R::m_ProjectDescription),
            column("Quantity", &R::m_Quantity),
        };
    }

private:
    void truncateTexts();

    int m_nLayoutFormatVersion;
};
