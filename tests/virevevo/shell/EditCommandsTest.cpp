/*
 * Runs the edit and options commands through a real main frame and checks what reaches the panel,
 * the embedding host and the user. The scripted panel and the host write into one journal, so a
 * test sees their calls in the order they came. A test usually puts in a panel with usePanel(),
 * adjusts the selection, calls run(), which empties the journal first, and compares the journal.
 * The later tests open copies of the sample layout instead and follow the saved picture to a
 * recording URL opener. The panel must be gone before the frame is, which closeFrame() sees to.
 */
#include "FamilyPanel.h"
#include "MenuProbes.h"
#include "OtherUser.h"
#include "RecordingUrlOpener.h"
#include "ShellFixture.h"
#include "SqliteFile.h"
#include "TemporaryFolderSetting.h"

#include "ColourPopup.h"

#include "virevevo/document/DocumentHost.h"
#include "virevevo/document/VirevevoDoc.h"
#include "virevevo/panel/PanelEvents.h"
#include "virevevo/shell/app/VirevevoApp.h"
#include "virevevo/shell/commands/CommandIds.h"
#include "virevevo/shell/commands/ServerCommandIds.h"
#include "virevevo/shell/frame/InPlaceCommands.h"
#include "virevevo/shell/frame/MainFrame.h"
#include "virevevo/shell/view/ViewContextMenu.h"
#include "virevevo/shell/view/ViewInput.h"
#include "virevevo/shell/view/VirevevoView.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>
#include <memory>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// An embedding host that writes the events it is sent into a log it shares with the
// panel, and answers the consent event as told.
class ConsentHost : public IDocumentHost
{
public:
    bool isEmbedded() const override { return embedded; }
    // An event with an action is logged as both words, such as "OnConfigurationLayoutChanged
    // AreaToTitleGroup", and one without as its name alone. Only that layout event can be refused;
    // the others are answered with yes whatever consents says.
    bool fireEvent(PanelEvent event, const SVirevevoEventInfo &info) override
    {
        const QString name = PanelEvents::Name(event);
        *log << (info.action.isEmpty() ? name : name + QLatin1Char(' ') + info.action);
        return name != QLatin1String("OnConfigurationLayoutChanged") || consents;
    }

    bool embedded = false;
    bool consents = true;
    // Must be set before the first event comes, as fireEvent writes through it without a check.
    // The fixture does so before it builds the document.
    QStringList *log = nullptr;
};

// Counts the paintings of a widget.
class PaintCounter : public QObject
{
public:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        // The event is only counted. Returning true would swallow it and the widget would not
        // paint.
        return false;
    }
    int paints = 0;
};

// The menu with its commands' keys, ids and status tips.
QStringList tree(const QMenu &menu)
{
    return menuTree(menu, MenuDetail::Commands);
}

} // namespace

// The main frame on a document whose panel is scripted, with an embedding host that
// records the events.
class EditCommandsTest : public ShellTest
{
protected:
    // The order matters: the message and file services are in place and the host has its log
    // before the document and the frame that use them are built. The recording opener stands in
    // for the desktop, so no viewer starts during a test.
    EditCommandsTest()
    {
        app.SetMessageService(&messages);
        app.SetFileChooser(&files);
        host.log = &journal;
        doc = std::make_unique<CVirevevoDoc>(&host, &messages);
        frame = std::make_unique<CMainFrame>(app, *doc);
        frame->InitialUpdateFrame();
        frame->SetUrlOpener(&opener);
    }

    // A panel hooks the view's events: it goes before the view does.
    ~EditCommandsTest() override { closeFrame(); }

    // Titles go first, since they only point at areas that a test may hold in its own body, then
    // the panel, then the frame. The document stays until the fixture itself ends. A test may call
    // this early to end the program; the call from the destructor then finds nothing left to do.
    void closeFrame()
    {
        doc->m_lstGroupTitles.clear();
        doc->m_pPanel.reset();
        frame.reset();
    }

    // Group titles of these areas (the test's own), in list order.
    void useTitles(std::initializer_list<CAreaVirevevo *> areas)
    {
        // The list is replaced, not added to. It stores the pointers it is given, so the areas
        // must live as long as a command may look at the titles.
        doc->m_lstGroupTitles.clear();
        for (CAreaVirevevo *area : areas) {
            SPaperGroupTitle title;
            title.m_pArea = area;
            doc->m_lstGroupTitles.push_back(title);
        }
    }

