/*
 * Creates the panel-editing commands and carries them out. Each command joins an update rule over
 * the document to a handler, and goes into m_commands, from which the Options menu takes its
 * actions by id. When a command runs, its handler asks the document's current panel for a
 * capability with As<> and passes the work on; the cast gives null for a panel of another family,
 * and the handler then changes nothing. The selection and the panel stay in the document, so the
 * handlers keep no state of their own except the pictures written for review. The title group
 * handlers also ask an embedding host before they change the layout.
 */
#include "platform/painting/ColorRef.h"
#include "virevevo/document/layoutfile/ReviewedPictures.h"
#include "virevevo/document/VirevevoDoc.h"
#include "virevevo/panel/capabilities/ButtonCombining.h"
#include "virevevo/panel/capabilities/ColouredCapCombining.h"
#include "virevevo/panel/capabilities/ColouredCaps.h"
#include "virevevo/panel/capabilities/CombinableButtons.h"
#include "virevevo/panel/capabilities/ConfigurablePositions.h"
#include "virevevo/panel/capabilities/GroupTitles.h"
#include "virevevo/panel/capabilities/PanelCapability.h"
#include "virevevo/panel/PanelEvents.h"
#include "virevevo/panel/PanelVirevevo.h"
#include "virevevo/panel/capabilities/SingleRowPositions.h"
#include "virevevo/panel/capabilities/TwoColumnPanel.h"
#include "virevevo/shell/commands/CommandIds.h"
#include "virevevo/shell/frame/EditCommandRules.h"
#include "virevevo/shell/frame/FrameHost.h"
#include "virevevo/shell/frame/MainFrame.h"
#include "virevevo/shell/view/VirevevoView.h"
#include "zunkib32/Zunkib32.h"

#include <QCursor>
#include <QFileInfo>
#include <QMenu>
#include <QUrl>

using namespace EditCommandRules;

namespace {

// Palette 11: the eight engraving colours, black and three grey cells that only fill
// the last row and choose nothing.
constexpr int kEngravingPalette = 11;
// A picked colour equal to this is treated like a cancelled dialog in OnOptionsButtonCapColor.
constexpr COLORREF kGreyFiller = RGB(192, 192, 192);

using Rule = bool (*)(const CPanelDocument &);
using CheckedRule = SState (*)(const CPanelDocument &);

} // namespace

