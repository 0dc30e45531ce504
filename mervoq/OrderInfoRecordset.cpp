#include "mervoq/OrderInfoRecordset.h"

#include "platform/dao/DaoColumnTable.h"

namespace {

using R = CRecset_OrderInfo;

// The order description, a column from layout format version 2 on.
constexpr DaoColumnGroup kDescription{0};

const CDaoColumnTable &orderColumns()
{
    static constexpr DaoColumn<R> columns[] = {
        {"DealerName", &R::m_DealerName},
        {"DateSaved", &R::m_DateSaved},
        {"DealerAddressLine1", &R::m_DealerAddressLine1},
        {"DealerAddressLine2", &R::m_DealerAddressLine2},
        {"DealerAddressLine3", &R::m_DealerAddressLine3},
        {"DealerOrderNumber", &R::m_DealerOrderNumber},
        {"TalvorinOrderNumber", &R::m_TalvorinOrderNumber},
        {"ProjectName", &R::m_ProjectName},
        {"ProjectLocation", &R::m_ProjectLocation},
        {"ProjectDescription", &R::m_ProjectDescription},
        {"Quantity", &R::m_Quantity},
        {"OrderDescription", &R::m_OrderDescription, kDescription},
    };
    static constexpr DaoColumnTableOf<R> table{{}, DaoBinding::Adaptive, {columns}};
    return table;
}

// The longest text each column of the order form takes.
struct TextLimit
{
    QString R::*member;
    int maxLength;
};

const TextLimit kTextLimits[] = {
    {&R::m_DealerName, 150},         {&R::m_DateSaved, 50},
    {&R::m_DealerAddressLine1, 150}, {&R::m_DealerAddressLine2, 150},
    {&R::m_DealerAddressLine3, 150}, {&R::m_DealerOrderNumber, 50},
    {&R::m_TalvorinOrderNumber, 50}, {&R::m_ProjectName, 150},
    {&R::m_ProjectLocation, 150},    {&R::m_ProjectDescription, 250},
};

} // namespace

CRecset_OrderInfo::CRecset_OrderInfo(CDaoDatabase *database, int layoutFormatVersion)
    : CRecset_BaseDao(database, orderColumns())
{
    SetColumnGroup(kDescription, layoutFormatVersion >= 2);
}

void CRecset_OrderInfo::TruncateString(QString *text, int maxLength)
{
    if (text->size() > maxLength)
        text->truncate(maxLength);
}

void CRecset_OrderInfo::truncateTexts()
{
    for (const TextLimit &limit : kTextLimits)
        TruncateString(&(this->*limit.member), limit.maxLength);
}

void CRecset_OrderInfo::DoFieldExchange(CDaoFieldExchange *pFX)
{
    // Cut before the exchange so a long text is never written whole, and after it
    // so a long text in a file (written elsewhere) is never read whole either.
    truncateTexts();
    CRecset_BaseDao::DoFieldExchange(pFX);
    truncateTexts();
}
