/*
 * Writes the open panel and its document into the tables of a layout database, step by step inside
 * one transaction. Write turns an engine exception into a failed result, while group titles and
 * version rows only add a reason when they fail. SavePanelInfo has to come first, because it reads
 * the template version that later decides on the snapshot. Areas and fonts both draw on
 * SavedAreas, so their rows cover the same areas in the same order. Values that differ from the
 * document wait in members until the caller runs Adopt after a successful Write.
 */
#include "virevevo/document/layoutfile/LayoutFileWriter.h"

#include "mervoq/LayoutRecordsets.h"
#include "mervoq/OrderInfoRecordset.h"
#include "mervoq/SavedAreaRecordsets.h"
#include "platform/dao/DaoDatabase.h"
#include "platform/dao/DaoException.h"
#include "platform/dao/DaoTransaction.h"
#include "virevevo/document/DocumentHelpers.h"
#include "virevevo/document/layoutfile/LayoutFileRecordsets.h"
#include "virevevo/document/layoutfile/PanelInfoColumns.h"
#include "virevevo/document/ProgramVersion.h"
#include "virevevo/document/snapshot/SnapshotImage.h"
#include "virevevo/document/VirevevoDoc.h"
#include "virevevo/panel/areas/AreaVirevevo.h"
#include "virevevo/panel/ModelTests.h"
#include "virevevo/panel/capabilities/PanelCapability.h"
#include "virevevo/panel/PanelVirevevo.h"
#include "virevevo/panel/capabilities/SavedAreas.h"
#include "virevevo/panel/capabilities/SavedCapColumns.h"
#include "virevevo/panel/capabilities/SavedPhysicalButtons.h"

#include <QFileInfo>

#include <algorithm>

