#include "virevevo/document/VirevevoDoc.h"

#include "mervoq/DeviceRecordsets.h"
#include "platform/dao/DaoException.h"
#include "taskel/BaseDbObj.h"
#include "taskel/RecordAccess.h"
#include "virevevo/document/DocumentHelpers.h"
#include "virevevo/document/layoutfile/LayoutFileReader.h"
#include "virevevo/document/layoutfile/LayoutFileRecordsets.h"
#include "virevevo/document/layoutfile/LayoutFileWriter.h"
#include "virevevo/document/LayoutFileShell.h"
#include "virevevo/document/layoutfile/OpenedLayout.h"
#include "virevevo/document/layoutfile/OpenRefusals.h"
#include "virevevo/document/layoutfile/PanelInfoColumns.h"
#include "virevevo/panel/areas/AreaVirevevo.h"
#include "virevevo/panel/rows/FinishChoice.h"
#include "virevevo/panel/LegacyNames.h"
#include "virevevo/panel/ModelTests.h"
#include "virevevo/panel/areas/OwnAreaGeometry.h"
#include "virevevo/panel/capabilities/GroupTitles.h"
#include "virevevo/panel/capabilities/ModeSwitch.h"
#include "virevevo/panel/capabilities/PanelCapability.h"
#include "virevevo/panel/PanelContext.h"
#include "virevevo/panel/PanelVirevevo.h"
#include "virevevo/panel/capabilities/SavedCapColumns.h"
#include "virevevo/panel/capabilities/SavedInLayoutFlags.h"
#include "virevevo/panel/capabilities/SavedPhysicalButtons.h"

#include <QFileInfo>

#include <cstdint>
#include <limits>

namespace {

const QString kDatabaseTooOld =
    QStringLiteral("Talvorin database needs to be at least version 17.1.1.  Please update database and try again.");

QString cannotOpen(const QString &path)
{
    return QStringLiteral("Cannot open ") + path + QStringLiteral(".  Invalid file or file format.");
}

// The same whether the class is looked up or made.
LayoutFileResult modelNotMade(const SPanelInfo &info)
{
    return LayoutFileResult::Failed(QStringLiteral("This program cannot make the panel %1.").arg(info.PanelName));
}

// The panel information a layout file keeps in 16-bit columns: a file holding more in
// one of them would open, but could never be saved again.
bool fitsShortColumns(const SPanelInfo &info)
{
    for (const int value : {info.CapColorId, info.TextColorId, info.InlayColorGroupId, info.InlayColorId,
                            info.PanelImageResId, info.ButtonCapColorGroupId, info.TextCapColorGroupId}) {
        if (value < std::numeric_limits<std::int16_t>::min() || value > std::numeric_limits<std::int16_t>::max())
            return false;
    }
    return true;
}

QString withoutOneTrailingHyphen(QString name)
{
    if (name.endsWith(QLatin1Char('-')))
        name.chop(1);
    return name;
}

} // namespace

bool CVirevevoDoc::OnOpenDocument(const QString &path)
{
    // The panel kind is the current panel's: the new panel sets it as it is made, and a
    // failed open leaves the kept panel's.
    if (IsEmbedded() && !m_bOpenRequested)
        return true;
    if (!OpenLayoutFile(path))
        return false;
    m_bOpenRequested = false;
    m_bImageMissingReported = false;
    CheckPanelImage();
    return true;
}

bool CVirevevoDoc::OpenLayoutFile(const QString &path, bool dealersFile)
{
    // The opened layout's information is the file's and the device database's, over a fresh
    // document's: nothing of the layout open before carries into it. Whether the legend
    // offers local mode is the embedding host's choice, and outlives its layouts.
    SOpenedLayout layout;
    layout.info.LocalModeCheckBoxVisible = m_PanelInfo.LocalModeCheckBoxVisible;
    // Taken before the file is read: a change written while it is read counts as one
    // made since, and a save from the window asks before replacing it.
    const std::optional<SLayoutFileIdentity> opened = SLayoutFileIdentity::OfPath(path);
    // Whatever failed, and at whichever depth, the user reads it in one box that names
    // the file.
    if (const LayoutFileResult read = ReadLayoutFile(path, &layout); !read.Done()) {
        m_bOpenFailed = true;
        WarningMessageBox(Messages(), read.Message(cannotOpen(path)), false);
        return false;
    }
    ShowOpenedLayout(path, dealersFile, layout);
    m_layoutOnDisk.reset();
    if (opened)
        m_layoutOnDisk = SLayoutOnDisk{path, *opened};
    // A save here would write a newer version's layout as this version's: the dealer hears
    // of it before changing anything.
    if (dealersFile && layout.newer)
        ShowMessageBox(Messages(), layout.newer->Notice(path), false, MessageIcon::Information);
    return true;
}

