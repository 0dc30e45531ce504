#include "platform/painting/ColorRef.h"
#include "virevevo/document/LayoutFileWriter.h"
#include "virevevo/document/VirevevoDoc.h"
#include "virevevo/panel/ModelTests.h"
#include "virevevo/panel/PanelFamilyOperations.h"
#include "virevevo/panel/PanelVirevevo.h"
#include "virevevo/shell/app/VirevevoApp.h"
#include "virevevo/shell/frame/CommandIds.h"
#include "virevevo/shell/frame/EditCommandRules.h"
#include "virevevo/shell/frame/MainFrame.h"
#include "virevevo/shell/view/VirevevoView.h"
#include "zunkib32/Zunkib32.h"

#include <QCursor>
#include <QFileInfo>
#include <QMenu>
#include <QTemporaryDir>
#include <QUrl>

using namespace EditCommandRules;

namespace {

// Palette 11: the eight engraving colours, black and three grey cells that only fill
// the last row and choose nothing.
constexpr int kEngravingPalette = 11;
constexpr COLORREF kGreyFiller = RGB(192, 192, 192);

using Rule = bool (*)(const CPanelDocument &);
using CheckedRule = SState (*)(const CPanelDocument &);

} // namespace

void CMainFrame::CreateEditCommands()
{
    using namespace CommandId;
    const auto enabledBy = [this](Rule rule) {
        return [this, rule](QAction &action) { action.setEnabled(rule(m_doc)); };
    };
    const auto stateOf = [this](CheckedRule rule) {
        return [this, rule](QAction &action) {
            const SState state = rule(m_doc);
            action.setEnabled(state.enabled);
            action.setChecked(state.checked);
        };
    };
    // Listed on the menu, never handled.
    const auto greyed = [](QAction &action) { action.setEnabled(false); };
    const QList<SCommand> commands{
        {EditEnterText, QStringLiteral("&Enter Text"), QStringLiteral("Select area to input text"), {}, false,
         enabledBy(&CanEnterText), [this] { OnEditEnterText(); }},
        {OptionsButtonCapColor, QStringLiteral("Button &Cap Color"),
         QStringLiteral("Change the color of a button cap"), {}, false, enabledBy(&CanColourCaps),
         [this] { OnOptionsButtonCapColor(); }},
        {OptionsFaceplateTextColor, QStringLiteral("Faceplate &Text Color"),
         QStringLiteral("Change the color of text on the faceplate"), {}, false, greyed, {}},
        {OptionsButtonCapTextColor, QStringLiteral("Button Cap T&ext Color"),
         QStringLiteral("Change the color of text on a button cap"), {}, false, greyed, {}},
        {OptionsCombineAreaTexts, QStringLiteral("C&ombine Text Areas"), QString(),
         {QKeySequence(Qt::CTRL | Qt::Key_T)}, false, enabledBy(&CanCombineAreaTexts),
         [this] { OnOptionsCombineAreaTexts(); }},
        {OptionsUncombineAreaTexts, QStringLiteral("Uncombine Text &Areas"), QString(), {}, false,
         enabledBy(&CanUncombineAreaTexts), [this] { OnOptionsUncombineAreaTexts(); }},
        {OptionsCombineButtonCaps, QStringLiteral("Combine &Button Caps"),
         QStringLiteral("Merge two small button caps into one long button cap"), {QKeySequence(Qt::CTRL | Qt::Key_B)},
         false, enabledBy(&CanCombineButtonCaps), [this] { OnOptionsCombineButtonCaps(); }},
        {OptionsUncombineButtonCaps, QStringLiteral("&Uncombine Button Caps"),
         QStringLiteral("Seperate one long button cap into two small button caps"), {}, false,
         enabledBy(&CanUncombineButtonCaps), [this] { OnOptionsUncombineButtonCaps(); }},
        // The key is shown but is no shortcut: the program has never bound it.
        {OptionsHideButtons, QStringLiteral("H&ide button(s)\tCtrl+H"), QString(), {}, false,
         enabledBy(&CanHideButtons), [this] { m_doc.m_pPanel->CapHook65(); }},
        {OptionsUnhideAllButtons, QStringLiteral("Un&hide all buttons"), QString(), {}, false,
         enabledBy(&CanUnhideAllButtons), [this] { m_doc.m_pPanel->UnhideAllButtons(); }},
        {EngravableAreaSingle, QStringLiteral("Single Area"), QString(), {}, false,
         enabledBy(&CanSetSingleEngravableArea), [this] { OnEngravableArea(0); }},
        {EngravableAreaLeftRight, QStringLiteral("Left && Right Area"), QString(), {}, false,
         enabledBy(&CanSetMultipleEngravableAreas), [this] { OnEngravableArea(1); }},
        {EngravableAreaLeftRightCenter, QStringLiteral("Left, Right && Center Area"),
         QStringLiteral("Set up 3 engravable areas"), {}, false, enabledBy(&CanSetMultipleEngravableAreas),
         [this] { OnEngravableArea(2); }},
        {ShinglePositionNormal, QStringLiteral("Shingle Position Normal"),
         QStringLiteral("sets normal shingle position for buttons"), {}, true, stateOf(&ShinglePositionNormalState),
         [this] { OnShinglePositionNormal(); }},
        {ConvertButtonToSpacer, QStringLiteral("Convert Button to Spacer"),
         QStringLiteral("Converts a button to a spacer which is not programmable or engravable"), {}, true,
         stateOf(&ConvertButtonToSpacerState), [this] { OnConvertButtonToSpacer(); }},
        {SetTitleGroup, QStringLiteral("Set Title Group"), QStringLiteral("Set title group button on selected bar"), {},
         false, enabledBy(&CanSetTitleGroup), [this] { OnSetTitleGroup(); }},
        {CancelTitleGroup, QStringLiteral("Cancel Title Group"),
         QStringLiteral("Cancel title group button on selected bar"), {}, false, enabledBy(&CanCancelTitleGroup),
         [this] { OnCancelTitleGroup(); }},
        {ReviewSavedImage, QStringLiteral("Review Saved Image"),
         QStringLiteral("Show saved image in current egr file"), {}, false,
         [this](QAction &action) { action.setEnabled(CanReviewSavedImage(m_doc)); }, [this] { OnReviewSavedImage(); }},
        // On no menu: the in-place frame sends it.
        {SplitButtonCap, QString(), QStringLiteral("Split one long button cap into smaller button caps"), {}, true,
         stateOf(&SplitButtonCapState), [this] { OnSplitButtonCap(); }},
    };
    for (const SCommand &command : commands)
        addAction(m_commands.Add(command));

    // The left column's new button count in the low half, the right column's in the high half.
    const struct
    {
        int id;
        std::uint32_t partSizes;
    } switches[] = {
        {SwitchPartsLeft6, 6},        {SwitchPartsLeft3, 3},        {SwitchPartsLeft2, 2},
        {SwitchPartsRight6, 6u << 16}, {SwitchPartsRight3, 3u << 16}, {SwitchPartsRight2, 2u << 16},
    };
    for (const auto &s : switches) {
        const QString text = QStringLiteral("%1-button").arg(s.partSizes & 0xFFFF ? s.partSizes : s.partSizes >> 16);
        addAction(m_commands.Add({s.id, text, QString(), {}, false, enabledBy(&CanSwitchParts),
                                  [this, sizes = s.partSizes] { OnSwitchParts(sizes); }}));
    }
}