namespace {

// The snapshot is stored from this template format on.
const QString kFirstFormatWithSnapshot = QStringLiteral("2.1.0");

// One row holds one text line's font for one button. Sizes, angles and weight are narrowed to 16
// bits, so they must lie within -32768 to 32767.
void fillFontRow(CRecset_Logfont &row, int line, int buttonNumber, const LOGFONT &font)
{
    row.m_LineNumber = std::int16_t(line);
    row.m_PanelButtonNumber = std::int16_t(buttonNumber);
    row.m_lfHeight = std::int16_t(font.lfHeight);
    row.m_lfWidth = std::int16_t(font.lfWidth);
    row.m_lfEscapement = std::int16_t(font.lfEscapement);
    row.m_lfOrientation = std::int16_t(font.lfOrientation);
    row.m_lfWeight = std::int16_t(font.lfWeight);
    row.m_lfItalic = font.lfItalic;
    row.m_lfUnderline = font.lfUnderline;
    row.m_lfStrikeOut = font.lfStrikeOut;
    row.m_lfCharSet = font.lfCharSet;
    row.m_lfOutPrecision = font.lfOutPrecision;
    row.m_lfClipPrecision = font.lfClipPrecision;
    row.m_lfQuality = font.lfQuality;
    row.m_lfPitchAndFamily = font.lfPitchAndFamily;
    row.m_lfFaceName = font.lfFaceName;
}

// Models whose engraver takes one font height only, and that height.
bool savesFixedFontHeight(const SPanelInfo &info)
{
    return ModelTests::IsConfigurableKeypad(info);
}
constexpr int kFixedFontHeight = 80;

// The columns every panel saves for an area. Texts of an area outside the current
// layout are kept only for a model that keeps them (ModelTests::KeepsTextsOutOfLayout).
void fillAreaColumns(SSavedAreaColumns &row, SCutPathColumns &cut, const CAreaVirevevo &area, int positionCode,
                     bool excluded, bool keepTexts)
{
    // An area outside the layout still gets its row, with its position and colours, but with empty
    // texts unless `keepTexts` is set. With IsVisible 0 and `keepTexts` true, both lines and the
    // report name are written while m_IsVisible stays false.
    const bool inLayout = area.IsVisible != 0;
    const bool withText = inLayout || keepTexts;
    row.m_PanelButtonNumber = std::int16_t(area.PanelButtonNumber);
    row.m_ButtonGroupId = std::int16_t(area.ButtonGroupId);
    row.m_TabOrder = std::int16_t(area.TabOrder);
    row.m_XTopLeft = std::int16_t(area.Rect.left);
    row.m_YTopLeft = std::int16_t(area.Rect.top);
    row.m_XBottomRight = std::int16_t(area.Rect.right);
    row.m_YBottomRight = std::int16_t(area.Rect.bottom);
    row.m_NumTextLines = std::int16_t(area.NumTextLines);
    row.m_TextLine1 = withText ? area.TextLine1 : QString();
    row.m_TextLine2 = withText ? area.TextLine2 : QString();
    row.m_ButtonNameInReport = withText ? area.ButtonNameInReport : QString();
    row.m_Justification = std::int16_t(positionCode);
    row.m_CapColorId = std::int16_t(area.CapColorId);
    row.m_TextColorId = std::int16_t(area.TextColorId);
    row.m_EnlargeTo = std::int16_t(area.EnlargeTo);
    row.m_IsVisible = inLayout;
    row.m_IsUniformFont = area.IsUniformFont != 0;
    row.m_IsOriginalLF = area.IsOriginalLF != 0;
    row.m_IsButton = area.IsButton != 0;
    row.m_IsEnlarged = area.IsEnlarged != 0;
    row.m_IsEnlargable = area.IsEnlargable != 0;
    row.m_IsVertical = area.IsVertical != 0;
    // Comes from the caller, not from the area's own IsHidden, because SavedAreas asks the panel's
    // area state for models without ISavedAreas.
    cut.m_IsHidden = excluded;
    cut.m_CutPathLeft = std::int16_t(area.CutPath.left);
    cut.m_CutPathTop = std::int16_t(area.CutPath.top);
    cut.m_CutPathRight = std::int16_t(area.CutPath.right);
    cut.m_CutPathBottom = std::int16_t(area.CutPath.bottom);
}

// Runs after fillAreaColumns on the same row, for models with ISavedCapColumns. DrawLine counts
// from 0 and the columns from 1, so DrawLine[3] goes to m_DrawLine4.
void fillCapColumns(CRecset_AreasVistrel1 &row, const SSavedCapRow &cap)
{
    row.m_MaxTextLines = cap.MaxTextLines;
    row.m_CapLeft = cap.CapLeft;
    row.m_CapTop = cap.CapTop;
    row.m_CapRight = cap.CapRight;
    row.m_CapBottom = cap.CapBottom;
    row.m_CapRed = cap.CapRed;
    row.m_CapGreen = cap.CapGreen;
    row.m_CapBlue = cap.CapBlue;
    row.m_ComboId = cap.ComboId;
    row.m_TopLeftComboId = cap.TopLeftComboId;
    row.m_CanVisibilityChange = cap.CanVisibilityChange;
    row.m_CanChooseLED = cap.CanChooseLED;
    row.m_HasLED = cap.HasLED;
    row.m_DrawLine1 = cap.DrawLine[0];
    row.m_DrawLine2 = cap.DrawLine[1];
    row.m_DrawLine3 = cap.DrawLine[2];
    row.m_DrawLine4 = cap.DrawLine[3];
}

} // namespace

QString LayoutFileWriter::SnapshotReportId(const QString &path)
{
    QString base = path;
    base.remove(QStringLiteral(".egr"));
    return QFileInfo(base).fileName() + QStringLiteral(".jpg");
}

QString LayoutFileWriter::TemplatePath(const QString &programFolder)
{
    // `programFolder` must end in a separator, as none is put between it and the file name.
    return programFolder + QStringLiteral("EngravedPanel.mdb");
}

// The date is taken once here, so the order row and the document later get the same text. Name and
// type start from the document's values, so Adopt puts them back unchanged where the write does
// not replace them.
LayoutFileWriter::LayoutFileWriter(CVirevevoDoc &doc, CPanelVirevevo &panel)
    : m_doc(doc)
    , m_panel(panel)
    , m_dateSaved(DateSavedText())
    , m_formatVersion(FormatVersion)
    , m_newPanelName(doc.m_PanelInfo.NewPanelName)
    , m_panelTypeId(doc.m_PanelInfo.PanelTypeId)
    , m_templateVersion(panel.TemplateVersion())
    , m_fixedFontHeight(savesFixedFontHeight(doc.m_PanelInfo))
{
}

template <class Save>
void LayoutFileWriter::saveAllOrNothing(CDaoDatabase &db, LayoutFileResult *result, Save &&save)
{
    // An exception skips Release, and the unreleased savepoint then undoes the step's rows when it
    // goes out of scope. Only CDaoException is absorbed here; anything else passes on and ends the
    // whole write.
    CDaoSavepoint savepoint(db);
    try {
        save();
        savepoint.Release();
    } catch (const CDaoException &e) {
        result->Tell(e.description());
    }
}