// The helper lambdas turn plain functions over the document into the callbacks that a command
// stores. What they return captures only this and a function pointer by value, so it stays usable
// after this method has returned.
void CMainFrame::CreateEditCommands()
{
    using namespace CommandId;
    // The rule is called when the update runs, not when the command is built, so it judges the
    // document as it is at that moment.
    const auto enabledBy = [this](Rule rule) {
        return [this, rule](QAction &action) { action.setEnabled(rule(m_doc)); };
    };
    // For checkable commands: the rule runs once, and the enabled state and the check mark come
    // from that one answer.
    const auto stateOf = [this](CheckedRule rule) {
        return [this, rule](QAction &action) {
            const SState state = rule(m_doc);
            action.setEnabled(state.enabled);
            action.setChecked(state.checked);
        };
    };
    // Listed on the menu, never handled.
    const auto greyed = [](QAction &action) { action.setEnabled(false); };
    // The capability is looked up each time the command runs, because the document may hold
    // another panel by then. The parameter is a plain function pointer, so only lambdas that
    // capture nothing can be passed in.
    const auto onColouredCaps = [this](void (*action)(IColouredCaps &)) {
        return [this, action] {
            if (auto *caps = As<IColouredCaps>(m_doc.m_pPanel.get()))
                action(*caps);
        };
    };
    // The designated initialisers must follow the order in which SCommand declares its members; a
    // member left out keeps its default. In the texts a single & marks the access key and && shows
    // as one ampersand.
    const QList<SCommand> commands{
        {.id = EditEnterText, .text = QStringLiteral("&Enter Text"),
         .statusTip = QStringLiteral("Select area to input text"), .update = enabledBy(&CanEnterText),
         .handler = [this] { OnEditEnterText(); }},
        {.id = OptionsButtonCapColor, .text = QStringLiteral("Button &Cap Color"),
         .statusTip = QStringLiteral("Change the color of a button cap"), .update = enabledBy(&CanColourCaps),
         .handler = [this] { OnOptionsButtonCapColor(); }},
        {.id = OptionsFaceplateTextColor, .text = QStringLiteral("Faceplate &Text Color"),
         .statusTip = QStringLiteral("Change the color of text on the faceplate"), .update = greyed},
        {.id = OptionsButtonCapTextColor, .text = QStringLiteral("Button Cap T&ext Color"),
         .statusTip = QStringLiteral("Change the color of text on a button cap"), .update = greyed},
        {.id = OptionsCombineAreaTexts, .text = QStringLiteral("C&ombine Text Areas"),
         .shortcuts = {QKeySequence(Qt::CTRL | Qt::Key_T)}, .update = enabledBy(&CanCombineAreaTexts),
         .handler = [this] { OnOptionsCombineAreaTexts(); }},
        {.id = OptionsUncombineAreaTexts, .text = QStringLiteral("Uncombine Text &Areas"),
         .update = enabledBy(&CanUncombineAreaTexts), .handler = [this] { OnOptionsUncombineAreaTexts(); }},
        {.id = OptionsCombineButtonCaps, .text = QStringLiteral("Combine &Button Caps"),
         .statusTip = QStringLiteral("Merge two small button caps into one long button cap"),
         .shortcuts = {QKeySequence(Qt::CTRL | Qt::Key_B)}, .update = enabledBy(&CanCombineButtonCaps),
         .handler = [this] { OnOptionsCombineButtonCaps(); }},
        {.id = OptionsUncombineButtonCaps, .text = QStringLiteral("&Uncombine Button Caps"),
         .statusTip = QStringLiteral("Seperate one long button cap into two small button caps"),
         .update = enabledBy(&CanUncombineButtonCaps), .handler = [this] { OnOptionsUncombineButtonCaps(); }},
        // No key: a label naming one would promise what the program never bound.
        {.id = OptionsHideButtons, .text = QStringLiteral("H&ide button(s)"),
         .update = enabledBy(&CanHideButtons),
         .handler = onColouredCaps([](IColouredCaps &caps) { caps.HideSelectedCaps(); })},
        {.id = OptionsUnhideAllButtons, .text = QStringLiteral("Un&hide all buttons"),
         .update = enabledBy(&CanUnhideAllButtons),
         .handler = onColouredCaps([](IColouredCaps &caps) { caps.UnhideAllButtons(); })},
        {.id = EngravableAreaSingle, .text = QStringLiteral("Single Area"),
         .update = enabledBy(&CanSetSingleEngravableArea), .handler = [this] { OnEngravableArea(0); }},
        {.id = EngravableAreaLeftRight, .text = QStringLiteral("Left && Right Area"),
         .update = enabledBy(&CanSetMultipleEngravableAreas), .handler = [this] { OnEngravableArea(1); }},
        {.id = EngravableAreaLeftRightCenter, .text = QStringLiteral("Left, Right && Center Area"),
         .statusTip = QStringLiteral("Set up 3 engravable areas"), .update = enabledBy(&CanSetMultipleEngravableAreas),
         .handler = [this] { OnEngravableArea(2); }},
        {.id = ShinglePositionNormal, .text = QStringLiteral("Shingle Position Normal"),
         .statusTip = QStringLiteral("sets normal shingle position for buttons"), .checkable = true,
         .update = stateOf(&ShinglePositionNormalState), .handler = [this] { OnShinglePositionNormal(); }},
        {.id = ConvertButtonToSpacer, .text = QStringLiteral("Convert Button to Spacer"),
         .statusTip = QStringLiteral("Converts a button to a spacer which is not programmable or engravable"),
         .checkable = true, .update = stateOf(&ConvertButtonToSpacerState),
         .handler = [this] { OnConvertButtonToSpacer(); }},
        {.id = SetTitleGroup, .text = QStringLiteral("Set Title Group"),
         .statusTip = QStringLiteral("Set title group button on selected bar"), .update = enabledBy(&CanSetTitleGroup),
         .handler = [this] { OnSetTitleGroup(); }},
        {.id = CancelTitleGroup, .text = QStringLiteral("Cancel Title Group"),
         .statusTip = QStringLiteral("Cancel title group button on selected bar"),
         .update = enabledBy(&CanCancelTitleGroup), .handler = [this] { OnCancelTitleGroup(); }},
        {.id = ReviewSavedImage, .text = QStringLiteral("Review Saved Image"),
         .statusTip = QStringLiteral("Show saved image in current egr file"),
         .update = [this](QAction &action) { action.setEnabled(CanReviewSavedImage(m_doc)); },
         .handler = [this] { OnReviewSavedImage(); }},
        // On no menu: the in-place frame sends it.
        {.id = SplitButtonCap, .statusTip = QStringLiteral("Split one long button cap into smaller button caps"),
         .checkable = true, .update = stateOf(&SplitButtonCapState), .handler = [this] { OnSplitButtonCap(); }},
    };
    // Qt fires a shortcut only for an action that belongs to a widget. Adding every action to the
    // window makes Ctrl+T and Ctrl+B work whether or not a menu holds them.
    for (const SCommand &command : commands)
        addAction(m_commands.Add(command));

    // The left column's new button count in the low half, the right column's in the high half.
    const struct
    {
        int id;
        // One half of each entry is zero, which tells the two columns apart: 3 is the left column
        // with three buttons, while 3u << 16 is 0x30000, whose low half is 0.
        std::uint32_t partSizes;
    } switches[] = {
        {SwitchPartsLeft6, 6},        {SwitchPartsLeft3, 3},        {SwitchPartsLeft2, 2},
        {SwitchPartsRight6, 6u << 16}, {SwitchPartsRight3, 3u << 16}, {SwitchPartsRight2, 2u << 16},
    };
    for (const auto &s : switches) {
        // The label shows whichever half is set: 0x60000 has an empty low half, so it is shifted
        // down to 6 and reads "6-button", the same text as the left column's entry of 6.
        const QString text = QStringLiteral("%1-button").arg(s.partSizes & 0xFFFF ? s.partSizes : s.partSizes >> 16);
        // The sizes are copied into the handler, since the table they come from is local and gone
        // once this method returns.
        addAction(m_commands.Add({.id = s.id, .text = text, .update = enabledBy(&CanSwitchParts),
                                  .handler = [this, sizes = s.partSizes] { OnSwitchParts(sizes); }}));
    }
}

