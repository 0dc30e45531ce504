#pragma once

#include "mervoq/PanelColumns.h"
#include "mervoq/RecsetBaseDao.h"

// Finishes of one finish group (device table BezelFinishes). Its integers are read as
// 16 bits; the program fills the two flags.
class CRecset_PanelBezelFinishes : public CRecset_BaseDao, public SBezelFinishColumns
{
public:
    explicit CRecset_PanelBezelFinishes(CDaoDatabase *database = nullptr, int finishGroupId = 0);
};

// Panel models that can be engraved (saved query GetEngravablePanels).
class CRecset_AllPanels : public CRecset_BaseDao
{
public:
    explicit CRecset_AllPanels(CDaoDatabase *database = nullptr, int engravable = 0);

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
    // A copied record also keeps the flag it was asked with.
    bool m_IsEngravableParam = false;
    // The new name and the panel id are filled by the program, never from a column.
    QString m_New_Panel_Name;
    std::int32_t m_Panel_ID = 0;
    std::int32_t m_ClassID = -1;
    QString m_CombinableSpacesAllowed = QStringLiteral("1,2,3");
    QString m_AllowedCombinableButtons = QStringLiteral("All");
    QString m_AllowedEngravableText = QStringLiteral("All");
};

// Programmable buttons of one panel (device table NewProgrammableButtons).
class CRecset_GetProgButtons : public CRecset_BaseDao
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
};

// One colour group (device table ColorGroups).
class CRecset_GetColorGroup : public CRecset_BaseDao
{
public:
    explicit CRecset_GetColorGroup(CDaoDatabase *database = nullptr, std::int16_t colorGroupId = 0);

    std::int16_t m_ColorGroupId = 0;
    QString m_ColorGroupName;
    std::int16_t m_ColorGroupIdParam = 0;
};

// One colour (device table Colors).
class CRecset_GetColors : public CRecset_BaseDao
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
};
