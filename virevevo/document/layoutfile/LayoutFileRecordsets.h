#pragma once

#include "mervoq/PanelColumns.h"
#include "platform/dao/DaoTableRecordset.h"

// The program's recordsets over a layout file: its panel information, its version rows
// and the group titles of paper-insert panels. Each class's source and columns are its
// column table in LayoutFileRecordsets.cpp.

// Every text column of a layout file holds at most this many characters; the reader and
// the writer cut longer texts to it.
constexpr int kLayoutTextLength = 255;

// [GetSavedPanelInfo]: adaptive, and the group-label columns by the layout's version. The
// columns it shares with the query library's panel information come from there.
class PanelInforRecordSet : public CDaoTableRecordset, public SSavedPanelColumns
{
public:
    explicit PanelInforRecordSet(CDaoDatabase *database = nullptr);

    // Layouts of version "2.0.0" have no group labels, "2.0.1" the first three.
    void SetVersion(const QString &version);

    QString m_strVersion;
    std::int32_t m_ClassID = -1;
    QString m_CombinableSpacesAllowed = QStringLiteral("1,2,3");
    QString m_AllowedCombinableButtons = QStringLiteral("All");
    QString m_AllowedEngravableText = QStringLiteral("All");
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
