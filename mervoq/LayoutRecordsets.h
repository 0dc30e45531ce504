#pragma once

#include "mervoq/RecsetBaseDao.h"

// The panel information of a layout file (saved query GetSavedPanelInfo). Older
// files lack some columns; those keep the values below.
class CRecset_PanelInfo : public CTypedRecset<CRecset_PanelInfo>
{
public:
    explicit CRecset_PanelInfo(CDaoDatabase *database = nullptr) : CTypedRecset(database, 19) {}

    QString m_ModelId;
    QString m_BezelFinishName;
    QString m_PanelName;
    std::int16_t m_TextColorId = 0;
    std::int16_t m_CapColorId = 0;
    std::int16_t m_InlayColorGroupId = 0;
    std::int16_t m_InlayColorId = 0;
    std::int16_t m_PanelImageResId = 0;
    std::int16_t m_PanelWidth = 0;
    std::int16_t m_PanelHeight = 0;
    std::int16_t m_ButtonGroupId = 0;
    std::int16_t m_NumButtons = 0;
    std::int16_t m_PanelTypeId = 0;
    std::int16_t m_BezelFinishId = 0;
    std::int16_t m_BezelFinishGroupId = 0;
    std::int16_t m_BezelTextColorGroupId = 0;
    std::int16_t m_ButtonCapColorGroupId = 0;
    std::int16_t m_TextCapColorGroupId = 0;
    std::int16_t m_PanelLayoutId = -1;

    static constexpr Binding kBinding = Binding::Adaptive;
    static auto Columns()
    {
        using R = CRecset_PanelInfo;
        return std::tuple{
            column("ModelId", &R::m_ModelId),
            column("PanelName", &R::m_PanelName),
            column("BezelFinishName", &R::m_BezelFinishName),
            column("CapColorId", &R::m_CapColorId),
            column("TextColorId", &R::m_TextColorId),
            column("InlayColorGroupId", &R::m_InlayColorGroupId),
            column("InlayColorId", &R::m_InlayColorId),
            column("PanelImageResId", &R::m_PanelImageResId),
            column("PanelWidth", &R::m_PanelWidth),
            column("PanelHeight", &R::m_PanelHeight),
            column("ButtonGroupId", &R::m_ButtonGroupId),
            column("NumButtons", &R::m_NumButtons),
            column("PanelTypeId", &R::m_PanelTypeId),
            column("BezelFinishId", &R::m_BezelFinishId),
            column("BezelFinishGroupId", &R::m_BezelFinishGroupId),
            column("BezelTextColorGroupId", &R::m_BezelTextColorGroupId),
            column("ButtonCapColorGroupId", &R::m_ButtonCapColorGroupId),
            column("TextCapColorGroupId", &R::m_TextCapColorGroupId),
            column("PanelLayoutId", &R::m_PanelLayoutId),
        };
    }
};

// One of an area's two fonts (saved query GetSavedLogfont).
class CRecset_Logfont : public CTypedRecset<CRecset_Logfont>
{
public:
    explicit CRecset_Logfont(CDaoDatabase *database = nullptr) : CTypedRecset(database, 16) {}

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

    static constexpr Binding kBinding = Binding::Fixed;
    static auto Columns()
    {
        using R = CRecset_Logfont;
        return std::tuple{
            column("LineNumber", &R::m_LineNumber),
            column("PanelButtonNumber", &R::m_PanelButtonNumber),
            column("lfHeight", &R::m_lfHeight),
            column("lfWidth", &R::m_lfWidth),
            column("lfEscapement", &R::m_lfEscapement),
            column("lfOrientation", &R::m_lfOrientation),
            column("lfWeight", &R::m_lfWeight),
            column("lfItalic", &R::m_lfItalic),
            column("lfUnderline", &R::m_lfUnderline),
            column("lfStrikeOut", &R::m_lfStrikeOut),
            column("lfCharSet", &R::m_lfCharSet),
            column("lfOutPrecision", &R::m_lfOutPrecision),
            column("lfClipPrecision", &R::m_lfClipPrecision),
            column("lfQuality", &R::m_lfQuality),
            column("lfPitchAndFamily", &R::m_lfPitchAndFamily),
            column("lfFaceName", &R::m_lfFaceName),
        };
    }
};

// One physical button position of the configurable keypads (saved query GetSavedOrbelAreas).
class CRecSet_AreasOrbel : public CTypedRecset<CRecSet_AreasOrbel>
{
public:
    explicit CRecSet_AreasOrbel(CDaoDatabase *database = nullptr) : CTypedRecset(database, 6) {}

    std::int16_t m_PhysicalButtonNumber = 0;
    std::int16_t m_Height = 1;
    bool m_IsSpacer = false;
    bool m_NormalShingle = true;
    std::int16_t m_EngraveConfigType = 0;
    std::int16_t m_ProgramConfigType = 0;

    static constexpr Binding kBinding = Binding::Fixed;
    static auto Columns()
    {
        using R = CRecSet_AreasOrbel;
        return std::tuple{
            column("PhysicalButtonNumber", &R::m_PhysicalButtonNumber),
            column("Height", &R::m_Height),
            column("IsSpacer", &R::m_IsSpacer),
            column("NormalShingle", &R::m_NormalShingle),
            column("EngraveConfigType", &R::m_EngraveConfigType),
            column("ProgramConfigType", &R::m_ProgramConfigType),
        };
    }
};

// The layout format version rows of a layout file (table Version).
class CRecset_SaveDBVersion : public CTypedRecset<CRecset_SaveDBVersion>
{
public:
    explicit CRecset_SaveDBVersion(CDaoDatabase *database = nullptr) : CTypedRecset(database, 1) {}

    std::int16_t m_Version = 0;

    static constexpr Binding kBinding = Binding::Fixed;
    static auto Columns()
    {
        return std::tuple{column("Version", &CRecset_SaveDBVersion::m_Version)};
    }
};