void CMainFrame::AddOptionsMenu()
{
    using namespace CommandId;
    QMenu *options = AddMenu(QStringLiteral("&Options"),
                             {OptionsFaceplateColor, OptionsButtonCapColor, OptionsFaceplateTextColor,
                              OptionsButtonCapTextColor, 0, OptionsCombineAreaTexts, OptionsUncombineAreaTexts,
                              OptionsCombineButtonCaps, OptionsUncombineButtonCaps, 0, OptionsHideButtons,
                              OptionsUnhideAllButtons, 0, OptionsOrderInfo, OptionsOrderShippingLabel, 0,
                              OptionsShowBlankButtonsWarning});
    QMenu *engravable = options->addMenu(QStringLiteral("Set Engravable Area"));
    AddCommands(engravable, {EngravableAreaSingle, EngravableAreaLeftRight, EngravableAreaLeftRightCenter});
    options->addAction(m_commands.Action(ShinglePositionNormal));
    options->addAction(m_commands.Action(ConvertButtonToSpacer));
    // The popup follows its first item, whatever its other items would allow.
    connect(options, &QMenu::aboutToShow, this,
            [this, engravable] { engravable->menuAction()->setEnabled(CanSetSingleEngravableArea(m_doc)); });
}

IPanelFamilyOperations *CMainFrame::FamilyOperations() const
{
    return dynamic_cast<IPanelFamilyOperations *>(m_doc.m_pPanel.get());
}

