#include "virevevo/panel/PanelVirevevo.h"

#include "virevevo/panel/rows/DeviceRows.h"
#include "virevevo/panel/ModelTests.h"
#include "virevevo/panel/PanelDocument.h"
#include "virevevo/panel/text/TextFaces.h"
#include "virevevo/panel/capabilities/ConfigurablePositions.h"
#include "virevevo/panel/capabilities/ModeSwitch.h"

namespace {

// Only these faces may come from the device database; any other keeps the area's own.
bool isDefaultFace(const QString &face)
{
    for (const QLatin1String known : {TextFaces::Arial, TextFaces::Transport, TextFaces::TransportOutline}) {
        if (face.compare(known, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

void applyDefaultText(const QString &face, const QString &text, LOGFONT &font, QString &line)
{
    if (!isDefaultFace(face))
        return;
    font.lfFaceName = face;
    line = text;
}

// A new layout shows the four group labels, but on the models that have none.
void resetGroupLabels(SPanelInfo &info)
{
    const int shown = ModelTests::HasNoGroupLabels(info) ? 0 : 1;
    info.bGroupLabel1 = info.bGroupLabel2 = info.bGroupLabel3 = info.bGroupLabel4 = shown;
}

} // namespace

IDeviceRows &CPanelVirevevo::DeviceRows() const
{
    static CNoDeviceRows none;
    return m_context.deviceRows ? *m_context.deviceRows : none;
}

bool CPanelVirevevo::InitNewLayout()
{
    CPanelDocument &doc = MutableDoc();
    SPanelInfo &info = doc.m_PanelInfo;
    doc.ReloadDeviceFacts();
    resetGroupLabels(info);

    doc.ReloadPanelColors();
    for (CAreaVirevevo &area : ButtonAreas())
        area.ResetToDefaults();
    if (info.NumButtons > 0 && !LoadButtonGroups())
        return false;

    if (info.HasPanelLayout) {
        doc.ReadLayoutControlSettings();
        if (m_context.view)
            m_context.view->RefreshAfterModelChange();
    }
    if (auto *positions = As<IConfigurablePositions>(this))
        positions->UpdateButtonConfigurations();

    SetPanelBitmapId();
    if (m_context.view)
        m_context.view->RefreshButtonArea();
    AddAreaToolTips();
    if (m_context.view)
        m_context.view->ResetToolTipArea();
    if (IModeSwitch *modes = As<IModeSwitch>(this))
        modes->CreateModeButton();
    return true;
}

bool CPanelVirevevo::LoadButtonGroups()
{
    const CPanelDocument &doc = Doc();
    const int groupId = doc.m_PanelInfo.ButtonGroupId;
    std::vector<SButtonRow> rows;
    if (!DeviceRows().GetButtonRows(&rows, groupId)) {
        doc.ShowWarning(QStringLiteral(
            "Talvorin database needs to be at least version 17.1.1.  Please update database and try again."));
        return false;
    }
    // A panel without its buttons would be saved as a layout that cannot be opened again.
    if (rows.empty()) {
        doc.ShowWarning(QStringLiteral("ButtonGroupId %1 selection error!").arg(groupId));
        return false;
    }
    LoadFixtureOffsets();

    const int last = LastAreaIndex();
    MarkAreasWithoutRows();
    for (const SButtonRow &row : rows) {
        // A row may number a button the panel does not have.
        if (row.m_PanelButtonNumber >= 1 && row.m_PanelButtonNumber <= last)
            LayButtonRow(*Area(row.m_PanelButtonNumber), row, ButtonRowUse::NewArea);
    }
    LoadProgrammableButtons();
    if (IModeSwitch *modes = As<IModeSwitch>(this))
        modes->ApplyModeVisibility();
    return true;
}

void CPanelVirevevo::LayButtonRow(CAreaVirevevo &area, const SButtonRow &row, ButtonRowUse use) const
{
    // The columns a layout file keeps of an area: a saved area has the file's.
    if (use == ButtonRowUse::MissingArea) {
        // As a file saves an area the dealer never touched: empty, in the layout.
        area.ResetToDefaults();
        area.IsVisible = 1;
        area.IsVertical = 1;
        area.IsOriginalLF = 1;
        area.ButtonGroupId = Doc().m_PanelInfo.ButtonGroupId;
        area.NumTextLines = row.m_MaxTextLines;
    }
    if (use != ButtonRowUse::SavedArea) {
        area.PanelButtonNumber = row.m_PanelButtonNumber;
        area.TabOrder = row.m_TabOrder;
        area.IsButton = row.m_IsButton;
        area.IsEnlargable = row.m_IsEnlargable;
        area.EnlargeTo = row.m_EnlargeTo;
        area.JustificationHorz = row.m_JustificationHorz;
        area.JustificationVert = row.m_JustificationVert;
    }
    if (use == ButtonRowUse::NewArea) {
        area.ButtonNameInReport = row.m_ButtonNameInReport;
        applyDefaultText(row.m_DefaultFontOne, row.m_DefaultFieldOne, area.LogFont1, area.TextLine1);
        applyDefaultText(row.m_DefaultFontTwo, row.m_DefaultFieldTwo, area.LogFont2, area.TextLine2);
        area.AnalogFeedback = area.DigitalFeedback = area.SerialFeedback = 0;
    }

    // What only the device database keeps, whichever way the area came.
    area.HasNoDeviceRow = 0;
    area.ButtonId = row.m_ButtonId;
    area.IsObsolete = row.m_IsObsolete;
    area.ButtonLayoutOrder = row.m_ButtonLayoutOrder;
    area.CanVisibilityChange = row.m_CanVisibilityChange;
    area.HasLED = row.m_HasLED;
    area.CanChooseLED = row.m_CanChooseLED;
    area.TransparentBackground = row.m_TransparentBackground;
    area.MaxTextLengthPerLine = row.m_MaxTextLengthPerLine;
    area.MaxTextLines = row.m_MaxTextLines;
    area.InitiallyVisible = row.m_InitiallyVisible;
    area.ArialFontHeightMM = row.m_ArialFontHeightMM;
    area.TalvorinFontHeightMM = row.m_TalvorinFontHeightMM;
    area.LineHeightIN = row.m_LineHeightIN;
    area.CombineGroupId = row.m_CombineGroupId;

    // A new layout's enlarged or shortened area keeps the rectangle its panel gave it; a
    // restored one is enlarged again from the row's.
    const RECT rowRect{row.m_XTopLeft, row.m_YTopLeft, row.m_XBottomRight, row.m_YBottomRight};
    if (use != ButtonRowUse::NewArea) {
        area.Rect = rowRect;
        WidenAreaRect(&area);
    } else if (!area.IsEnlarged && !area.IsShortened) {
        area.Rect = rowRect;
    }
    area.SplitRect();
    area.CutPath = {row.m_CutPathLeft, row.m_CutPathTop, row.m_CutPathRight, row.m_CutPathBottom};
    MirrorAreaRect(&area);

    // A new layout shows what the row shows at first; the faceplate's text areas, numbered
    // above the buttons, start excluded when not shown. They go by their number here, not
    // by their kind: the keys a combinable keypad shows once combined carry ids of the
    // second kind, and would come up excluded and unordered. A restored layout drops the
    // obsolete and shows every other area of the first kind; the second kind keeps the
    // file's flag.
    if (use == ButtonRowUse::NewArea) {
        area.IsVisible = area.InitiallyVisible ? 1 : 0;
        if (row.m_PanelButtonNumber > CAreaVirevevo::SecondKindButtonId)
            area.IsHidden = area.InitiallyVisible ? 0 : 1;
    } else if (area.IsObsolete) {
        area.IsVisible = 0;
    } else if (!area.IsSecondKind()) {
        area.IsVisible = 1;
    }
}

void CPanelVirevevo::LoadProgrammableButtons()
{
    const CPanelDocument &doc = Doc();
    const SPanelInfo &info = doc.m_PanelInfo;
    if (info.BezelColorId == 0)
        return;
    std::vector<SProgButtonRow> rows;
    if (!DeviceRows().GetProgButtonRows(&rows, info.PanelTypeId))
        return;
    const bool marksButtons = ModelTests::MarksProgrammableAreasAsButtons(info);
    const int last = LastAreaIndex();
    for (const SProgButtonRow &row : rows) {
        if (row.m_ButtonNumber < 1)
            continue;
        // A number beyond the panel's areas names no area of it.
        const int index = ModelTests::ProgrammableAreaIndex(info, row.m_ButtonNumber);
        if (index > last)
            continue;
        CAreaVirevevo &area = *Area(index);
        area.InputCue = row.m_InputCue;
        area.OutputCue = row.m_OutputCue;
        area.LocalLogic = row.m_LocalLogic;
        area.ButtonModelExclusions = row.m_ButtonModelExclusions;
        area.ButtonName = row.m_ButtonName;
        area.DefaultButtonModel = row.m_DefaultButtonModel;
        if (marksButtons)
            area.IsButton = 1;
    }
}

void CPanelVirevevo::FixLegacyFontHeights()
{
    const CPanelDocument &doc = Doc();
    if (doc.m_nLayoutFormatVersion > 2)
        return;
    const int correction = ModelTests::LegacyFontHeightCorrection(doc.m_PanelInfo);
    for (CAreaVirevevo &area : ButtonAreas()) {
        area.LogFont1.lfHeight += correction;
        area.LogFont2.lfHeight += correction;
    }
}
