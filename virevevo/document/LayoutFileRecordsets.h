#pragma once

#include "platform/dao/DaoTableRecordset.h"

// The program's recordsets over a layout file: its panel information, its version rows
// and the group titles of paper-insert panels. Each class's source and columns are its
// column table in LayoutFileRecordsets.cpp.

// Every text column of a layout file holds at most this many characters; the reader and
// the writer cut longer texts to it.
constexpr int kLayoutTextLength = 255;

// [GetSavedPanelInfo]: adaptive, and the group-label columns by the layout's version.
class PanelInforRecordSet : public CDaoTableRecordset
{
public:
    explicit PanelInforRecordSet(CDaoDatabase *database = nullptr);

    // Layouts of version "2.0.0" have no group labels, "2.0.1" the first three.
    void SetVersion(const QString &version);

    QString m_strVersion;
    std::int32_t m_PanelImageResId = 0;
    std::int32_t m_PanelTypeId = 0;
    std::int32_t m_ButtonGroupId = 0;
    std::int32_t m_BezelFinishGroupId = 0;
    std::int32_t m_BezelTextColorGroupId = 0;
    std::int32_t m_ButtonCapColorGroupId = 0;
    std::int32_t m_TextCapColorGroupId = 0;
    std::int32_t m_BezelFinishId = 0;
    std::int32_t m_NumButtons = 0;
    std::int32_t m_PanelWidth = 0;
    std::int32_t m_PanelHeight = 0;
    std::int32_t m_ClassID = -1;
    QString m_CombinableSpacesAllowed = QStringLiteral("1,2,3");
    QString m_AllowedCombinableButtons = QStringLiteral("All");
    QString m_AllowedEngravableText = QStringLiteral("All");
    std::int32_t m_PanelLayoutId = -1;
    std::int32_t m_InlayColorGroupId = 0;
    std::int32_t m_InlayColorId = 0;
    std::int32_t m_CapColorId = 0;
    std::int32_t m_TextColorId = 0;
    QString m_BezelFinishName;
    QString m_ModelId;
    QString m_PanelName;
    std::int32_t m_BezelColorId = 0;
    bool m_IsEngraveLabel = false;
    bool m_IsSideway = false;
    bool m_bGroupLabel1 = false;
    bool m_bGroupLabel2 = false;
    bool m_bGroupLabel3 = false;
    bool m_bGroupLabel4 = false;
};

// [ApplicationVersion]: fixed.
class EGRVersionRecordSet : public CDaoTableRecordset
{
public:
    explicit EGRVersionRecordSet(CDaoDatabase *database = nullptr);

    QString m_Version_Name;
    QString m_Version_Number;
};

// [qryGetSavedPaperGroupTitles]: adaptive.
class CPaperGroupTitleRecordSet : public CDaoTableRecordset
{
public:
    explicit CPaperGroupTitleRecordSet(CDaoDatabase *database = nullptr);

    std::int32_t m_GroupTitleID = 0;
    QString m_Text;
    std::int32_t m_AreaID = 0;
    std::int32_t m_PaperGroupTitleID = 0;
};