void CMainFrame::RedrawActivePanel()
{
    m_pView->UpdateAllViews();
}

void CMainFrame::OnEditEnterText()
{
    if (const SPaperGroupTitle *title = SelectedGroupTitle(m_doc)) {
        if (IPanelFamilyOperations *family = FamilyOperations())
            family->EditGroupTitleText(title->m_pArea);
        return;
    }
    m_doc.m_pPanel->EditAreaText(m_doc.m_nSelectedArea);
}

void CMainFrame::OnOptionsButtonCapColor()
{
    COLORREF colour = RGB(255, 255, 255);
    short special = 0;
    int alpha = 255;
    const QPoint at = QCursor::pos();
    if (zunkGetColor(this, at.x(), at.y(), &colour, &special, 0, &alpha, kEngravingPalette) != 0
        || colour == kGreyFiller)
        return;
    m_doc.m_pPanel->SetSelectedCapColor(ColorRefToRgb(colour));
}

IPanelFamilyOperations *CMainFrame::FamilyOperations(Family family) const
{
    return IsOfFamily(m_doc.m_PanelInfo, family) ? FamilyOperations() : nullptr;
}

void CMainFrame::OnOptionsCombineAreaTexts()
{
    if (IPanelFamilyOperations *operations = FamilyOperations(Family::ColouredCapKeypad))
        operations->CombineSelectedAreas();
}

void CMainFrame::OnOptionsUncombineAreaTexts()
{
    if (IPanelFamilyOperations *operations = FamilyOperations(Family::ColouredCapKeypad))
        operations->UncombineSelectedArea();
}

void CMainFrame::OnOptionsCombineButtonCaps()
{
    IPanelFamilyOperations *family = FamilyOperations();
    if (!family)
        return;
    switch (FamilyOf(m_doc.m_PanelInfo)) {
    case Family::ColouredCapKeypad:
        family->CombineSelectedAreas();
        break;
    case Family::CombiningKeypad:
    case Family::CombinableButtonsPanel:
    case Family::ConfigurableKeypad:
        family->CombineSelectedButtons();
        break;
    case Family::None:
        break;
    }
}

void CMainFrame::OnOptionsUncombineButtonCaps()
{
    const Family family = FamilyOf(m_doc.m_PanelInfo);
    // The combinable-buttons panel uncombines the selected button through the panel base.
    if (family == Family::CombinableButtonsPanel) {
        m_doc.m_pPanel->UncombineButton(m_doc.m_nSelectedArea);
        return;
    }
    IPanelFamilyOperations *operations = FamilyOperations();
    if (!operations)
        return;
    switch (family) {
    case Family::ColouredCapKeypad:
        operations->UncombineSelectedArea();
        break;
    case Family::CombiningKeypad:
    case Family::ConfigurableKeypad:
        operations->UncombineSelectedButtons();
        break;
    case Family::CombinableButtonsPanel:
    case Family::None:
        break;
    }
}

