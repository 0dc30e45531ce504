#include "virevevo/document/layoutfile/LayoutFileReader.h"

#include "mervoq/LayoutRecordsets.h"
#include "mervoq/OrderInfoRecordset.h"
#include "platform/dao/DaoException.h"
#include "platform/dao/DaoSqlite.h"
#include "virevevo/document/layoutfile/LayoutFileRecordsets.h"
#include "virevevo/records/PaperGroupTitle.h"
#include "virevevo/records/PanelInfo.h"

#include <cstdint>
#include <type_traits>
#include <utility>

namespace {

// The engine calls back every this many instructions; a real layout of a few hundred
// areas is read in far fewer than kMaxCallbacks of them.
constexpr int kInstructionsPerCallback = 1000;
constexpr int kMaxCallbacks = 20000;
// No layout has more area, font or title rows than this; the rest of a file is not read.
constexpr int kMaxRows = 4000;
constexpr DaoName kSavedAreas = "GetSavedRequestedButtons";

// A font's byte fields are stored in 16-bit columns: a value no byte holds is refused
// as a wider column refuses a value beyond its field, never wrapped into another one.
std::uint8_t fontByte(std::int16_t value, const char *column)
{
    if (value < 0 || value > 0xFF)
        throw CDaoException::numericOverflow(QLatin1String(column));
    return std::uint8_t(value);
}

// Calls `onRow` with each row of `source` read as a `Rows`, up to the row limit; the
// number of rows.
template <class Rows, class OnRow>
int forEachRow(CDaoDatabase &db, DaoName source, OnRow &&onRow)
{
    Rows rows(&db);
    rows.m_nMaxRows = kMaxRows;
    rows.Open(CDaoRecordset::dbOpenSnapshot, source);
    int count = 0;
    for (; !rows.IsEOF(); rows.MoveNext(), ++count)
        onRow(std::as_const(rows));
    return count;
}

// Every row of `source`, each as `convert` makes it, up to the row limit.
template <class Rows, class Convert>
auto readRows(CDaoDatabase &db, DaoName source, Convert convert)
{
    std::vector<std::invoke_result_t<Convert, const Rows &>> read;
    forEachRow<Rows>(db, source, [&](const Rows &row) { read.push_back(convert(row)); });
    return read;
}

SSavedCapRow capRowOf(const CRecset_AreasVistrel1 &row)
{
    SSavedCapRow cap;
    cap.PanelButtonNumber = row.m_PanelButtonNumber;
    cap.MaxTextLines = row.m_MaxTextLines;
    cap.CapLeft = row.m_CapLeft;
    cap.CapTop = row.m_CapTop;
    cap.CapRight = row.m_CapRight;
    cap.CapBottom = row.m_CapBottom;
    cap.CapRed = row.m_CapRed;
    cap.CapGreen = row.m_CapGreen;
    cap.CapBlue = row.m_CapBlue;
    cap.ComboId = row.m_ComboId;
    cap.TopLeftComboId = row.m_TopLeftComboId;
    cap.CanVisibilityChange = row.m_CanVisibilityChange;
    cap.CanChooseLED = row.m_CanChooseLED;
    cap.HasLED = row.m_HasLED;
    cap.DrawLine[0] = row.m_DrawLine1;
    cap.DrawLine[1] = row.m_DrawLine2;
    cap.DrawLine[2] = row.m_DrawLine3;
    cap.DrawLine[3] = row.m_DrawLine4;
    return cap;
}

} // namespace

LayoutFileReader::LayoutFileReader(const QString &path)
{
    m_db.Open(path, false, true);
    // A text no real layout holds (millions of characters) would only slow everything
    // that measures it.
    m_db.SetTextLimit(kLayoutTextLength);
    m_db.SetProgressHandler(kInstructionsPerCallback, &LayoutFileReader::onProgress, this);
}

LayoutFileReader::~LayoutFileReader()
{
    m_db.SetProgressHandler(0, nullptr, nullptr);
}

