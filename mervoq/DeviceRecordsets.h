#pragma once

#include "mervoq/RecsetBaseDao.h"

// Finishes of one finish group (device table BezelFinishes).
class CRecset_PanelBezelFinishes : public CTypedRecset<CRecset_PanelBezelFinishes>
{
public:
    explicit CRecset_PanelBezelFinishes(CDaoDatabase *database = nullptr, int finishGroupId = 0);

    std::int16_t m_TextColorId = 0;
    std::int16_t m_PrintTextColorId = 0;
    std::int16_t m_AreaColorId = 0;
    std::int16_t m_CapColorId = 0;
    std::int16_t m_InlayColorId = 0;
    std::int16_t m_BezelColorId = 0;
    QString m_ModelId;
    QString m_BezelFinishName;
    QString m_New_BezelFinishName;
    QString m_BezelImageFileName;
    QString m_BezelPrintImageFileName;
    std::int16_t m_BezelFinishGroupId = 0;
    std::int16_t m_InlayColorGroupId = 0;
    std::int16_t m_BezelTextColorGroupId = 0;
    std::int16_t m_ButtonCapColorGroupId = 0;
    std::int16_t m_TextCapColorGroupId = 0;
    std::int16_t m_ButtonGroupId = 0;
    std::int16_t m_NumButtons = 0;
    bool m_IsDefault = false;
    std::int16_t m_BezelFinishId = 0;
    // Filled by the program, never from a column.
    bool m_IsEngraveLabel = false;
    bool m_IsSideway = false;

    static constexpr Binding kBinding = Binding::Adaptive;
    static auto Columns()
    {
        using R = CRecset_PanelBezelFinishes;
        return std::tuple{
            column("ModelId", &R::m_ModelId),
            column("BezelFinishName", &R::m_BezelFinishName),
            column("New BezelFinishName", &R::m_New_BezelFinishName),
            column("BezelImageFileName", &R::m_BezelImageFileName),
            column("BezelPrintImageFileName", &R::m_BezelPrintImageFileName),
            column("CapColorId", &R::m_CapColorId),
            column("TextColorId", &R::m_TextColorId),
            column("PrintTextColorId", &R::m_PrintTextColorId),
            column("AreaColorId", &R::m_AreaColorId),
            column("InlayColorId", &R::m_InlayColorId),
            column("BezelColorId", &R::m_BezelColorId),
            column("BezelFinishGroupId", &R::m_BezelFinishGroupId),
            column("InlayColorGroupId", &R::m_InlayColorGroupId),
            column("BezelTextColorGroupId", &R::m_BezelTextColorGroupId),
            column("ButtonCapColorGroupId", &R::m_ButtonCapColorGroupId),
            column("TextCapColorGroupId", &R::m_TextCapColorGroupId),
            column("ButtonGroupId", &R::m_ButtonGroupId),
            column("NumButtons", &R::m_NumButtons),
            column("IsDefault", &R::m_IsDefault),
            column("BezelFinishId", &R::m_BezelFinishId),
        };
    }
    static auto Parameter() { return column("BezelFinishGroupIdParam", &CRecset_PanelBezelFinishes::m_BezelFinishGroupId); }
};

// Panel models that can be engraved (saved query GetEngravablePanels).
class CRecset_AllPanels : public CTypedRecset<CRecset_AllPanels>
{
public:
    explicit CRecset_AllPanels(CDaoDatabase *database = nullptr, int engravable = 0);
    // A copied record also keeps the flag it was asked with.
    void Copy(const CRecset_BaseDao *source) override;

    QString m_Description;
    QString m_Panel_Name;
    QString m_BezelImageFileName;
    QString m_BezelPrintImageFileName;
    bool m_HasGroupTitle = false;
    bool m_HasPanelLayout = false;
    bool m_IsReadOnly = false;
    QString m_TemplateName;
    std::int16_t m_PanelWidth = 0;
    std::int16_t m_PanelHeight = 0;
    std::int16_t m_BezelFinishGroupId = 0;
    bool m_IsEngravableParam = false;
    // The new name and the panel id are filled by the program, never from a column.
    QString m_New_Panel_Name;
    std::int32_t m_Panel_ID = 0;
    std::int32_t m_ClassID = -1;
    QString m_CombinableSpacesAllowed = QStringLiteral("1,2,3");
    QString m_AllowedCombinableButtons = QStringLiteral("All");
    QString m_AllowedEngravableText = QStringLiteral("All");

