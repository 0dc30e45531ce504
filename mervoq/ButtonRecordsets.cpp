#include "mervoq/ButtonRecordsets.h"

CRecset_GetButtons::CRecset_GetButtons(CDaoDatabase *database, std::int16_t buttonGroupId)
    : CTypedRecset(database, 33, 1)
    , m_ButtonGroupIdParam(buttonGroupId)
{
    m_ButtonGroupId = buttonGroupId;
}

CRecSet_GetOrbelAreas::CRecSet_GetOrbelAreas(CDaoDatabase *database, std::int16_t buttonGroupId)
    : CTypedRecset(database, 34, 1)
    , m_ButtonGroupIdParam(buttonGroupId)
{
    m_ButtonGroupId = buttonGroupId;
}