    // A scripted panel of six areas (see FamilyPanel) for the model, area 1 selected.
    FamilyPanel &usePanel(const char *model, int type)
    {
        // Each call replaces the panel, so a reference returned by an earlier call is no longer
        // valid. The selection goes back to area 1 as well, and a test that wants another area
        // sets it afterwards.
        doc->m_PanelInfo.PanelName = QString::fromLatin1(model);
        doc->m_PanelInfo.ClassID = type;
        doc->m_PanelInfo.NumButtons = 6;
        doc->m_pPanel = std::make_unique<FamilyPanel>(*doc);
        doc->m_nSelectedArea = 1;
        auto &panel = static_cast<FamilyPanel &>(*doc->m_pPanel);
        // The same log as the host's, which is how a test can tell that consent was asked before
        // the panel was changed.
        panel.log = &journal;
        return panel;
    }

    void run(int id)
    {
        // What an earlier command or the setup wrote is dropped, so the journal holds the calls of
        // this one command.
        journal.clear();
        frame->Commands().Run(id);
    }

    // Members are destroyed from the last to the first. The journal and the host are declared
    // before the document and the frame because those use them to the end.
    QStringList journal;
    ConsentHost host;
    RecordingUrlOpener opener;
    CVirevevoApp app;
    std::unique_ptr<CVirevevoDoc> doc;
    std::unique_ptr<CMainFrame> frame;
};

TEST_F(EditCommandsTest, TheMenuBarHoldsTheEditAndOptionsCommandsInOrder)
{
    QMenuBar *bar = frame->menuBar();
    QStringList titles;
    for (const QAction *action : bar->actions())
        titles << action->text();
    EXPECT_EQ(titles, (QStringList{"&File", "&Edit", "&View", "&Options", "&Help"}));

    QMenu *file = menuOf(bar, "&File");
    // Sends the signal a menu gives when the user opens it, so the list is compared as the user
    // would find it.
    emit file->aboutToShow();
    // A line holds the item's text, its key after a tab, its command id in brackets and its status
    // tip. A popup ends in ">" and its items follow, indented by two spaces; "-" is a separator.
    EXPECT_EQ(tree(*file), (QStringList{
                               "&New\tCtrl+N [57600] Create a new document",
                               "&Open...\tCtrl+O [57601] Open an existing document",
                               "&Save\tCtrl+S [57603] Save the active document",
                               "Save &As... [32792] Save panel as <filename>",
                               "&Export to JPEG... [32859]",
                               "-",
                               "&Print [32782] Print Panel",
                               "Print Pre&view [57609] Display full pages",
                               "P&rint Setup... [57606] Change the printer and printing options",
                               "-",
                               "Export to &Laser Dovizero>",
                               "  Send Rasters to Laser Dovizero [32839] Send Text and Draw Lines to laser engraver",
                               "  Send Vectors to Laser Dovizero [32838] Send Vectors to laser engraver",
                               "  Send Both Rasters and Vectors to Dovizero [32848]",
                               "Export to &Rofin Dovizero>",
                               "  Send &Button Text to Rofin Dovizero [32856]",
                               "  Send &Faceplate Text to Rofin Dovizero [32857]",
                               "  Open Rofin Marking Application [32858]",
                               "Export to Xenetech &Macro>",
                               "  Send &Button Text to Macro [32845]",
                               "  Send &Faceplate Text to Macro [32846]",
                               "-",
                               "Recent File",
                               "-",
                               "E&xit [57665] Quit the application; prompts to save documents",
                           }));
    EXPECT_EQ(tree(*menuOf(bar, "&Edit")), (QStringList{"&Enter Text [32809] Select area to input text"}));
    EXPECT_EQ(tree(*menuOf(bar, "&Options")),
              (QStringList{
                  "&Faceplate/Trim Color\tCtrl+F [32772] Change the faceplate and trim color",
                  "Button &Cap Color [32775] Change the color of a button cap",
                  "Faceplate &Text Color [32774] Change the color of text on the faceplate",
                  "Button Cap T&ext Color [32776] Change the color of text on a button cap",
                  "-",
                  "C&ombine Text Areas\tCtrl+T [32814]",
                  "Uncombine Text &Areas [32815]",
                  "Combine &Button Caps\tCtrl+B [32812] Merge two small button caps into one long button cap",
                  "&Uncombine Button Caps [32813] Seperate one long button cap into two small button caps",
                  "-",
                  "H&ide button(s) [32818]",
                  "Un&hide all buttons [32817]",
                  "-",
                  "Order I&nfo\tCtrl+I [32777] Edit the dealer and order information",
                  "Order Shipping &Label [32907]",
                  "-",
                  "&Show Blank Buttons Warning [32849]",
                  "Set Engravable Area>",
                  "  Single Area [32861]",
                  "  Left && Right Area [32862]",
                  "  Left, Right && Center Area [32863] Set up 3 engravable areas",
                  "Shingle Position Normal [32867] sets normal shingle position for buttons",
                  "Convert Button to Spacer [32872] Converts a button to a spacer which is not programmable or engravable",
              }));
    EXPECT_EQ(tree(*menuOf(bar, "&Help")),
              (QStringList{"&Help Contents [32808] Contents of help file", "&Live Update... [32810] Get product updates",
                           "&About Dovizero... [57664] Display program information, version number and copyright"}));

    // The two items name no key and have none; the split command is on no menu.
    for (const int id : {CommandId::OptionsHideButtons, CommandId::OptionsOrderShippingLabel})
        EXPECT_TRUE(frame->Commands().Action(id)->shortcut().isEmpty()) << id;
    // An action knows the widgets it was added to. The cast gives null for an owner that is not a
    // menu, so the split may hang on the frame but on no menu.
    for (const QObject *owner : frame->Commands().Action(CommandId::SplitButtonCap)->associatedObjects())
        EXPECT_EQ(qobject_cast<const QMenu *>(owner), nullptr);
}

