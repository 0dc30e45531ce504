#include "mervoq/OrderInfoRecordset.h"

namespace {

using R = CRecset_OrderInfo;

auto orderInfoColumns()
{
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
    : CRecset_BaseDao(database)
    , m_nLayoutFormatVersion(layoutFormatVersion)
{
    m_nFields = 12;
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
    int bound = exchangePresentColumns(pFX, *this, orderInfoColumns());
    if (m_nLayoutFormatVersion >= 2) {
        DFX_Text(pFX, "[OrderDescription]", m_OrderDescription);
        ++bound;
    }
    m_nFields = bound;
    truncateTexts();
}

void CRecset_OrderInfo::Copy(const CRecset_BaseDao *source)
{
    CRecset_BaseDao::Copy(source);
    const auto &from = sameClass<CRecset_OrderInfo>(source);
    copyColumns(*this, from, orderInfoColumns());
    m_OrderDescription = from.m_OrderDescription;
}