LayoutFileResult LayoutFileWriter::Write(CDaoDatabase &database, const QString &reportId,
                                         const QByteArray &snapshotJpeg, const StepHook &afterStep)
{
    LayoutFileResult result;
    try {
        // WriteSteps owns the transaction, so it has been left without Commit, and thus rolled
        // back, before the catch below runs. Reasons that optional steps told earlier stay in the
        // result ahead of this one.
        WriteSteps(database, reportId, snapshotJpeg, afterStep, &result);
    } catch (const CDaoException &e) {
        result.Fail(e.description());
    }
    return result;
}

void LayoutFileWriter::WriteSteps(CDaoDatabase &database, const QString &reportId, const QByteArray &snapshotJpeg,
                                  const StepHook &afterStep, LayoutFileResult *result)
{
    database.SetTextLimit(kLayoutTextLength);
    // The layout is built in memory and reaches the disk only once written and checked,
    // so a write cut short, even by a crash, leaves the old layout whole. Its undo journal,
    // which rolls a failed step back, is kept in memory with it.
    database.Execute(QStringLiteral("PRAGMA journal_mode = MEMORY"));
    CDaoTransaction transaction(database);
    const auto step = [&](Step done) {
        if (afterStep)
            afterStep(done);
    };
    SavePanelInfo(database);
    step(Step::PanelInfo);
    SaveOrderInfo(database);
    step(Step::OrderInfo);
    SaveRequestedButtons(database);
    step(Step::RequestedButtons);
    SaveLogFonts(database);
    step(Step::LogFonts);
    SaveDbVersion(database);
    step(Step::DbVersion);
    saveAllOrNothing(database, result, [&] { SavePaperGroupTitles(database); });
    step(Step::PaperGroupTitles);
    saveAllOrNothing(database, result, [&] { SaveVersionRecords(database); });
    step(Step::VersionRecords);
    // m_templateVersion is by now the one read from the copy itself. "2.1.0" stores the snapshot
    // and "2.0.1" does not, yet the hook is told of the Snapshot step in both cases.
    if (CompareVersionStrings(m_templateVersion, kFirstFormatWithSnapshot) >= 0)
        StoreSnapshot(database, reportId, snapshotJpeg);
    step(Step::Snapshot);
    transaction.Commit();
}

void LayoutFileWriter::Adopt()
{
    m_doc.m_OrderInfo.DateSaved = m_dateSaved;
    m_doc.m_nLayoutFormatVersion = m_formatVersion;
    m_doc.m_PanelInfo.NewPanelName = m_newPanelName;
    m_doc.m_PanelInfo.PanelTypeId = m_panelTypeId;
    m_panel.SetTemplateVersion(m_templateVersion);
    // The font rows got the fixed height through copies, so the panel's own areas, which
    // SavedAreas points to, take it only now.
    if (m_fixedFontHeight) {
        for (const SavedArea &saved : SavedAreas())
            saved.area->LogFont1.lfHeight = saved.area->LogFont2.lfHeight = kFixedFontHeight;
    }
}

void LayoutFileWriter::SavePanelInfo(CDaoDatabase &db)
{
    // Works on a copy, so the model name looked up below does not reach the document before Adopt.
    SPanelInfo info = m_doc.m_PanelInfo;
    // A name already set is kept. Otherwise the lookup starts from the current name, and what it
    // leaves in the copy goes both into the row and into the members for Adopt.
    if (info.NewPanelName.isEmpty()) {
        info.NewPanelName = info.PanelName;
        m_doc.GetNewPanelNameAndId(&info.NewPanelName, &info.PanelTypeId);
        m_newPanelName = info.NewPanelName;
        m_panelTypeId = info.PanelTypeId;
    }
    QString program, deviceDb, format;
    // Asks for all three versions but uses only the format. This must precede SetVersion, which
    // picks the group-label columns by it.
    m_doc.GetSavedVersions(&program, &deviceDb, &format, &db);
    m_templateVersion = format;

    PanelInforRecordSet row(&db);
    row.SetVersion(m_templateVersion);
    row.Open(CDaoRecordset::dbOpenTable, DaoName("PanelInfo"));
    row.AddNew();
    PutSavedPanelRow(info, &row);
    row.m_NumButtons = SavedAreaCount();
    row.m_ButtonGroupId = m_doc.GetFinishButtonGroupId(info.BezelFinishGroupId, info.BezelFinishId);
    // A model without alternative layouts has no current one.
    row.m_PanelLayoutId = m_doc.m_PanelInfo.HasPanelLayout ? m_doc.m_LayoutInfo.LayoutId : -1;
    row.Update();
}