TEST_F(EditCommandsTest, TheContextMenuRunsTheFramesCommandsWithTheTextsOfItsOwn)
{
    usePanel("BEXOL-10", 14);
    CCommandTable &viewCommands = frame->GetActiveView().Input().Commands();
    // Both command tables are passed in, since the menu mixes commands of the view with those of
    // the frame. The test owns the menu and it goes before the fixture closes the frame.
    const std::unique_ptr<QMenu> menu =
        ViewContextMenu::Build({false, true}, {&viewCommands, &frame->Commands()}, frame.get());
    // The lines carry no key and no id, unlike those of the menu bar, and some texts differ: "Left
    // && Right Areas" here is "Left && Right Area" there.
    EXPECT_EQ(tree(*menu), (QStringList{
                               "Combine &Text Areas",
                               "Uncombine Text &Areas",
                               "Combine &Button Caps Merge two small button caps into one long button cap",
                               "&Uncombine Button Caps Seperate one long button cap into two small button caps",
                               "-",
                               "Button &Cap Color Change the color of a button cap",
                               "-",
                               "Hide button(s)",
                               "Un&hide all buttons",
                               "-",
                               "&Exclude button from order Include or Exclude individual button in order",
                               "Set Engravable Area>",
                               "  Single Area",
                               "  Left && Right Areas",
                               "  Left, Right and Center Areas Set up 3 engravable areas",
                               "Shingle Position Normal sets normal shingle position for buttons",
                               "Convert Button To Spacer Converts a button to a spacer which is not programmable or engravable",
                               "-",
                               "Set Title Group Set title group button on selected bar",
                               "Cancel Title Group Cancel title group button on selected bar",
                               "Review Saved Image Show saved image in current egr file",
                               "-",
                               "Switch Part(s)>",
                               "  Left Column>",
                               "    6-button",
                               "    3-button",
                               "    2-button",
                               "  Right Column>",
                               "    6-button",
                               "    3-button",
                               "    2-button",
                           }));
}