LayoutFileResult CVirevevoDoc::ReadLayoutFile(const QString &path, SOpenedLayout *layout)
{
    try {
        LayoutFileReader reader(path);
        if (LayoutFileResult header = ReadLayoutHeader(reader, layout); !header.Done())
            return header;
        ReadLayoutBody(reader, layout);
        return InstallOpenedLayout(reader, layout);
    } catch (const CDaoException &e) {
        return LayoutFileResult::Failed(e.description());
    }
}

LayoutFileResult CVirevevoDoc::ReadLayoutHeader(LayoutFileReader &reader, SOpenedLayout *layout)
{
    const bool current = reader.ReadVersionRows(&layout->templateVersion, &layout->programVersion);
    // Versions compare part by part: "10.0.0" is newer than "2", not older.
    if (current && !layout->templateVersion.isEmpty()
        && CompareVersionStrings(layout->templateVersion, QStringLiteral("2")) < 0)
        return LayoutFileResult::Failed(QStringLiteral("The file was written from layout template %1; only layouts "
                                                       "of template 2 or later can be opened.")
                                            .arg(layout->templateVersion));
    const auto readPanelInfo = current ? &CVirevevoDoc::ReadSavedPanelInfo : &CVirevevoDoc::ReadLegacyPanelInfo;
    if (LayoutFileResult read = (this->*readPanelInfo)(reader, layout); !read.Done())
        return read;
    // A file naming a model no family makes is refused before anything else is read.
    const SPanelInfo &info = layout->info;
    const QString panelClass = info.ClassID > 0 ? PanelFactory::ClassNameForId(info.ClassID)
                                                : PanelFactory::ClassNameForModelName(info.PanelName);
    if (!fitsShortColumns(info))
        return LayoutFileResult::Failed(QStringLiteral("The file's colour and picture numbers are out of range."));
    if (panelClass.isEmpty())
        return modelNotMade(info);
    return {};
}

void CVirevevoDoc::ReadLayoutBody(LayoutFileReader &reader, SOpenedLayout *layout)
{
    layout->formatVersion = reader.ReadFormatVersion();
    reader.ReadOrderInfo(&layout->order, layout->formatVersion);
    layout->fonts = reader.ReadFonts();
    layout->hasGroupTitleTable = reader.ReadGroupTitles(&layout->groupTitles);
    layout->newer = FindNewerLayout(reader, {layout->programVersion, layout->templateVersion, layout->formatVersion},
                                    LayoutFileWriter::TemplatePath(m_strProgramFolder));
}

// The document's panel object and what making one reads of the document.
struct CVirevevoDoc::SPanelSetup
{
    std::unique_ptr<CPanelVirevevo> panel;
    SPanelInfo info;
    QString panelKind;
    int layoutId = 0;
    int loadedButtonCount = 0;
};

void CVirevevoDoc::SwapPanelSetup(SPanelSetup *setup)
{
    std::swap(m_pPanel, setup->panel);
    std::swap(m_PanelInfo, setup->info);
    std::swap(m_strPanelKind, setup->panelKind);
    std::swap(m_LayoutInfo.LayoutId, setup->layoutId);
    std::swap(m_nLoadedButtonCount, setup->loadedButtonCount);
    ReloadDeviceFacts();
}

