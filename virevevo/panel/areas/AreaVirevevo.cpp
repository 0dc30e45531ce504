/*
 * Resets, copies and splits the record of one cap or text area, and decides whether the area is
 * blank, engravable or counted. The engraving tests read the document through the panel given at
 * construction; without either, both answer false. IsCountedInMode chooses between the other two
 * tests by the document's mode.
 */
#include "virevevo/panel/areas/AreaVirevevo.h"

#include "virevevo/panel/PanelDocument.h"
#include "virevevo/panel/ModelTests.h"
#include "virevevo/panel/PanelVirevevo.h"

CAreaVirevevo::CAreaVirevevo(CPanelVirevevo *panel)
    : m_pPanel(panel)
{
}

const CPanelDocument *CAreaVirevevo::Document() const
{
    return m_pPanel ? m_pPanel->Context().document : nullptr;
}

CAreaVirevevo &CAreaVirevevo::operator=(const CAreaVirevevo &other)
{
    // The whole-record copy below overwrites these two, so the target's own values are put back
    // afterwards; its panel pointer is not copied either.
    const double layoutOrder = ButtonLayoutOrder;
    const std::int32_t originalLF = IsOriginalLF;
    SAreaRecord::operator=(other);
    ButtonLayoutOrder = layoutOrder;
    IsOriginalLF = originalLF;
    return *this;
}

// Fields not named here, such as ButtonLayoutOrder, FamilyValues and HasNoDeviceRow, keep their
// values.
void CAreaVirevevo::ResetToDefaults()
{
    const CPanelVirevevo *panel = m_pPanel;
    LOGFONT font = DefaultLogFont();
    font.lfHeight = panel ? panel->DefaultTextHeight() : 60;
    LogFont1 = font;
    LogFont2 = font;
    TextLine1.clear();
    TextLine2.clear();
    ButtonNameInReport.clear();
    NumTextLines = 1;
    TextColorId = 0;
    CapColorId = 0;
    CapColor = {255, 255, 255};
    Rect = UpperRect = LowerRect = CutPath = HitRect = RECT{};
    ButtonId = PanelButtonNumber = TabOrder = ButtonGroupId = EnlargeTo = 0;
    MaxTextLengthPerLine = MaxTextLines = 0;
    JustificationHorz = 1;
    JustificationVert = 4;
    IsUniformFont = IsEnlargable = IsEnlarged = InitiallyVisible = CanVisibilityChange = 0;
    HasLED = CanChooseLED = TransparentBackground = IsButton = IsObsolete = 0;
    IsVisible = IsSelected = IsHidden = 0;
    FamilyState = 1;
    LocalLogic = 0;
    ButtonModelExclusions.clear();
    InputCue.clear();
    OutputCue.clear();
    ButtonName.clear();
    DefaultButtonModel = 0;
    IsVertical = panel && panel->SetInputDlgLineCount(*this) == 2;
    AnalogFeedback = DigitalFeedback = SerialFeedback = 0;
}

void CAreaVirevevo::SplitRect()
{
    // With y upwards, top 1000 and bottom 600 give middle 800: the upper part ends at 810 and the
    // lower starts at 790, leaving a gap of 20.
    const std::int32_t middle = Rect.top + (Rect.bottom - Rect.top) / 2;
    UpperRect = {Rect.left, Rect.top, Rect.right, middle + 10};
    LowerRect = {Rect.left, middle - 10, Rect.right, Rect.bottom};
}

bool CAreaVirevevo::IsBlank() const
{
    return IsButton != 0 || TabOrder <= 0;
}

bool CAreaVirevevo::IsEngravable() const
{
    const CPanelDocument *doc = Document();
    if (!doc)
        return false;
    const SPanelInfo &info = doc->m_PanelInfo;
    if (!ModelTests::IsEngravableModelName(info.PanelName))
        return false;
    if (doc->m_nMode == EngravingMode::LaserBoth || IsObsolete)
        return false;
    if (!ModelTests::EngravesAreasOutsideTabOrder(info) && TabOrder <= 0)
        return false;
    // Second-kind areas are settled here, so the module strip test applies to the others alone.
    if (IsSecondKind())
        return IsVisible && MaxTextLines > 0;
    return !(ModelTests::IsModuleStripName(info.PanelName) && IsButton);
}

bool CAreaVirevevo::IsCountedInMode() const
{
    const CPanelDocument *doc = Document();
    if (!doc || !doc->IsEmbedded())
        return IsEngravable();
    switch (doc->m_nMode) {
    case EngravingMode::Plain:
    case EngravingMode::LaserRasters:
        return IsEngravable();
    // IsEngravable refuses every area in LaserBoth, so blank areas are counted instead.
    case EngravingMode::LaserVectors:
    case EngravingMode::LaserBoth:
        return IsBlank();
    default:
        return false;
    }
}
