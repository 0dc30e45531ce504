#pragma once

#include "mervoq/LayoutRecordsets.h"
#include "mervoq/SavedAreaRecordsets.h"
#include "platform/dao/DaoDatabase.h"
#include "virevevo/records/SavedFontRow.h"
#include "virevevo/panel/capabilities/SavedCapColumns.h"
#include "virevevo/panel/capabilities/SavedPhysicalButtons.h"

#include <QString>

#include <functional>
#include <list>
#include <optional>
#include <vector>

struct SOrderInfo;
struct SPaperGroupTitle;
class PanelInforRecordSet;

// Reads the tables of a layout file. Layout files arrive from outside, so the file is
// opened read-only with the database layer's guards, and any statement that runs far
// longer than a real layout needs (a saved query turned into an endless recursion) is
// interrupted and fails like an unreadable file. Every reader throws CDaoException.
class LayoutFileReader
{
public:
    // Throws when the file is missing or is not a database.
    explicit LayoutFileReader(const QString &path);
    ~LayoutFileReader();
    LayoutFileReader(const LayoutFileReader &) = delete;
    LayoutFileReader &operator=(const LayoutFileReader &) = delete;

    // The template's and the program's version rows; a row the file lacks leaves its
    // string. False for a file of the oldest format, which has no version rows.
    bool ReadVersionRows(QString *templateVersion, QString *programVersion);
    // The last Version row; 1 when there is none or the table cannot be read.
    int ReadFormatVersion();
    // The PanelInfo row, by the template version's columns; false when there is none.
    bool ReadPanelInfo(PanelInforRecordSet *row, const QString &templateVersion);
    // The PanelInfo rows of a file of the oldest format, through its saved query.
    template <class OnRow>
    void ReadLegacyPanelInfo(OnRow &&onRow);
    void ReadOrderInfo(SOrderInfo *order, int formatVersion);
    // Calls `onRow` with the common columns and the cut path of each saved area, in
    // button order. With `caps`, for a model with coloured caps, each area's cap columns
    // are read in the same pass, into `caps`.
    using AreaRowHandler = std::function<void(const SSavedAreaColumns &, const SCutPathColumns &)>;
    int ReadAreas(const AreaRowHandler &onRow, std::vector<SSavedCapRow> *caps = nullptr);
    // Whether any saved area has a first text line; false when the rows cannot be read.
    // Asked once, however often it is called.
    bool HasButtonText();
    // The physical button positions, for a configurable keypad.
    std::vector<SSavedPhysicalButton> ReadPhysicalButtons();
    std::vector<SSavedFontRow> ReadFonts();
    // False when the file has no group-title table.
    bool ReadGroupTitles(std::list<SPaperGroupTitle> *titles);
    // The file's tables, and the columns of one of them.
    QStringList TableNames() const;
    QStringList ReadColumns(const QString &table);

private:
    static int onProgress(void *reader);

    CDaoDatabase m_db;
    int m_steps = 0;
    std::optional<bool> m_hasButtonText;
};

template <class OnRow>
void LayoutFileReader::ReadLegacyPanelInfo(OnRow &&onRow)
{
    CRecset_PanelInfo rows(&m_db);
    rows.Open(CDaoRecordset::dbOpenSnapshot, DaoName("GetSavedPanelInfo"));
    for (; !rows.IsEOF(); rows.MoveNext())
        onRow(static_cast<const CRecset_PanelInfo &>(rows));
}