LayoutFileResult CVirevevoDoc::InstallOpenedLayout(LayoutFileReader &reader, SOpenedLayout *layout)
{
    m_nSelectedArea = 0;
    m_nEditedArea = 0;
    // A panel model is made, and loads its areas, through the document: the document holds
    // the opened layout's setup meanwhile, and has its own back when that fails. The new
    // panel sets its kind as it is made.
    SPanelSetup setup{nullptr, layout->info, QString(), layout->layoutId,
                      layout->loadedButtonCount.value_or(m_nLoadedButtonCount)};
    SwapPanelSetup(&setup);
    try {
        if (LayoutFileResult made = MakeOpenedPanel(reader, layout); !made.Done()) {
            SwapPanelSetup(&setup);
            return made;
        }
    } catch (...) {
        SwapPanelSetup(&setup);
        throw;
    }
    m_nLayoutFormatVersion = layout->formatVersion;
    m_OrderInfo = std::move(layout->order);
    m_pPanel->SetupAreaFonts(layout->fonts);
    m_lstGroupTitles = std::move(layout->groupTitles);
    m_bHasGroupTitleTable = layout->hasGroupTitleTable;
    m_pPanel->ClearGroupSelection();
    if (auto *titles = As<IGroupTitles>(m_pPanel.get()))
        titles->PlaceOpenedGroupTitles(m_bHasGroupTitleTable);
    return {};
}

LayoutFileResult CVirevevoDoc::MakeOpenedPanel(LayoutFileReader &reader, SOpenedLayout *layout)
{
    if (CreateNamedPanel() != PanelFactory::Result::Created)
        return modelNotMade(m_PanelInfo);
    m_pPanel->SetTemplateVersion(layout->templateVersion);
    return LoadSavedAreas(reader, layout);
}

void CVirevevoDoc::ShowOpenedLayout(const QString &path, bool dealersFile, const SOpenedLayout &layout)
{
    m_PanelInfo.FilePath = path;
    m_pLayoutDb = std::make_unique<CBaseDbObj>(path);
    m_bOpenFailed = false;
    LoadPanelColors();
    if (dealersFile)
        SaveLastUsedPath(QFileInfo(path).absolutePath() + QLatin1Char('/'));
    if (m_pLayoutShell)
        m_pLayoutShell->UpdateTitle(dealersFile);
    if (m_pPanelView)
        m_pPanelView->UpdateAllViews();
    SetModifiedFlag(false);
    m_pPanel->FixLegacyFontHeights();
    m_pPanel->AddAreaToolTips();
    if (IModeSwitch *modes = As<IModeSwitch>(m_pPanel.get()))
        modes->CreateModeButton();

    if (m_pPanelView)
        m_pPanelView->RefreshButtonArea();
    if (m_PanelInfo.HasPanelLayout)
        RestorePanelLayout(layout.savedInLayout);
}

void CVirevevoDoc::RestorePanelLayout(const std::vector<SSavedInLayoutFlag> &saved)
{
    ReadLayoutControlSettings();
    const int layoutId = m_LayoutInfo.LayoutId;
    ReadPanelButtonLayout(layoutId);
    if (m_pPanelView)
        m_pPanelView->RefreshAfterModelChange();
    // The chooser shows the saved layout as the chosen one.
    IPanelLayoutChooser *chooser = m_pPanel->Context().layoutChooser;
    if (chooser)
        chooser->SelectLayout(layoutId, false);
    ReadPanelButtonLayout(layoutId);
    if (chooser)
        chooser->SelectLayout(layoutId, true);
    MarkAreasFromIdList(m_LayoutInfo.LayoutButtonIdVisible);
    // A model whose keys' in-layout flags are an arrangement the user made over the layout's
    // keys gets them back once those are marked. Older files saved no flags and take the
    // layout's keys.
    auto *flags = As<ISavedInLayoutFlags>(m_pPanel.get());
    if (flags && m_nLayoutFormatVersion > 3)
        flags->LoadInLayoutFlags(saved);
}