void CMainFrame::AddOptionsMenu()
{
    using namespace CommandId;
    // The list mixes commands made by CreateEditCommands with others, such as
    // OptionsOrderShippingLabel from CreateOutputCommands; the shared command table is what lets
    // one menu hold both.
    QMenu *options = AddMenu(QStringLiteral("&Options"),
                             {OptionsFaceplateColor, OptionsButtonCapColor, OptionsFaceplateTextColor,
                              OptionsButtonCapTextColor, 0, OptionsCombineAreaTexts, OptionsUncombineAreaTexts,
                              OptionsCombineButtonCaps, OptionsUncombineButtonCaps, 0, OptionsHideButtons,
                              OptionsUnhideAllButtons, 0, OptionsOrderInfo, OptionsOrderShippingLabel, 0,
                              OptionsShowBlankButtonsWarning});
    // The submenu pointer is kept for the connection below, which greys the whole popup through
    // its menuAction.
    QMenu *engravable = options->addMenu(QStringLiteral("Set Engravable Area"));
    AddCommands(engravable, {EngravableAreaSingle, EngravableAreaLeftRight, EngravableAreaLeftRightCenter});
    // Added after the submenu so that these two items stand below it.
    options->addAction(m_commands.Action(ShinglePositionNormal));
    options->addAction(m_commands.Action(ConvertButtonToSpacer));
    // The popup follows its first item, whatever its other items would allow.
    connect(options, &QMenu::aboutToShow, this,
            [this, engravable] { engravable->menuAction()->setEnabled(CanSetSingleEngravableArea(m_doc)); });
}

// The shingle, spacer and title group handlers call this after their change. The colouring,
// combining and hiding handlers do no redraw of their own, and OnSwitchParts repaints by itself.
void CMainFrame::RedrawActivePanel()
{
    m_pView->UpdateAllViews();
}