int LayoutFileReader::onProgress(void *reader)
{
    return ++static_cast<LayoutFileReader *>(reader)->m_steps > kMaxCallbacks ? 1 : 0;
}

bool LayoutFileReader::ReadVersionRows(QString *templateVersion, QString *programVersion)
{
    if (!m_db.HasTable(QStringLiteral("ApplicationVersion")))
        return false;
    EGRVersionRecordSet rows(&m_db);
    rows.Open();
    for (; !rows.IsEOF(); rows.MoveNext()) {
        if (rows.m_Version_Name == QLatin1String("EngravedPanel Version"))
            *templateVersion = rows.m_Version_Number;
        else if (rows.m_Version_Name == QLatin1String("Dovizero Version"))
            *programVersion = rows.m_Version_Number;
    }
    return true;
}

int LayoutFileReader::ReadFormatVersion()
{
    CRecset_SaveDBVersion rows(&m_db);
    try {
        rows.Open(CDaoRecordset::dbOpenSnapshot, DaoName("Version"));
    } catch (const CDaoException &) {
        // The oldest files have no Version table: they are of the first format.
        return 1;
    }
    int version = 1;
    for (; !rows.IsEOF(); rows.MoveNext())
        version = rows.m_Version;
    return version;
}

bool LayoutFileReader::ReadPanelInfo(PanelInforRecordSet *row, const QString &templateVersion)
{
    row->m_pDatabase = &m_db;
    row->SetVersion(templateVersion);
    row->Open(CDaoRecordset::dbOpenSnapshot, DaoName("PanelInfo"));
    return !row->IsEOF();
}

void LayoutFileReader::ReadOrderInfo(SOrderInfo *order, int formatVersion)
{
    CRecset_OrderInfo rows(&m_db, formatVersion);
    rows.Open(CDaoRecordset::dbOpenSnapshot, DaoName("GetSavedOrderInfo"));
    for (; !rows.IsEOF(); rows.MoveNext()) {
        order->DealerName = rows.m_DealerName;
        order->DateSaved = rows.m_DateSaved;
        order->DealerAddressLine1 = rows.m_DealerAddressLine1;
        order->DealerAddressLine2 = rows.m_DealerAddressLine2;
        order->DealerAddressLine3 = rows.m_DealerAddressLine3;
        order->DealerOrderNumber = rows.m_DealerOrderNumber;
        order->TalvorinOrderNumber = rows.m_TalvorinOrderNumber;
        if (formatVersion >= 2)
            order->OrderDescription = rows.m_OrderDescription;
        order->ProjectName = rows.m_ProjectName;
        order->ProjectLocation = rows.m_ProjectLocation;
        order->ProjectDescription = rows.m_ProjectDescription;
        order->Quantity = rows.m_Quantity;
    }
}

bool LayoutFileReader::HasButtonText()
{
    if (!m_hasButtonText) {
        // The first row with text answers the question; the other rows are not read.
        CRecset_RequestedButton rows(&m_db);
        try {
            rows.Open(CDaoRecordset::dbOpenSnapshot,
                      QStringLiteral("SELECT * FROM \"GetSavedRequestedButtons\" WHERE \"TextLine1\" <> '' LIMIT 1"));
            m_hasButtonText = !rows.IsEOF();
        } catch (const CDaoException &) {
            // Older files lack the cap columns this reader binds: they count as without text.
            m_hasButtonText = false;
        }
    }
    return *m_hasButtonText;
}

int LayoutFileReader::ReadAreas(const AreaRowHandler &onRow, std::vector<SSavedCapRow> *caps)
{
    if (!caps) {
        return forEachRow<CRecset_AreasQuavin3>(m_db, kSavedAreas,
                                                [&](const CRecset_AreasQuavin3 &row) { onRow(row, row); });
    }
    // The cap columns are bound with the common ones, so that each row is read and
    // converted once.
    try {
        return forEachRow<CRecset_AreasVistrel1>(m_db, kSavedAreas, [&](const CRecset_AreasVistrel1 &row) {
            onRow(row, row);
            caps->push_back(capRowOf(row));
        });
    } catch (const CDaoException &) {
        // A fault in the common columns is the one reported, whichever row the caps'
        // fault is on: those columns alone are read again, and throw it when they hold it.
        forEachRow<CRecset_AreasQuavin3>(m_db, kSavedAreas, [](const CRecset_AreasQuavin3 &) {});
        throw;
    }
}

