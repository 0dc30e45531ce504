/*
 * Builds a popup menu from static tables of entries. Entries joins the blocks for the chosen
 * options, and both EntryIds and Build walk that list. Build finds each id's command table,
 * refreshes the command, copies its state into a new item under the right submenu and finally
 * removes the separators that skipped entries left over. The copied state is a snapshot of that
 * moment, while a click goes back to the table, which runs the command.
 */
#include "virevevo/shell/view/ViewContextMenu.h"

#include "virevevo/shell/commands/CommandIds.h"
#include "virevevo/shell/commands/CommandTable.h"
#include "virevevo/shell/commands/ServerCommandIds.h"

#include <QMenu>

#include <initializer_list>

namespace ViewContextMenu {

namespace {

struct SEntry
{
    // 0: a separator.
    int id;
    // Null for a separator, as it is read only for other ids. "&" marks the mnemonic, "&&" shows
    // one ampersand, and text after a tab appears in the shortcut column.
    const char *text;
    // The submenus the entry stands in, outermost first; none: the menu itself.
    std::vector<const char *> submenus;
};

constexpr int ExcludeButtonFromOrder = 32832;

// The blocks both menus share.
const std::vector<SEntry> &CombineAndCapColorEntries()
{
    // Built at the first call and shared from then on. The block brings its own closing separator
    // because Joined puts nothing between blocks.
    static const std::vector<SEntry> entries{
        {CommandId::OptionsCombineAreaTexts, "Combine &Text Areas", {}},
        {CommandId::OptionsUncombineAreaTexts, "Uncombine Text &Areas", {}},
        {CommandId::OptionsCombineButtonCaps, "Combine &Button Caps", {}},
        {CommandId::OptionsUncombineButtonCaps, "&Uncombine Button Caps", {}},
        {0, nullptr, {}},
        {CommandId::OptionsButtonCapColor, "Button &Cap Color", {}},
        {0, nullptr, {}},
    };
    return entries;
}

const std::vector<SEntry> &EngravableAreaEntries()
{
    static const std::vector<SEntry> entries{
        {CommandId::EngravableAreaSingle, "Single Area", {"Set Engravable Area"}},
        {CommandId::EngravableAreaLeftRight, "Left && Right Areas", {"Set Engravable Area"}},
        {CommandId::EngravableAreaLeftRightCenter, "Left, Right and Center Areas", {"Set Engravable Area"}},
        {CommandId::ShinglePositionNormal, "Shingle Position Normal", {}},
        {CommandId::ConvertButtonToSpacer, "Convert Button To Spacer", {}},
        {0, nullptr, {}},
        {CommandId::SetTitleGroup, "Set Title Group", {}},
        {CommandId::CancelTitleGroup, "Cancel Title Group", {}},
    };
    return entries;
}

// Keeps the order of the blocks and copies them, so the static tables stay unchanged. Doubled or
// trailing separators are left for TidySeparators.
std::vector<SEntry> Joined(std::initializer_list<std::vector<SEntry>> blocks)
{
    std::vector<SEntry> entries;
    for (const std::vector<SEntry> &block : blocks)
        entries.insert(entries.end(), block.begin(), block.end());
    return entries;
}

// Menu 167. The in-place menu 190 runs the same commands: its own ids are forwarded to
// these.
std::vector<SEntry> StandAloneEntries()
{
    return Joined({CombineAndCapColorEntries(),
                   {{CommandId::OptionsHideButtons, "Hide button(s)", {}},
                    {CommandId::OptionsUnhideAllButtons, "Un&hide all buttons", {}},
                    {0, nullptr, {}},
                    {ExcludeButtonFromOrder, "&Exclude button from order", {}}},
                   EngravableAreaEntries(),
                   {{CommandId::ReviewSavedImage, "Review Saved Image", {}}}});
}

// Menu 190.
std::vector<SEntry> EmbeddedEntries()
{
    return Joined({{{ServerCommandId::ShowTextAreaOutlines, "Show Text &Area Outlines\tCtrl+A", {}},
                    {ServerCommandId::SetBezelsButtons, "Set Bezels/Buttons", {}},
                    {ServerCommandId::PrintPanel, "Print Panel", {}},
                    {0, nullptr, {}}},
                   CombineAndCapColorEntries(),
                   {{ExcludeButtonFromOrder, "Exclude button from order", {}},
                    {CommandId::OptionsHideButtons, "Hide button(s)", {}},
                    {CommandId::OptionsUnhideAllButtons, "Un&hide all buttons", {}}},
                   EngravableAreaEntries()});
}

// Both menus end with a separator and the part switch of the two-column keypads.
const std::vector<SEntry> &SwitchPartsEntries()
{
    // Submenu matches these titles by their exact text, so entries meant for one submenu must
    // spell its title alike.
    static const std::vector<SEntry> entries{
        {0, nullptr, {}},
        {CommandId::SwitchPartsLeft6, "6-button", {"Switch Part(s)", "Left Column"}},
        {CommandId::SwitchPartsLeft3, "3-button", {"Switch Part(s)", "Left Column"}},
        {CommandId::SwitchPartsLeft2, "2-button", {"Switch Part(s)", "Left Column"}},
        {CommandId::SwitchPartsRight6, "6-button", {"Switch Part(s)", "Right Column"}},
        {CommandId::SwitchPartsRight3, "3-button", {"Switch Part(s)", "Right Column"}},
        {CommandId::SwitchPartsRight2, "2-button", {"Switch Part(s)", "Right Column"}},
    };
    return entries;
}

std::vector<SEntry> Entries(const SOptions &options)
{
    std::vector<SEntry> entries = options.embedded ? EmbeddedEntries() : StandAloneEntries();
    if (options.switchParts)
        entries = Joined({entries, SwitchPartsEntries()});
    return entries;
}

// The first table that has an action for the id wins, so the order of the tables is their
// priority. Null tables are skipped.
CCommandTable *TableHolding(const std::vector<CCommandTable *> &tables, int id)
{
    for (CCommandTable *table : tables) {
        if (table && table->Action(id))
            return table;
    }
    return nullptr;
}

// Walks the path one title at a time, reusing a submenu that exists and adding one that does not.
// The first "Left Column" entry creates "Switch Part(s)" and "Left Column"; the next one finds
// both, and the first "Right Column" entry adds only the inner submenu. An empty path returns the
// menu itself.
QMenu *Submenu(QMenu &menu, const std::vector<const char *> &path)
{
    QMenu *current = &menu;
    for (const char *title : path) {
        QMenu *found = nullptr;
        for (QAction *action : current->actions()) {
            if (action->menu() && action->menu()->title() == QLatin1String(title))
                found = action->menu();
        }
        current = found ? found : current->addMenu(QString::fromLatin1(title));
    }
    return current;
}

// Separators only between entries.
void TidySeparators(QMenu &menu)
{
    // The last action kept so far. A removed separator does not become it, so a run shrinks to its
    // first separator: separator, A, separator, separator, B, separator ends as A, separator, B.
    // Submenus are not searched.
    QAction *previous = nullptr;
    // actions() returns a list of its own, so removing from the menu does not disturb the loop.
    for (QAction *action : menu.actions()) {
        if (action->isSeparator() && (!previous || previous->isSeparator()))
            menu.removeAction(action);
        else
            previous = action;
    }
    // The loop keeps a separator that follows an entry, and only at the end is it known that
    // nothing came after it.
    if (previous && previous->isSeparator())
        menu.removeAction(previous);
}

} // namespace

// The list is taken before Build's filtering, so it also holds ids that no table has and
// separators that the built menu loses.
std::vector<int> EntryIds(const SOptions &options)
{
    std::vector<int> ids;
    for (const SEntry &entry : Entries(options))
        ids.push_back(entry.id);
    return ids;
}

std::unique_ptr<QMenu> Build(const SOptions &options, const std::vector<CCommandTable *> &tables, QWidget *parent)
{
    auto menu = std::make_unique<QMenu>(parent);
    for (const SEntry &entry : Entries(options)) {
        if (entry.id == 0) {
            menu->addSeparator();
            continue;
        }
        CCommandTable *table = TableHolding(tables, entry.id);
        // Skipping before Submenu is called keeps a submenu from being created when no table holds
        // any of its commands.
        if (!table)
            continue;
        // The update has to come first, since the enabled and checked states are read from the
        // command below.
        table->UpdateAction(entry.id);
        const QAction *command = table->Action(entry.id);
        // The single-area entry needs a submenu path: with an empty one, the owner whose enabled
        // state is set next would be the whole menu.
        QMenu *owner = Submenu(*menu, entry.submenus);
        // Its rule also offers or greys the "Set Engravable Area" popup that it heads.
        if (entry.id == CommandId::EngravableAreaSingle)
            owner->menuAction()->setEnabled(command->isEnabled());
        QAction *item = owner->addAction(QString::fromLatin1(entry.text));
        item->setStatusTip(command->statusTip());
        item->setEnabled(command->isEnabled());
        item->setCheckable(command->isCheckable());
        item->setChecked(command->isChecked());
        // The click comes after this loop and its temporary list are gone, so the lambda captures
        // a copy of the id.
        const int id = entry.id;
        // With the table as the context object, Qt drops the connection when the table is
        // destroyed, and the captured pointer is not used after that.
        QObject::connect(item, &QAction::triggered, table, [table, id] { table->Run(id); });
    }
    TidySeparators(*menu);
    return menu;
}

} // namespace ViewContextMenu