TEST_F(EditCommandsTest, TheEngravableAreaPopupFollowsItsFirstItem)
{
    usePanel("BEXOL-7", 5);
    QMenu *options = menuOf(frame->menuBar(), "&Options");
    // Keeps the last item that opens a popup. The options menu has just one, the engravable areas.
    QAction *popup = nullptr;
    for (QAction *action : options->actions())
        popup = action->menu() ? action : popup;
    ASSERT_NE(popup, nullptr);
    CCommandTable &viewCommands = frame->GetActiveView().Input().Commands();
    // Area 1 is selected first, then nothing, so the second round also shows that a popup once
    // enabled is greyed again.
    for (const int sel : {1, 0}) {
        SCOPED_TRACE(sel);
        doc->m_nSelectedArea = sel;
        // Both menus are told that they open, the outer one first, as happens when the user walks
        // down to the popup.
        emit options->aboutToShow();
        emit popup->menu()->aboutToShow();
        EXPECT_EQ(popup->isEnabled(), sel != 0);
        // With nothing selected the popup's other items would be offered.
        EXPECT_TRUE(frame->Commands().Action(CommandId::EngravableAreaLeftRight)->isEnabled());
        const std::unique_ptr<QMenu> menu =
            ViewContextMenu::Build({false, false}, {&viewCommands, &frame->Commands()}, frame.get());
        // The menu is built anew after the selection changed. Each of its items that opens a popup
        // must be greyed with nothing selected and offered with area 1.
        for (const QAction *action : menu->actions()) {
            if (action->menu()) {
                EXPECT_EQ(action->isEnabled(), sel != 0) << "the context menu's popup too";
            }
        }
    }
}