// One command edits two kinds of text: a selected group title goes first, and only without one is
// the selected area edited.
void CMainFrame::OnEditEnterText()
{
    if (const SPaperGroupTitle *title = SelectedGroupTitle(m_doc)) {
        if (auto *titles = As<IGroupTitles>(m_doc.m_pPanel.get()))
            titles->EditGroupTitleText(title->m_pArea);
        // Returns even when the panel has no IGroupTitles, so that a selected title never leads to
        // editing the text of an area instead.
        return;
    }
    // EditAreaText belongs to the panel class itself, so no capability is looked up; the document
    // must hold a panel here.
    m_doc.m_pPanel->EditAreaText(m_doc.m_nSelectedArea);
}

void CMainFrame::OnOptionsButtonCapColor()
{
    // The variables are passed by address, so the dialog can read them as starting values and
    // write its result back. Only the colour is used afterwards; special and alpha just fill their
    // parameters.
    COLORREF colour = RGB(255, 255, 255);
    short special = 0;
    int alpha = 255;
    const QPoint at = QCursor::pos();
    // A result other than 0 ends the command before the colour is looked at. With 0, a pick of
    // RGB(192, 192, 192) ends it too, and the caps keep their colour.
    if (zunkGetColor(this, at.x(), at.y(), &colour, &special, 0, &alpha, kEngravingPalette) != 0
        || colour == kGreyFiller)
        return;
    // A COLORREF holds red in its lowest byte, so RGB(255, 0, 0) is 0x0000FF. It is converted
    // first; passed on as it is, red and blue could change places.
    if (auto *caps = As<IColouredCaps>(m_doc.m_pPanel.get()))
        caps->SetSelectedCapColor(ColorRefToRgb(colour));
}

// Text areas are combined through IColouredCapCombining, whereas whole button caps go through
// IButtonCombining; a panel may offer one without the other. No area is passed, as the capability
// works from the selection.
void CMainFrame::OnOptionsCombineAreaTexts()
{
    if (auto *caps = As<IColouredCapCombining>(m_doc.m_pPanel.get()))
        caps->CombineSelectedAreas();
}

void CMainFrame::OnOptionsUncombineAreaTexts()
{
    if (auto *caps = As<IColouredCapCombining>(m_doc.m_pPanel.get()))
        caps->UncombineSelectedArea();
}

void CMainFrame::OnOptionsCombineButtonCaps()
{
    if (auto *panel = As<IButtonCombining>(m_doc.m_pPanel.get()))
        panel->CombineSelectedButtons();
}

void CMainFrame::OnOptionsUncombineButtonCaps()
{
    if (auto *panel = As<IButtonCombining>(m_doc.m_pPanel.get()))
        panel->UncombineSelectedButtons();
}

// The type is handed on unchanged: 0 for a single area, 1 for left and right, 2 for left, right
// and center, as the three commands pass it.
void CMainFrame::OnEngravableArea(int type)
{
    if (auto *keypad = As<ISingleRowPositions>(m_doc.m_pPanel.get()))
        keypad->SetEngraveConfigType(m_doc.m_nSelectedArea, type);
}

void CMainFrame::OnShinglePositionNormal()
{
    if (auto *keypad = As<ISingleRowPositions>(m_doc.m_pPanel.get())) {
        const int sel = m_doc.m_nSelectedArea;
        // The new value is the opposite of what the keypad reports. The action's own check mark is
        // not consulted, because Qt flips it by itself when a checkable action is triggered.
        keypad->SetNormalShingle(sel, !keypad->IsNormalShingle(sel));
    }
    RedrawActivePanel();
}

void CMainFrame::OnConvertButtonToSpacer()
{
    CPanelVirevevo *panel = m_doc.m_pPanel.get();
    auto *keypad = As<ISingleRowPositions>(panel);
    // Two capabilities are needed: this one tells whether the button is a spacer now, and
    // ISingleRowPositions sets it. A panel with just one of them is left unchanged.
    const auto *positions = As<IConfigurablePositions>(panel);
    if (keypad && positions) {
        const int sel = m_doc.m_nSelectedArea;
        // Toggles the button: where IsSpacer gives true, SetSpacer gets false and the spacer
        // becomes a button again.
        keypad->SetSpacer(sel, !positions->IsSpacer(sel));
    }
    RedrawActivePanel();
}