LayoutFileResult CVirevevoDoc::ReadSavedPanelInfo(LayoutFileReader &reader, SOpenedLayout *layout)
{
    PanelInforRecordSet row;
    if (!reader.ReadPanelInfo(&row, layout->templateVersion))
        return LayoutFileResult::Failed(QStringLiteral("The file holds no panel information."));
    SPanelInfo *info = &layout->info;
    TakeSavedPanelRow(row, info);
    info->NewModelId.clear();
    info->NewPanelName = withoutOneTrailingHyphen(row.m_PanelName);
    // Files keep the model's newer name; the device database's definitions are keyed by
    // the model name, found by the panel id or, failing that, by the newer name.
    info->PanelName = info->NewPanelName;
    if (info->PanelTypeId > 0 && GetPanelDefinitionById(&info->PanelName, info->PanelTypeId)) {
        // The id names the model. A name that names another model of the device database
        // makes the file no layout of one model: its areas would be laid on the id's
        // model, and a save would write the name with that model's id, class and size.
        QString named = info->NewPanelName;
        if (GetModelNameOfAnyName(&named)
            && LegacyNames::ModelName(named) != LegacyNames::ModelName(info->PanelName))
            return LayoutFileResult::Failed(
                QStringLiteral("The file names the panel %1, but its panel id %2 names the panel %3.")
                    .arg(info->NewPanelName)
                    .arg(info->PanelTypeId)
                    .arg(info->PanelName));
    } else {
        GetPanelNameFromNewName(&info->PanelName);
    }
    info->PanelName = LegacyNames::ModelName(info->PanelName);
    info->BezelFinishName = LegacyNames::FinishName(info->PanelName, row.m_BezelFinishName);
    layout->layoutId = row.m_PanelLayoutId;

    if (!LoadPanelDefinition(info))
        return LayoutFileResult::Failed(
            QStringLiteral("The device database has no definition of the panel %1.").arg(info->PanelName));
    // The model the file's id names must be of the class the file was saved with: else its
    // areas would be laid on another model's panel, and a save would keep the mixture.
    if (row.m_ClassID > 0 && info->ClassID != row.m_ClassID)
        return LayoutFileResult::Failed(QStringLiteral("The file was saved for a panel of class %1, but the device "
                                                       "database gives the panel %2 class %3.")
                                            .arg(row.m_ClassID)
                .arg(info->PanelName)
                .arg(info->ClassID));
    // The family is the one of the model the file names, as its definition gives it,
    // never the class of the layout open before.
    if (LayoutFileResult counted = ReadSavedButtonCount(info, row.m_NumButtons, &layout->buttonRows);
        !counted.Done())
        return counted;
    layout->loadedButtonCount = info->NumButtons;
    GetPanelFontUsage(info);
    GetPanelPrintOptions(info);
    // The text that decides the finish is the text of the file being opened.
    FindCounterpartForLayoutText(info, [&reader] { return reader.HasButtonText(); });
    QString modelId = info->ModelId;
    if (!LoadBezelFinishDetails(info)
        || GetBezelFinishById(&info->BezelFinishName, &modelId, info->BezelFinishId, false, false) == 0)
        return LayoutFileResult::Failed(QStringLiteral("The device database has no finish %1 of the panel %2.")
                                            .arg(info->BezelFinishId)
                                            .arg(info->PanelName));
    return {};
}

LayoutFileResult CVirevevoDoc::ReadSavedButtonCount(SPanelInfo *info, int fileCount,
                                                    std::optional<std::vector<SButtonRow>> *buttons)
{
    // The rows that place the model's areas: the coloured-cap keypad's own table, the
    // others' button group. A table that cannot be read refuses the layout.
    int rowCount = 0;
    if (ModelTests::IsColouredCapKeypad(*info)) {
        std::vector<SColouredCapRow> rows;
        if (!GetColouredCapRows(&rows))
            return LayoutFileResult::Failed(
                QStringLiteral("The device database's caps of the panel %1 cannot be read.").arg(info->PanelName));
        for (const SColouredCapRow &capRow : rows)
            rowCount = std::max<int>(rowCount, capRow.PanelButtonNumber);
    } else {
        std::vector<SButtonRow> rows;
        if (!GetButtonRows(&rows, info->ButtonGroupId))
            return LayoutFileResult::Failed(kDatabaseTooOld);
        // A group without buttons gives the layout no areas to put its rows on.
        if (rows.empty())
            return LayoutFileResult::Failed(
                QStringLiteral("The device database lists no buttons for the panel %1 (button group %2).")
                    .arg(info->PanelName)
                    .arg(info->ButtonGroupId));
        rowCount = int(rows.size());
        *buttons = std::move(rows);
    }
    // The finish says how many of its group's rows are its buttons: finishes share a
    // group whose rows number the buttons of another (a double key, a second panel).
    int finishCount = -1;
    if (!FinishButtonCount(info->BezelFinishGroupId, info->BezelFinishName, &finishCount) || finishCount < 0)
        finishCount = rowCount;
    info->NumButtons = std::max(fileCount, finishCount);
    // A file's count only sizes the panel; far more areas than any model has is no layout.
    if (info->NumButtons < 0 || info->NumButtons > kMaxLayoutAreas)
        return OpenRefusals::TooManyAreas(info->NumButtons, kMaxLayoutAreas);
    return {};
}