TEST_F(EditCommandsTest, CommandsReachTheCapabilityThatHoldsThem)
{
    using namespace CommandId;
    // A call in the last column is the panel's method with its arguments. "SetEngraveConfigType 2
    // 0" is for the selected area 2 with type 0, while the three-area command sends type 2. The
    // parts commands pass one number: SwitchPartsLeft2 arrives as 2 and SwitchPartsRight3 as
    // 30000. An empty list means that the command is enabled and runs, yet nothing reaches the
    // panel.
    const struct
    {
        const char *model;
        int type;
        int selected;
        int command;
        QStringList calls;
    } cases[] = {
        // Combine and uncombine reach every combining family's one capability.
        {"VISTREL-1", 20, 1, OptionsCombineButtonCaps, {"CombineSelectedButtons"}},
        {"VISTREL-1", 20, 1, OptionsUncombineButtonCaps, {"UncombineSelectedButtons"}},
        {"HULVAN-9", 0, 1, OptionsCombineButtonCaps, {"CombineSelectedButtons"}},
        {"HULVAN-9", 0, 1, OptionsUncombineButtonCaps, {"UncombineSelectedButtons"}},
        {"ANY", 100, 3, OptionsCombineButtonCaps, {"CombineSelectedButtons"}},
        {"ANY", 100, 3, OptionsUncombineButtonCaps, {"UncombineSelectedButtons"}},
        {"BEXOL-8", 6, 1, OptionsUncombineButtonCaps, {"UncombineSelectedButtons"}},
        // The text areas: the coloured caps only; offered elsewhere, they do nothing.
        {"VISTREL-1", 20, 5, OptionsCombineAreaTexts, {"CombineSelectedAreas"}},
        {"VISTREL-1", 20, 5, OptionsUncombineAreaTexts, {"UncombineSelectedArea"}},
        {"BEXOL-7", 5, 5, OptionsCombineAreaTexts, {}},
        {"VISTREL-1", 20, 1, OptionsHideButtons, {"HideSelectedCaps"}},
        {"VISTREL-1", 20, 1, OptionsUnhideAllButtons, {"UnhideAllButtons"}},
        // The positions of the single-row configurable keypad.
        {"BEXOL-7", 5, 2, EngravableAreaSingle, {"SetEngraveConfigType 2 0"}},
        {"BEXOL-7", 5, 2, EngravableAreaLeftRightCenter, {"SetEngraveConfigType 2 2"}},
        {"BEXOL-7", 5, 2, ShinglePositionNormal, {"SetNormalShingle 2 1"}},
        {"BEXOL-7", 5, 2, ConvertButtonToSpacer, {"SetSpacer 2 1"}},
        // Split: the combinable-buttons panel, with at most one button selected.
        {"ANY", 100, 4, SplitButtonCap, {"SplitButton 4"}},
        {"BEXOL-10", 14, 1, SwitchPartsRight3, {"OnSwitchParts 30000"}},
        {"BEXOL-10", 14, 1, SwitchPartsLeft2, {"OnSwitchParts 2"}},
        // A panel of one column has no parts to switch.
        {"KORVAN-1", 9, 1, SwitchPartsLeft2, {}},
        {"KORVAN-1", 9, 2, EditEnterText, {"EditAreaText 2"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(::testing::Message() << c.model << " type " << c.type << " command " << c.command);
        usePanel(c.model, c.type);
        // usePanel() has just selected area 1, so the case's own area has to be set after it.
        doc->m_nSelectedArea = c.selected;
        // Asks the command's rule again without opening a menu. The enabled state would otherwise
        // be the one left by the case before.
        frame->Commands().UpdateAction(c.command);
        EXPECT_TRUE(frame->Commands().Action(c.command)->isEnabled());
        run(c.command);
        EXPECT_EQ(journal, c.calls);
    }

    // A spacer is turned back into a button; a normal shingle position is left.
    FamilyPanel &keypad = usePanel("BEXOL-7", 5);
    // Both switches start as on, so each command has to send the opposite: 0 as the second number,
    // for area 1, which usePanel() selected.
    keypad.spacer = true;
    keypad.normalShingle = true;
    run(ConvertButtonToSpacer);
    EXPECT_EQ(journal, (QStringList{"SetSpacer 1 0"}));
    // Cleared before the next command, because the shingle position is not offered for a spacer.
    keypad.spacer = false;
    run(ShinglePositionNormal);
    EXPECT_EQ(journal, (QStringList{"SetNormalShingle 1 0"}));

    // Split joins a split button again; with two buttons selected it does nothing.
    FamilyPanel &combinable = usePanel("ANY", 100);
    combinable.joined = true;
    run(SplitButtonCap);
    EXPECT_EQ(journal, (QStringList{"UnsplitButton 1"}));
    // The panel now reports two selected buttons while the button is still joined. The count alone
    // stops both the split and the join.
    combinable.selectedCount = 2;
    run(SplitButtonCap);
    EXPECT_TRUE(journal.isEmpty());

    // A host sends the split under an id of its own; the frame's rule and handler answer.
    CInPlaceCommands inPlace(*frame, frame->Commands(), {});
    // Back to one selected button, or the refusal tested just above would hide whether the host's
    // id reaches the handler. The button is still joined, so the command joins it again and its
    // action shows a check mark.
    combinable.selectedCount = 1;
    journal.clear();
    inPlace.Run(ServerCommandId::SplitButtonCap);
    EXPECT_EQ(journal, (QStringList{"UnsplitButton 1"}));
    EXPECT_TRUE(inPlace.Action(ServerCommandId::SplitButtonCap)->isChecked());
    // The panel now says no, and the id sent by the host must be refused by the same rule as the
    // frame's own.
    combinable.answers = false;
    journal.clear();
    inPlace.Run(ServerCommandId::SplitButtonCap);
    EXPECT_TRUE(journal.isEmpty()) << "refused where the frame refuses";
}

TEST_F(EditCommandsTest, EnterTextOpensTheFirstSelectedTitle)
{
    usePanel("HULVAN-2", 72);
    // The first title is left unselected and the other two are selected. Opening 902 shows that
    // the list is searched for the first selected title, as neither the head of the list (901) nor
    // the last selected one (903) would do.
    CAreaVirevevo first(nullptr), second(nullptr), third(nullptr);
    first.ButtonId = 901;
    second.ButtonId = 902;
    third.ButtonId = 903;
    second.IsSelected = third.IsSelected = 1;
    useTitles({&first, &second, &third});
    // With no area selected the command has only the titles to go by.
    doc->m_nSelectedArea = 0;
    run(CommandId::EditEnterText);
    EXPECT_EQ(journal, (QStringList{"EditGroupTitleText 902"}));
}

TEST_F(EditCommandsTest, TheCapColourComesFromTheEngravingPalette)
{
    using Cell = CColourPopup::Cell;
    usePanel("VISTREL-1", 20);
    frame->show();
    // A cell that is a mere filler changes nothing even when it is accepted, and a real colour
    // changes nothing when the popup is cancelled. Both therefore expect an empty journal.
    const struct
    {
        const char *name;
        Cell cell;
        CColourPopup::FinishCode finish;
        QStringList calls;
    } cases[] = {
        {"the first colour", Cell{0, 0}, CColourPopup::Accept, {"SetSelectedCapColor 155 9 9"}},
        {"black", Cell{2, 0}, CColourPopup::Accept, {"SetSelectedCapColor 0 0 0"}},
        {"a grey filler", Cell{2, 1}, CColourPopup::Accept, {}},
        {"cancelled", Cell{0, 0}, CColourPopup::Cancel, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        bool shown = false;
        // Queued before the command runs, because the popup is open only while the command is
        // running. The timer fires once the popup waits for events, and it must answer there or
        // the command would not come back.
        QTimer::singleShot(0, frame.get(), [&] {
            auto *popup = frame->findChild<CColourPopup *>();
            // A failed assertion leaves only this lambda. The flag then stays false and the check
            // after the command fails as well.
            ASSERT_NE(popup, nullptr);
            shown = true;
            popup->SelectCell(c.cell);
            popup->FinishSelection(c.finish);
        });
        run(CommandId::OptionsButtonCapColor);
        // Guards the two cases with an empty journal, which would also pass if no popup had ever
        // come up.
        EXPECT_TRUE(shown);
        EXPECT_EQ(journal, c.calls);
    }
}

TEST_F(EditCommandsTest, TitleGroupsAreChangedWithTheHostsConsentAndThenReported)
{
    using namespace CommandId;
    // Widgets paint only while they are shown, and the paint counts below depend on it.
    frame->show();
    PaintCounter paints;
    // The view's content is painted on its viewport, so the filter goes there and not on the view.
    // The counter is destroyed before the frame, and Qt then takes it off the viewport by itself.
    frame->GetActiveView().viewport()->installEventFilter(&paints);
    CAreaVirevevo first(nullptr), second(nullptr);
    first.ButtonId = 901;
    second.ButtonId = 902;
    // Embedded, the journal must read in this order: the host is asked, the panel changes, the
    // host is told. On its own the program asks and tells no one. A refusal leaves just the
    // question, and the two commands then differ: the refused set still redraws, the refused
    // cancel does not.
    const struct
    {
        const char *name;
        int command;
        bool embedded;
        bool consents;
        QStringList journal;
        bool redrawn;
    } cases[] = {
        {"set on its own", SetTitleGroup, false, true, {"CreateGroupTitleFromSelection"}, true},
        {"set embedded", SetTitleGroup, true, true,
         {"OnConfigurationLayoutChanged AreaToTitleGroup", "CreateGroupTitleFromSelection", "OnConfigurationChanged"},
         true},
        {"set refused: nothing changes, but the panel is redrawn", SetTitleGroup, true, false,
         {"OnConfigurationLayoutChanged AreaToTitleGroup"}, true},
        // The first selected title of the list goes.
        {"cancel on its own", CancelTitleGroup, false, true, {"DeleteGroupTitle 902"}, true},
        {"cancel embedded", CancelTitleGroup, true, true,
         {"OnConfigurationLayoutChanged TitleGroupToArea", "DeleteGroupTitle 902", "OnConfigurationChanged"}, true},
        {"cancel refused", CancelTitleGroup, true, false, {"OnConfigurationLayoutChanged TitleGroupToArea"}, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        usePanel("HULVAN-2", 72);
        doc->m_PanelInfo.HasGroupTitle = 1;
        doc->m_pPanel->SetSelectionList({1, 2});
        // Only a cancel needs a selected title. It is the second of the list, so the expected 902
        // shows that the selection counts and not the place in the list.
        second.IsSelected = c.command == CancelTitleGroup;
        useTitles({&first, &second});
        host.embedded = c.embedded;
        host.consents = c.consents;
        // Lets the paintings caused by the new panel and titles happen before the count is set to
        // zero, so that they are not taken for the command's.
        QCoreApplication::processEvents();
        paints.paints = 0;
        run(c.command);
        EXPECT_EQ(journal, c.journal);
        // Qt paints an updated widget when events are next handled, so the count is only known
        // after this.
        QCoreApplication::processEvents();
        EXPECT_EQ(paints.paints > 0, c.redrawn);
    }
}

// The saved picture of a layout opened from a copy of the sample, in a folder whose name
// holds ".egr" itself.
class ReviewSavedImageTest : public EditCommandsTest
{
protected:
    // Makes a copy of the sample that claims the given format version. The version is part of the
    // folder's name, such as "2.1.0.egr files", so each version gets its own folder. QFile::copy
    // does not overwrite, so one test should ask for a version only once.
    QString copySample(const QString &formatVersion)
    {
        const QString folder = dir.filePath(formatVersion + QStringLiteral(".egr files"));
        QDir().mkpath(folder);
        const QString path = folder + QStringLiteral("/Sample.egr");
        QFile::copy(sampleLayout(), path);
        // The copy takes over the sample's permissions, which may be read-only, and the update
        // below has to write to the file.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        const QString update = QStringLiteral("UPDATE ApplicationVersion SET \"Version Number\" = '%1' "
                                              "WHERE \"Version Name\" = 'EngravedPanel Version'")
                                   .arg(formatVersion);
        execute(path, update.toUtf8().constData());
        return path;
    }

    // A failed open ends only this helper, not the test that called it, though the test is still
    // marked as failed.
    void open(const QString &path)
    {
        ASSERT_TRUE(doc->OpenLayoutFile(path));
        doc->SetPathName(path, false);
    }

    // Runs the command's rule afresh and reads the answer from the action, as a menu would show
    // it.
    bool offered()
    {
        frame->Commands().UpdateAction(CommandId::ReviewSavedImage);
        return frame->Commands().Action(CommandId::ReviewSavedImage)->isEnabled();
    }

    QTemporaryDir dir;
};

TEST_F(ReviewSavedImageTest, TheSavedPictureIsShownFromAPrivateFolderUntilTheProgramEnds)
{
    const QString layout = copySample(QStringLiteral("2.1.0"));
    open(layout);
    ASSERT_TRUE(offered());
    // Listed before the command runs, so that the same listing afterwards shows whether it left
    // anything beside the layout.
    const QStringList beside = QDir(QFileInfo(layout).path()).entryList(QDir::Files);
    run(CommandId::ReviewSavedImage);
    ASSERT_EQ(opener.opened.size(), 1u);
    const QString shown = opener.opened[0].toLocalFile();
    // Only the ending of the file name becomes "_b.jpg". The ".egr" in the folder's name must not
    // be taken for it.
    EXPECT_EQ(QFileInfo(shown).fileName(), "Sample_b.jpg");
    EXPECT_NE(QFileInfo(shown).path(), QFileInfo(layout).path());
    QFile picture(shown);
    ASSERT_TRUE(picture.open(QIODevice::ReadOnly));
    // A JPEG file begins with the bytes FF D8, so this tells a real picture from an empty or
    // unfinished file.
    EXPECT_TRUE(picture.readAll().startsWith("\xFF\xD8")) << "the stored JPEG";
    picture.close();
    EXPECT_EQ(QDir(QFileInfo(layout).path()).entryList(QDir::Files), beside) << "nothing is left beside the layout";
    EXPECT_TRUE(shownTexts().isEmpty()) << shownTexts().join('\n').toStdString();

    // Shown again, from the same folder; gone once the program ends.
    run(CommandId::ReviewSavedImage);
    EXPECT_EQ(opener.opened.size(), 2u);
    // Where no viewer starts the user is told.
    opener.answer = false;
    run(CommandId::ReviewSavedImage);
    ASSERT_EQ(shownTexts().size(), 1);
    EXPECT_EQ(shownTexts()[0], "No program could be opened to show the picture saved in Sample.egr.");
    // The document and the application object still exist after this, so the picture has to be
    // removed as the panel and the frame are taken down.
    closeFrame();
    EXPECT_FALSE(QFile::exists(shown));
}

// TMPDIR another user's folder, open to all: the folder kept for the viewer would be his
// to rename, and his link put in its place would lead its removal into a folder of the
// dealer's. It is refused, with the reason, and nothing is made in it.
TEST_F(ReviewSavedImageTest, AnotherUsersTemporaryFolderIsRefusedWithTheReason)
{
    // Changing the owner of a folder and acting as another user both need root, so the test is
    // skipped for anyone else.
    if (!OtherUser::CanActAsOther())
        GTEST_SKIP() << "needs the administrator, to act as another user";
    const QString shared = dir.filePath(QStringLiteral("shared"));
    const QString archive = dir.filePath(QStringLiteral("archive"));
    ASSERT_TRUE(QDir().mkdir(shared) && QDir().mkdir(archive));
    // He may pass through the test's folder to his own.
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0711), 0);
    const QByteArray sharedName = QFile::encodeName(shared);
    // The folder gets the usual mode of a shared temporary folder. Its sticky bit keeps users from
    // renaming each other's entries, but the owner of the folder may still do so, which is why the
    // owner matters and not just the mode.
    ASSERT_EQ(::chown(sharedName.constData(), OtherUser::kNobody, OtherUser::kNobody), 0);
    ASSERT_EQ(::chmod(sharedName.constData(), 01777), 0);
    QFile notes(archive + QStringLiteral("/a.txt"));
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly) && notes.write("the dealer's notes") > 0);
    notes.close();
    const QString layout = copySample(QStringLiteral("2.1.0"));
    open(layout);
    // Set only now, so that the layout copy and the test's own folders were made under the setting
    // before it.
    const TemporaryFolderSetting tmpdir(shared);

    run(CommandId::ReviewSavedImage);
    // His link in place of whatever was made.
    const QStringList made = QDir(shared).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    // With the refusal in place nothing was made and this loop does nothing. Had a folder been
    // made, the other user moves it aside and puts a link to the archive in its place, and the
    // removal that follows would show in the archive.
    for (const QString &name : made) {
        const QByteArray work = QFile::encodeName(shared + QLatin1Char('/') + name);
        const QByteArray moved = work + "-moved";
        const QByteArray leadsTo = QFile::encodeName(archive);
        EXPECT_EQ(OtherUser::Run(OtherUser::kNobody,
                                 [&] {
                                     return ::rename(work.constData(), moved.constData()) == 0
                                            && ::symlink(leadsTo.constData(), work.constData()) == 0;
                                 }),
                  0);
    }
    // This is when the picture's folder would be removed, so it comes after the links are placed
    // and before the archive is checked.
    closeFrame();

    EXPECT_TRUE(made.isEmpty()) << made.join(' ').toStdString();
    EXPECT_TRUE(opener.opened.empty());
    // The text names both the layout and the folder, so the user can tell which setting to change.
    EXPECT_EQ(shownTexts(), QStringList{"The picture saved in Sample.egr cannot be shown: the folder for temporary "
                                        "files '"
                                        + shared + "' belongs to another user, who may rename and replace what is "
                                                   "made in it."});
    EXPECT_EQ(QDir(archive).entryList(QDir::Files), QStringList{"a.txt"}) << "the dealer's folder keeps what it held";
}