std::vector<SSavedPhysicalButton> LayoutFileReader::ReadPhysicalButtons()
{
    return readRows<CRecSet_AreasOrbel>(m_db, "GetSavedOrbelAreas", [](const CRecSet_AreasOrbel &row) {
        SSavedPhysicalButton button;
        button.PhysicalButtonNumber = row.m_PhysicalButtonNumber;
        button.Height = row.m_Height;
        button.IsSpacer = row.m_IsSpacer;
        button.NormalShingle = row.m_NormalShingle;
        button.EngraveConfigType = row.m_EngraveConfigType;
        button.ProgramConfigType = row.m_ProgramConfigType;
        return button;
    });
}

std::vector<SSavedFontRow> LayoutFileReader::ReadFonts()
{
    return readRows<CRecset_Logfont>(m_db, "GetSavedLogfont", [](const CRecset_Logfont &row) {
        SSavedFontRow font;
        font.PanelButtonNumber = row.m_PanelButtonNumber;
        font.LineNumber = row.m_LineNumber;
        font.Font.lfHeight = row.m_lfHeight;
        font.Font.lfWidth = row.m_lfWidth;
        font.Font.lfEscapement = row.m_lfEscapement;
        font.Font.lfOrientation = row.m_lfOrientation;
        font.Font.lfWeight = row.m_lfWeight;
        font.Font.lfItalic = fontByte(row.m_lfItalic, "lfItalic");
        font.Font.lfUnderline = fontByte(row.m_lfUnderline, "lfUnderline");
        font.Font.lfStrikeOut = fontByte(row.m_lfStrikeOut, "lfStrikeOut");
        font.Font.lfCharSet = fontByte(row.m_lfCharSet, "lfCharSet");
        font.Font.lfOutPrecision = fontByte(row.m_lfOutPrecision, "lfOutPrecision");
        font.Font.lfClipPrecision = fontByte(row.m_lfClipPrecision, "lfClipPrecision");
        font.Font.lfQuality = fontByte(row.m_lfQuality, "lfQuality");
        font.Font.lfPitchAndFamily = fontByte(row.m_lfPitchAndFamily, "lfPitchAndFamily");
        font.Font.lfFaceName = row.m_lfFaceName;
        return font;
    });
}

bool LayoutFileReader::ReadGroupTitles(std::list<SPaperGroupTitle> *titles)
{
    if (!m_db.HasTable(QStringLiteral("GroupTitleArea")))
        return false;
    CPaperGroupTitleRecordSet rows(&m_db);
    rows.m_nMaxRows = kMaxRows;
    rows.Open(CDaoRecordset::dbOpenSnapshot, DaoName("qryGetSavedPaperGroupTitles"));
    while (!rows.IsEOF()) {
        SPaperGroupTitle title;
        title.m_nId = rows.m_GroupTitleID;
        title.m_strText = rows.m_Text;
        for (; !rows.IsEOF() && rows.m_GroupTitleID == title.m_nId; rows.MoveNext())
            title.m_areaIds.push_back(rows.m_AreaID);
        titles->push_back(title);
    }
    return true;
}

QStringList LayoutFileReader::TableNames() const
{
    return m_db.GetTableNames();
}

QStringList LayoutFileReader::ReadColumns(const QString &table)
{
    CDaoRecordset rows(&m_db);
    rows.Open(CDaoRecordset::dbOpenSnapshot, QStringLiteral("SELECT * FROM %1 LIMIT 0").arg(DaoQuoted(table)));
    QStringList columns;
    for (int i = 0; i < rows.GetFieldCount(); ++i)
        columns << rows.GetFieldName(i);
    return columns;
}
