#pragma once

#include "mervoq/ButtonRecordsets.h"
#include "mervoq/PanelColumns.h"
#include "platform/dao/DaoTableRecordset.h"

// The program's recordsets over the device database's model, finish, button, colour and
// version tables. Adaptive classes bind only the columns their source has; the others
// keep the values set here. Fixed classes fail to open on a source that lacks a column.
// Each class's source and columns are its column table in DeviceDbRecordsets.cpp.

// [Dovizero Definitions]: adaptive, and the two flags of release 19.0.5.3 and later are
// read only when the installed device database is that new.
class ZizadiviRedinitionsRecordSet : public CDaoTableRecordset
{
public:
    explicit ZizadiviRedinitionsRecordSet(CDaoDatabase *database = nullptr);

    QString m_Panel_Name;
    QString m_New_Panel_Name;
    std::int32_t m_ClassID = -1;
    QString m_CombinableSpacesAllowed = QStringLiteral("1,2,3");
    QString m_AllowedCombinableButtons = QStringLiteral("All");
    QString m_AllowedEngravableText = QStringLiteral("All");
    std::int32_t m_Panel_ID = 0;
    bool m_Release = false;
    bool m_IsDiscontinued = false;
    bool m_IsEngravable = false;
    std::int32_t m_BezelFinishGroupId = 0;
    QString m_Description;
    std::int32_t m_PanelWidth = 0;
    std::int32_t m_PanelHeight = 0;
    std::int32_t m_MinCodeVersion = 0;
    bool m_HasGroupTitle = false;
    bool m_HasPanelLayout = false;
    bool m_IsReadOnly = false;
    QString m_TemplateName;
    bool m_CanExcludeAreas = false;
    bool m_IsProgrammableOnly = false;
    bool m_HasIndividualPhysicalButtons = true;
};

// [BezelFinishes]: adaptive. The columns it shares with the query library's finish
// records come from there.
class BezelFinishRecordSet : public CDaoTableRecordset, public SBezelFinishColumns
{
public:
    explicit BezelFinishRecordSet(CDaoDatabase *database = nullptr);

    bool m_IsRelease = false;
    QString m_New_ModelId;
    QString m_Display_Description;
    bool m_IsEngraveOnBezelOnly = false;
    bool m_IsPaperCut = false;
    bool m_IsDiscontinued = false;
};

// [Buttons]: adaptive; read by the panel models themselves.
class CButtonsRecset : public CDaoTableRecordset
{
public:
    explicit CButtonsRecset(CDaoDatabase *database = nullptr);

    std::int32_t m_PanelButtonNumber = 0;
    std::int32_t m_ButtonGroupId = 0;
    std::int32_t m_TabOrder = 0;
    std::int32_t m_XTopLeft = 0;
    std::int32_t m_YTopLeft = 0;
    std::int32_t m_XBottomRight = 0;
    std::int32_t m_YBottomRight = 0;
    bool m_IsButton = false;
    std::int32_t m_CapLeft = 0;
    std::int32_t m_CapTop = 0;
    std::int32_t m_CapRight = 0;
    std::int32_t m_CapBottom = 0;
    std::int32_t m_MaxTextLines = 0;
    std::int32_t m_CutPathLeft = 0;
    std::int32_t m_CutPathTop = 0;
    std::int32_t m_CutPathRight = 0;
    std::int32_t m_CutPathBottom = 0;
    std::int32_t m_MaxTextLengthPerLine = 0;
    std::int32_t m_ComboId = 0;
    std::int32_t m_TopLeftComboId = 0;
    QString m_ButtonNameInReport;
    std::int32_t m_ButtonId = 0;
    bool m_InitiallyVisible = false;
    bool m_CanVisibilityChange = false;
    bool m_HasLED = false;
    bool m_CanChooseLED = false;
    bool m_TransparentBackground = false;
    bool m_IsEnlarged = false;
    bool m_IsEnlargable = false;
    std::int32_t m_EnlargeTo = 0;
    bool m_IsOriginalLF = false;
    bool m_IsObsolete = false;
    double m_FontHeightMM = 0;
    double m_LineSpacingIN = 0;
    QString m_DefaultFontOne;
    QString m_DefaultFieldOne;
    QString m_DefaultFontTwo;
    QString m_DefaultFieldTwo;
};

// [qryButtons]: adaptive, with 16-bit integers; also the detached records of GetButtons.
// The columns it shares with the query library's button records come from there.
class PanelButtonRecset : public CDaoTableRecordset, public SButtonRowColumns
{
public:
    explicit PanelButtonRecset(CDaoDatabase *database = nullptr);

    double m_ButtonLayoutOrder = -1.0;
    bool m_IsObsolete = false;
    bool m_IsOriginalLF = false;
    double m_ArialFontHeightMM = 0;
    double m_TalvorinFontHeightMM = 0;
    double m_LineHeightIN = 0;
    std::int32_t m_CombineGroupId = -1;
    std::int16_t m_JustificationHorz = 1;
    std::int16_t m_JustificationVert = 4;
    QString m_DefaultFontOne;
    QString m_DefaultFieldOne;
    QString m_DefaultFontTwo;
    QString m_DefaultFieldTwo;
};

// [OrbelBezelExtraData]: fixed.
class OrbelBezelExtraData : public CDaoTableRecordset
{
public:
    explicit OrbelBezelExtraData(CDaoDatabase *database = nullptr);

    std::int32_t m_ID = 0;
    // The column is spelt "New BezeFinishName".
    QString m_New_BezeFinishName;
    float m_BezelFinishId = 0;
    QString m_SingleButtonID;
    QString m_DoubleButtonID;
    QString m_TripleButtonID;
    QString m_SingleSpaceID;
    QString m_DoubleSpaceID;
    QString m_TripleSpaceID;
};

// [ColorGroups]: fixed.
class CColorGroupRecordset : public CDaoTableRecordset
{
public:
    explicit CColorGroupRecordset(CDaoDatabase *database = nullptr);

    std::int32_t m_ColorGroupId = 0;
    QString m_ColorGroupName;
};

// [Database Versions]: fixed.
class DBVersionRecordSet : public CDaoTableRecordset
{
public:
    explicit DBVersionRecordSet(CDaoDatabase *database = nullptr);

    std::int32_t m_Version_ID = 0;
    QString m_Database_Version;
    bool m_Current_Release = false;
};

// [Engraveable Label]: fixed; read by the panel models themselves.
class CEngravableLabelRecset : public CDaoTableRecordset
{
public:
    explicit CEngravableLabelRecset(CDaoDatabase *database = nullptr);

    QString m_New_BezelFinishName;
    QString m_New_ModelId;
    float m_BezelFinishId = 0;
    std::int32_t m_BezelFinishGroupId = 0;
    std::int32_t m_ButtonGroupId = 0;
    float m_LabelWidth = 0;
    float m_LabelHeight = 0;
    QString m_Button_Num;
};