void LayoutFileWriter::SaveOrderInfo(CDaoDatabase &db)
{
    const SOrderInfo &order = m_doc.m_OrderInfo;
    CRecset_OrderInfo row(&db, m_formatVersion);
    row.Open(CDaoRecordset::dbOpenTable, DaoName("OrderInfo"));
    row.AddNew();
    row.m_DealerName = order.DealerName;
    row.m_DateSaved = m_dateSaved;
    row.m_DealerAddressLine1 = order.DealerAddressLine1;
    row.m_DealerAddressLine2 = order.DealerAddressLine2;
    row.m_DealerAddressLine3 = order.DealerAddressLine3;
    row.m_DealerOrderNumber = order.DealerOrderNumber;
    row.m_TalvorinOrderNumber = order.TalvorinOrderNumber;
    row.m_OrderDescription = order.OrderDescription;
    row.m_ProjectName = order.ProjectName;
    row.m_ProjectLocation = order.ProjectLocation;
    row.m_ProjectDescription = order.ProjectDescription;
    row.m_Quantity = std::int16_t(order.Quantity);
    row.Update();
}

void LayoutFileWriter::SaveRequestedButtons(CDaoDatabase &db)
{
    // A model with coloured caps writes every column of its areas; the others the common ones.
    if (const auto *caps = As<ISavedCapColumns>(&m_panel))
        SaveAreaRows<CRecset_AreasVistrel1>(db, [&](CRecset_AreasVistrel1 &row, int areaIndex) {
            fillCapColumns(row, caps->SaveCapRow(areaIndex));
        });
    else
        SaveAreaRows<CRecset_AreasQuavin3>(db, [](CRecset_AreasQuavin3 &, int) {});
    if (const auto *positions = As<ISavedPhysicalButtons>(&m_panel))
        SavePhysicalButtons(db, positions->SavePhysicalButtons());
}

template <class Row, class FillModelColumns>
void LayoutFileWriter::SaveAreaRows(CDaoDatabase &db, FillModelColumns &&fillModelColumns)
{
    const bool keepTexts = ModelTests::KeepsTextsOutOfLayout(m_doc.m_PanelInfo);
    Row row(&db);
    row.Open(CDaoRecordset::dbOpenTable, DaoName("RequestedButton"));
    for (const SavedArea &saved : SavedAreas()) {
        row.AddNew();
        // `row` is passed twice because it holds both the area columns and the cut-path columns.
        fillAreaColumns(row, row, *saved.area, m_panel.GetPositionCode(*saved.area), saved.excluded, keepTexts);
        fillModelColumns(row, saved.index);
        row.Update();
    }
}

std::vector<LayoutFileWriter::SavedArea> LayoutFileWriter::SavedAreas() const
{
    std::vector<SavedArea> areas;
    if (const auto *model = As<ISavedAreas>(&m_panel)) {
        // Here the area itself tells its exclusion and number, whereas the loop below asks the
        // panel by index.
        for (CAreaVirevevo *area : model->SavedAreas())
            areas.push_back({area, area->IsHidden != 0, area->PanelButtonNumber});
        return areas;
    }
    // An area no row places has no number a run could read back: it is not saved.
    for (int i = 1; i <= m_doc.m_PanelInfo.NumButtons; ++i) {
        if (m_panel.HoldsArea(i))
            areas.push_back({m_panel.Area(i), m_panel.GetAreaState(i) != 0, i});
    }
    return areas;
}

int LayoutFileWriter::SavedAreaCount() const
{
    // Capped by the last area index: 12 buttons on a panel whose last area is 8 give 8.
    if (As<ISavedAreas>(&m_panel))
        return std::min(m_doc.m_PanelInfo.NumButtons, m_panel.LastAreaIndex());
    // Areas 1..N are saved but those no row places: a panel that has fewer areas than
    // its finish or its file numbers (a module without engraving has none) names only
    // the areas it writes rows for.
    int last = 0;
    // Takes the highest index rather than the number of rows, so areas 1, 2 and 5 give 5, and a
    // loop from 1 to it still reaches area 5. Without areas it stays 0.
    for (const SavedArea &saved : SavedAreas())
        last = std::max(last, saved.index);
    return last;
}