    static constexpr Binding kBinding = Binding::Adaptive;
    static auto Columns()
    {
        using R = CRecset_AllPanels;
        return std::tuple{
            column("Panel_Name", &R::m_Panel_Name),
            column("Description", &R::m_Description),
            column("BezelFinishGroupId", &R::m_BezelFinishGroupId),
            column("PanelWidth", &R::m_PanelWidth),
            column("PanelHeight", &R::m_PanelHeight),
            column("BezelImageFileName", &R::m_BezelImageFileName),
            column("BezelPrintImageFileName", &R::m_BezelPrintImageFileName),
            column("ClassID", &R::m_ClassID),
            column("CombinableSpacesAllowed", &R::m_CombinableSpacesAllowed),
            column("AllowedCombinableButtons", &R::m_AllowedCombinableButtons),
            column("AllowedEngravableText", &R::m_AllowedEngravableText),
            column("HasGroupTitle", &R::m_HasGroupTitle),
            column("HasPanelLayout", &R::m_HasPanelLayout),
            column("IsReadOnly", &R::m_IsReadOnly),
            column("TemplateName", &R::m_TemplateName),
        };
    }
    static auto Parameter() { return column("IsEngravableParam", &CRecset_AllPanels::m_IsEngravableParam); }
};

// Programmable buttons of one panel (device table NewProgrammableButtons).
class CRecset_GetProgButtons : public CTypedRecset<CRecset_GetProgButtons>
{
public:
    explicit CRecset_GetProgButtons(CDaoDatabase *database = nullptr, int panelId = 0);

    QString m_PanelName;
    QString m_InputCue;
    QString m_OutputCue;
    std::int16_t m_ButtonNumber = 0;
    bool m_LocalLogic = false;
    QString m_ButtonModelExclusions;
    QString m_ButtonName;
    std::int32_t m_DefaultButtonModel = 0;
    std::int16_t m_iPanelIdParam = 0;

    static constexpr Binding kBinding = Binding::Fixed;
    static auto Columns()
    {
        using R = CRecset_GetProgButtons;
        return std::tuple{
            column("PanelName", &R::m_PanelName),
            column("InputCue", &R::m_InputCue),
            column("OutputCue", &R::m_OutputCue),
            column("ButtonNumber", &R::m_ButtonNumber),
            column("LocalLogic", &R::m_LocalLogic),
            column("ButtonModelExclusions", &R::m_ButtonModelExclusions),
            column("ButtonName", &R::m_ButtonName),
            column("DefaultButtonModel", &R::m_DefaultButtonModel),
        };
    }
    static auto Parameter() { return column("[iPanelIdParam]", &CRecset_GetProgButtons::m_iPanelIdParam); }
};

// One colour group (device table ColorGroups).
class CRecset_GetColorGroup : public CTypedRecset<CRecset_GetColorGroup>
{
public:
    explicit CRecset_GetColorGroup(CDaoDatabase *database = nullptr, std::int16_t colorGroupId = 0);

    std::int16_t m_ColorGroupId = 0;
    QString m_ColorGroupName;
    std::int16_t m_ColorGroupIdParam = 0;

    static constexpr Binding kBinding = Binding::Fixed;
    static auto Columns()
    {
        using R = CRecset_GetColorGroup;
        return std::tuple{column("ColorGroupId", &R::m_ColorGroupId),
                          column("ColorGroupName", &R::m_ColorGroupName)};
    }
    static auto Parameter() { return column("ColorGroupIdParam", &CRecset_GetColorGroup::m_ColorGroupId); }
};

// One colour (device table Colors).
class CRecset_GetColors : public CTypedRecset<CRecset_GetColors>
{
public:
    explicit CRecset_GetColors(CDaoDatabase *database = nullptr, std::int16_t colorId = 0);

    std::int16_t m_ColorId = 0;
    std::int16_t m_ColorGroupId = 0;
    std::int16_t m_Red = 0;
    std::int16_t m_Green = 0;
    std::int16_t m_Blue = 0;
    QString m_Name;
    bool m_Transparent = false;

    static constexpr Binding kBinding = Binding::Fixed;
    static auto Columns()
    {
        using R = CRecset_GetColors;
        return std::tuple{
            column("ColorId", &R::m_ColorId),
            column("ColorGroupId", &R::m_ColorGroupId),
            column("Red", &R::m_Red),
            column("Green", &R::m_Green),
            column("Blue", &R::m_Blue),
            column("Name", &R::m_Name),
            column("Transparent", &R::m_Transparent),
        };
    }
    static auto Parameter() { return column("ColorId", &CRecset_GetColors::m_ColorId); }
};
