#include "mervoq/OrderInfoRecordset.h"

namespace {

using R = CRecset_OrderInfo;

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
    : CTypedRecset(database, 12)
    , m_nLayoutFormatVersion(layoutFormatVersion)
{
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
    CTypedRecset::DoFieldExchange(pFX);
    if (m_nLayoutFormatVersion >= 2) {
        pFX->SetFieldType(CDaoFieldExchange::outputColumn);
        DFX_Text(pFX, "[OrderDescription]", m_OrderDescription);
        ++m_nFields;
    }
    truncateTexts();
}

void CRecset_OrderInfo::Copy(const CRecset_BaseDao *source)
{
    CTypedRecset::Copy(source);
    m_OrderDescription = sameClass<CRecset_OrderInfo>(source).m_OrderDescription;
}