void LayoutFileWriter::SavePhysicalButtons(CDaoDatabase &db, const std::vector<SSavedPhysicalButton> &buttons)
{
    // Returns before the table is opened, so OrbelFields is touched only when there are rows for
    // it.
    if (buttons.empty())
        return;
    CRecSet_AreasOrbel row(&db);
    row.Open(CDaoRecordset::dbOpenTable, DaoName("OrbelFields"));
    for (const SSavedPhysicalButton &button : buttons) {
        row.AddNew();
        row.m_PhysicalButtonNumber = button.PhysicalButtonNumber;
        row.m_Height = button.Height;
        row.m_IsSpacer = button.IsSpacer;
        row.m_NormalShingle = button.NormalShingle;
        row.m_EngraveConfigType = button.EngraveConfigType;
        row.m_ProgramConfigType = button.ProgramConfigType;
        row.Update();
    }
}

void LayoutFileWriter::SaveLogFonts(CDaoDatabase &db)
{
    CRecset_Logfont row(&db);
    row.Open(CDaoRecordset::dbOpenTable, DaoName("Logfont"));
    for (const SavedArea &saved : SavedAreas()) {
        const CAreaVirevevo *area = saved.area;
        int line = 1;
        for (LOGFONT font : {area->LogFont1, area->LogFont2}) {
            if (m_fixedFontHeight)
                font.lfHeight = kFixedFontHeight;
            row.AddNew();
            fillFontRow(row, line++, area->PanelButtonNumber, font);
            row.Update();
        }
    }
}

void LayoutFileWriter::SaveDbVersion(CDaoDatabase &db)
{
    CRecset_SaveDBVersion row(&db);
    row.Open(CDaoRecordset::dbOpenTable, DaoName("Version"));
    row.AddNew();
    row.m_Version = FormatVersion;
    row.Update();
}

void LayoutFileWriter::SavePaperGroupTitles(CDaoDatabase &db)
{
    CPaperGroupTitleRecordSet row(&db);
    row.Open(CDaoRecordset::dbOpenDynaset, DaoName("qryGetSavedPaperGroupTitles"));
    // Titles without areas are counted too, so titles over {3, 4}, {} and {7} are saved with the
    // numbers 1 and 3.
    int number = 0;
    for (const SPaperGroupTitle &title : m_doc.m_lstGroupTitles) {
        ++number;
        if (title.m_areaIds.empty())
            continue;
        // The first area's row carries the text, and the others share its number with an empty
        // text: title 1 "Lights" over 3 and 4 gives (1, "Lights", 3) and (1, "", 4).
        const int first = title.m_areaIds.front();
        row.AddNew();
        row.m_PaperGroupTitleID = number;
        row.m_Text = title.m_strText;
        row.m_AreaID = first;
        row.Update();
        for (const int member : title.m_areaIds) {
            if (member == first)
                continue;
            row.AddNew();
            row.m_PaperGroupTitleID = number;
            row.m_Text.clear();
            row.m_AreaID = member;
            row.Update();
        }
    }
}

void LayoutFileWriter::SaveVersionRecords(CDaoDatabase &db)
{
    QString deviceDbVersion;
    m_doc.GetDeviceDbVersion(&deviceDbVersion);
    // Takes everything after the first comma: "1.4, 7.2" gives "7.2". Text without a comma gives
    // an empty string, which then goes into both rows that use it.
    const QString devicePart = deviceDbVersion.section(QLatin1Char(','), 1).trimmed();
    const std::pair<QString, QString> values[] = {
        {QStringLiteral("Dovizero Version"), ProgramVersionText()},
        {QStringLiteral("DeviceDatabase Version"), m_doc.m_strDeviceDbVersion},
        {QStringLiteral("ZizadiviRed Version"), devicePart},
        {QStringLiteral("PanelDefDB Version"), devicePart},
    };
    EGRVersionRecordSet row(&db);
    row.Open();
    // Only rows the template already has are changed: none is added for a name it lacks, and rows
    // with other names keep their number.
    for (; !row.IsEOF(); row.MoveNext()) {
        for (const auto &[name, value] : values) {
            if (row.m_Version_Name != name)
                continue;
            row.Edit();
            row.m_Version_Number = value;
            row.Update();
        }
    }
}