LayoutFileResult CVirevevoDoc::LoadSavedAreas(LayoutFileReader &reader, SOpenedLayout *layout)
{
    CPanelVirevevo &panel = *m_pPanel;
    panel.LoadFixtureOffsets();
    const int last = panel.LastAreaIndex();
    const int formatVersion = layout->formatVersion;
    std::optional<std::vector<SButtonRow>> &buttons = layout->buttonRows;
    std::vector<SSavedInLayoutFlag> &inLayout = layout->savedInLayout;
    auto *caps = As<ISavedCapColumns>(&panel);
    std::vector<SSavedCapRow> capRows;
    const auto readArea = [&](const SSavedAreaColumns &row, const SCutPathColumns &cut) {
        if (row.m_PanelButtonNumber < 1 || row.m_PanelButtonNumber > last)
            return;
        CAreaVirevevo &area = *panel.Area(row.m_PanelButtonNumber);
        area.IsHidden = cut.m_IsHidden;
        area.IsVisible = formatVersion > 3 ? row.m_IsVisible : true;
        inLayout.push_back({row.m_PanelButtonNumber, area.IsVisible != 0});
        area.IsUniformFont = row.m_IsUniformFont;
        area.IsVertical = row.m_IsVertical;
        area.IsOriginalLF = row.m_IsOriginalLF;
        area.ButtonGroupId = row.m_ButtonGroupId;
        area.PanelButtonNumber = row.m_PanelButtonNumber;
        area.TabOrder = row.m_TabOrder;
        area.NumTextLines = row.m_NumTextLines == 0 ? 1 : row.m_NumTextLines;
        panel.SetAlignmentFromPositionCode(row.m_Justification, &area);
        area.TextLine1 = row.m_TextLine1;
        area.TextLine2 = row.m_TextLine2;
        area.ButtonNameInReport = row.m_ButtonNameInReport;
        area.TextColorId = row.m_TextColorId;
        area.CapColorId = row.m_CapColorId;
        area.IsButton = row.m_IsButton;
        area.IsEnlarged = row.m_IsEnlarged;
        area.IsEnlargable = row.m_IsEnlargable;
        area.EnlargeTo = row.m_EnlargeTo;
    };
    const int rows = reader.ReadAreas(readArea, caps ? &capRows : nullptr);
    auto *ownGeometry = As<IOwnAreaGeometry>(&panel);
    if (!ownGeometry) {
        if (!buttons) {
            std::vector<SButtonRow> read;
            if (!GetButtonRows(&read, m_PanelInfo.ButtonGroupId))
                return LayoutFileResult::Failed(kDatabaseTooOld);
            buttons = std::move(read);
        }
        LayDeviceRows(rows, *buttons);
    }
    panel.LoadProgrammableButtons();

    // A model that keeps more of its areas takes its own rows after the common ones.
    if (auto *flags = As<ISavedInLayoutFlags>(&panel))
        flags->LoadInLayoutFlags(inLayout);
    if (caps) {
        for (const SSavedCapRow &cap : capRows)
            caps->LoadCapRow(cap);
    }
    if (auto *positions = As<ISavedPhysicalButtons>(&panel))
        positions->LoadPhysicalButtons(reader.ReadPhysicalButtons());
    if (ownGeometry)
        ownGeometry->RestoreOwnGeometry();
    return {};
}

void CVirevevoDoc::LayDeviceRows(int savedRows, const std::vector<SButtonRow> &buttons)
{
    CPanelVirevevo &panel = *m_pPanel;
    const int last = panel.LastAreaIndex();
    const int listed = int(buttons.size());
    panel.MarkAreasWithoutRows();
    for (const SButtonRow &row : buttons) {
        const int number = row.m_PanelButtonNumber;
        if (number < 1 || number > last)
            continue;
        using Use = CPanelVirevevo::ButtonRowUse;
        const bool missing = number > savedRows && number <= listed;
        panel.LayButtonRow(*panel.Area(number), row, missing ? Use::MissingArea : Use::SavedArea);
    }
}