// The menu rule runs as the menu opens: it answers from the version read at open, not
// from the file.
TEST_F(ReviewSavedImageTest, TheRuleReadsTheVersionFoundAtOpen)
{
    const QString layout = copySample(QStringLiteral("2.1.0"));
    open(layout);
    // The file now claims 2.0.1, a version for which the command is not offered when a layout is
    // opened with it. Since the document was opened as 2.1.0, the answer must stay yes.
    execute(layout, "UPDATE ApplicationVersion SET \"Version Number\" = '2.0.1' "
                    "WHERE \"Version Name\" = 'EngravedPanel Version'");
    EXPECT_TRUE(offered());
}

TEST_F(ReviewSavedImageTest, OlderAndUnsavedLayoutsHaveNoPictureToShow)
{
    open(copySample(QStringLiteral("2.0.1")));
    EXPECT_FALSE(offered());
    // The middle part counts as the number ten, so 2.10.0 is newer than 2.1.0 and has a picture.
    open(copySample(QStringLiteral("2.10.0")));
    EXPECT_TRUE(offered()) << "versions compare part by part";

    // The version is still 2.10.0, for which the command was just offered. Only the path has
    // changed, so the refusal comes from the layout not being saved.
    doc->m_PanelInfo.FilePath = QStringLiteral("Untitled");
    EXPECT_FALSE(offered());
    // Running the command although it is not offered must open nothing either.
    run(CommandId::ReviewSavedImage);
    EXPECT_TRUE(opener.opened.empty());
}