void CMainFrame::OnEngravableArea(int type)
{
    IPanelFamilyOperations *family = FamilyOperations();
    if (family && ModelTests::IsSingleRowConfigurableKeypad(m_doc.m_PanelInfo))
        family->SetEngraveConfigType(m_doc.m_nSelectedArea, type);
}

void CMainFrame::OnShinglePositionNormal()
{
    if (!ModelTests::IsSingleRowConfigurableKeypad(m_doc.m_PanelInfo))
        return;
    if (IPanelFamilyOperations *family = FamilyOperations()) {
        const int sel = m_doc.m_nSelectedArea;
        family->SetNormalShingle(sel, !family->IsNormalShingle(sel));
    }
    RedrawActivePanel();
}

void CMainFrame::OnConvertButtonToSpacer()
{
    if (IPanelFamilyOperations *family = FamilyOperations(Family::ConfigurableKeypad)) {
        const int sel = m_doc.m_nSelectedArea;
        family->SetSpacer(sel, !family->IsSpacer(sel));
    }
    RedrawActivePanel();
}

void CMainFrame::OnSetTitleGroup()
{
    if (!m_doc.m_PanelInfo.HasGroupTitle)
        return;
    // Only an embedding host is asked and told; it hears of the change once it is made.
    if (m_doc.FirePanelEvent(QStringLiteral("OnConfigurationLayoutChanged"), {QStringLiteral("AreaToTitleGroup")})) {
        m_doc.m_pPanel->CreateGroupTitleFromSelection();
        m_doc.FirePanelEvent(QStringLiteral("OnConfigurationChanged"), {});
    }
    RedrawActivePanel();
}

void CMainFrame::OnCancelTitleGroup()
{
    if (!m_doc.FirePanelEvent(QStringLiteral("OnConfigurationLayoutChanged"), {QStringLiteral("TitleGroupToArea")}))
        return;
    const SPaperGroupTitle *title = SelectedGroupTitle(m_doc);
    if (!title)
        return;
    m_doc.m_pPanel->DeleteGroupTitle(title->m_pArea);
    m_doc.FirePanelEvent(QStringLiteral("OnConfigurationChanged"), {});
    RedrawActivePanel();
}

void CMainFrame::OnReviewSavedImage()
{
    if (!m_pReviewFolder)
        m_pReviewFolder = std::make_unique<QTemporaryDir>();
    if (!m_pReviewFolder->isValid())
        return;
    const QString layout = m_doc.GetPathName();
    // Named as the save stored it; the document writes it with "_b" before ".jpg".
    const QString picture = m_pReviewFolder->filePath(LayoutFileWriter::SnapshotReportId(layout));
    const QString shown = QString(picture).replace(QStringLiteral(".jpg"), QStringLiteral("_b.jpg"));
    // A layout without its picture leaves an empty file: nothing to show.
    if (!m_doc.ExtractImages(layout, picture) || QFileInfo(shown).size() == 0)
        return;
    if (!m_pUrlOpener->open(QUrl::fromLocalFile(shown)))
        m_app.ShowMessageBox(QStringLiteral("No program could be opened to show the picture saved in %1.")
                                 .arg(QFileInfo(layout).fileName()),
                             true);
}

void CMainFrame::OnSwitchParts(std::uint32_t partSizes)
{
    m_doc.m_pPanel->OnSwitchParts(partSizes);
    update();
    m_pView->viewport()->update();
}

void CMainFrame::OnSplitButtonCap()
{
    IPanelFamilyOperations *family = FamilyOperations(Family::CombinableButtonsPanel);
    if (!family || family->GetSelectedCount() > 1)
        return;
    const int sel = m_doc.m_nSelectedArea;
    if (m_doc.m_pPanel->CanSplitButton(sel))
        family->SplitButton(sel);
    else
        family->UnsplitButton(sel);
}