void CMainFrame::OnSetTitleGroup()
{
    // Checked before the host is asked, so that a host never hears of a title group on a panel
    // whose description has none.
    if (!m_doc.m_PanelInfo.HasGroupTitle)
        return;
    // Only an embedding host is asked and told; it hears of the change once it is made.
    if (PanelEvents::FireConfigurationLayoutChanged(m_doc, QStringLiteral("AreaToTitleGroup"))) {
        if (auto *titles = As<IGroupTitles>(m_doc.m_pPanel.get()))
            titles->CreateGroupTitleFromSelection();
        PanelEvents::FireConfigurationChanged(m_doc);
    }
    // Reached after a refusal as well; OnCancelTitleGroup returns at once in that case.
    RedrawActivePanel();
}

void CMainFrame::OnCancelTitleGroup()
{
    if (!PanelEvents::FireConfigurationLayoutChanged(m_doc, QStringLiteral("TitleGroupToArea")))
        return;
    // Looked up only after the host has answered, so the pointer is not held across a call into
    // the host's code.
    const SPaperGroupTitle *title = SelectedGroupTitle(m_doc);
    if (!title)
        return;
    // The title is not touched after this call, since deleting it may end the life of what the
    // pointer refers to.
    if (auto *titles = As<IGroupTitles>(m_doc.m_pPanel.get()))
        titles->DeleteGroupTitle(title->m_pArea);
    PanelEvents::FireConfigurationChanged(m_doc);
    RedrawActivePanel();
}

void CMainFrame::OnReviewSavedImage()
{
    // Made at the first review and used again for later ones, so the earlier pictures stay
    // available.
    if (!m_pReviewedPictures)
        m_pReviewedPictures = std::make_unique<ReviewedPictures>();
    const QString layout = m_doc.GetPathName();
    QString error;
    // Two results come back: the path of the picture to show and, through the pointer, an error
    // text. They are tested separately below.
    const QString shown = m_pReviewedPictures->Write(m_doc, layout, &error);
    // A message does not end the command by itself. Should a path come back along with the error,
    // the picture is still opened.
    if (!error.isEmpty())
        m_app.ShowMessageBox(QStringLiteral("The picture saved in %1 cannot be shown: %2.")
                                 .arg(QFileInfo(layout).fileName(), error),
                             true);
    // Without a path there is nothing to open; if the error is empty too, the command ends
    // silently.
    if (shown.isEmpty())
        return;
    // fromLocalFile makes a file URL of the path. Parsed as a plain URL, a Windows path such as
    // C:/a.png would have its drive letter taken for the scheme.
    if (!m_pUrlOpener->open(QUrl::fromLocalFile(shown)))
        m_app.ShowMessageBox(QStringLiteral("No program could be opened to show the picture saved in %1.")
                                 .arg(QFileInfo(layout).fileName()),
                             true);
}

void CMainFrame::OnSwitchParts(std::uint32_t partSizes)
{
    if (ITwoColumnPanel *columns = As<ITwoColumnPanel>(m_doc.m_pPanel.get()))
        columns->OnSwitchParts(partSizes);
    update();
    // A scroll area draws its contents on its viewport, a widget of its own, so it is updated
    // separately from the window.
    m_pView->viewport()->update();
}

// One command works both ways on the selected cap, splitting it or joining it again.
void CMainFrame::OnSplitButtonCap()
{
    auto *buttons = As<ICombinableButtons>(m_doc.m_pPanel.get());
    // With several buttons selected it would be unclear which cap is meant, so nothing happens. A
    // count of 0 or 1 goes on with the document's selected area.
    if (!buttons || buttons->GetSelectedCount() > 1)
        return;
    const int sel = m_doc.m_nSelectedArea;
    // A cap that cannot be split is taken for one that already is, and the split is undone.
    if (buttons->CanSplitButton(sel))
        buttons->SplitButton(sel);
    else
        buttons->UnsplitButton(sel);
}
