#include "mervoq/LayoutRecordsets.h"

namespace {

auto panelInfoColumns()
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

auto logfontColumns()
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

auto orbelPositionColumns()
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

auto versionColumns()
{
    return std::tuple{column("Version", &CRecset_SaveDBVersion::m_Version)};
}

} // namespace

CRecset_PanelInfo::CRecset_PanelInfo(CDaoDatabase *database)
    : CRecset_BaseDao(database)
{
    m_nFields = 19;
}

void CRecset_PanelInfo::DoFieldExchange(CDaoFieldExchange *pFX)
{
    m_nFields = exchangePresentColumns(pFX, *this, panelInfoColumns());
}

void CRecset_PanelInfo::Copy(const CRecset_BaseDao *source)
{
    CRecset_BaseDao::Copy(source);
    copyColumns(*this, sameClass<CRecset_PanelInfo>(source), panelInfoColumns());
}

CRecset_Logfont::CRecset_Logfont(CDaoDatabase *database)
    : CRecset_BaseDao(database)
{
    m_nFields = 16;
}

void CRecset_Logfont::DoFieldExchange(CDaoFieldExchange *pFX)
{
    exchangeColumns(pFX, *this, logfontColumns());
}

void CRecset_Logfont::Copy(const CRecset_BaseDao *source)
{
    CRecset_BaseDao::Copy(source);
    copyColumns(*this, sameClass<CRecset_Logfont>(source), logfontColumns());
}

CRecSet_AreasOrbel::CRecSet_AreasOrbel(CDaoDatabase *database)
    : CRecset_BaseDao(database)
{
    m_nFields = 6;
}

void CRecSet_AreasOrbel::DoFieldExchange(CDaoFieldExchange *pFX)
{
    exchangeColumns(pFX, *this, orbelPositionColumns());
}

void CRecSet_AreasOrbel::Copy(const CRecset_BaseDao *source)
{
    CRecset_BaseDao::Copy(source);
    copyColumns(*this, sameClass<CRecSet_AreasOrbel>(source), orbelPositionColumns());
}

CRecset_SaveDBVersion::CRecset_SaveDBVersion(CDaoDatabase *database)
    : CRecset_BaseDao(database)
{
    m_nFields = 1;
}

void CRecset_SaveDBVersion::DoFieldExchange(CDaoFieldExchange *pFX)
{
    exchangeColumns(pFX, *this, versionColumns());
}

void CRecset_SaveDBVersion::Copy(const CRecset_BaseDao *source)
{
    CRecset_BaseDao::Copy(source);
    copyColumns(*this, sameClass<CRecset_SaveDBVersion>(source), versionColumns());
}
