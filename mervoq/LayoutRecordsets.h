#pragma once

#include "mervoq/PanelColumns.h"
#include "mervoq/RecsetBaseDao.h"

// The panel information of a layout file (saved query GetSavedPanelInfo), its integers
// read as 16 bits. Older files lack some columns; those keep the values of the struct.
class CRecset_PanelInfo : public CRecset_BaseDao, public SSavedPanelColumns
{
public:
    explicit CRecset_PanelInfo(CDaoDatabase *database = nullptr);
};

// One of an area's two fonts (saved query GetSavedLogfont).
class CRecset_Logfont : public CRecset_BaseDao
{
public:
    explicit CRecset_Logfont(CDaoDatabase *database = nullptr);

    std::int16_t m_LineNumber = 0;
    std::int16_t m_PanelButtonNumber = 0;
    std::int16_t m_lfHeight = 0;
    std::int16_t m_lfWidth = 0;
    std::int16_t m_lfEscapement = 0;
    std::int16_t m_lfOrientation = 0;
    std::int16_t m_lfWeight = 0;
    std::int16_t m_lfItalic = 0;
    std::int16_t m_lfUnderline = 0;
    std::int16_t m_lfStrikeOut = 0;
    std::int16_t m_lfCharSet = 0;
    std::int16_t m_lfOutPrecision = 0;
    std::int16_t m_lfClipPrecision = 0;
    std::int16_t m_lfQuality = 0;
    std::int16_t m_lfPitchAndFamily = 0;
    QString m_lfFaceName;
};

// One physical button position of the configurable keypads (saved query GetSavedOrbelAreas).
class CRecSet_AreasOrbel : public CRecset_BaseDao
{
public:
    explicit CRecSet_AreasOrbel(CDaoDatabase *database = nullptr);

    std::int16_t m_PhysicalButtonNumber = 0;
    std::int16_t m_Height = 1;
    bool m_IsSpacer = false;
    bool m_NormalShingle = true;
    std::int16_t m_EngraveConfigType = 0;
    std::int16_t m_ProgramConfigType = 0;
};

// The layout format version rows of a layout file (table Version).
class CRecset_SaveDBVersion : public CRecset_BaseDao
{
public:
    explicit CRecset_SaveDBVersion(CDaoDatabase *database = nullptr);

    std::int16_t m_Version = 0;
};
