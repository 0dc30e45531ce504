#include "virevevo/shell/view/ViewContextMenu.h"

#include "virevevo/shell/frame/CommandTable.h"

#include <QMenu>

#include <initializer_list>

namespace ViewContextMenu {

namespace {

struct SEntry
{
    // 0: a separator.
    int id;
    const char *text;
    // The submenus the entry stands in, outermost first; none: the menu itself.
    std::vector<const char *> submenus;
};

constexpr int ExcludeButtonFromOrder = 32832;
// Its rule also offers or greys the "Set Engravable Area" popup that it heads.
constexpr int EngravableAreaSingle = 32861;

// The blocks both menus share.
const std::vector<SEntry> &CombineAndCapColorEntries()
{
    static const std::vector<SEntry> entries{
        {32814, "Combine &Text Areas", {}},
        {32815, "Uncombine Text &Areas", {}},
        {32812, "Combine &Button Caps", {}},
        {32813, "&Uncombine Button Caps", {}},
        {0, nullptr, {}},
        {32775, "Button &Cap Color", {}},
        {0, nullptr, {}},
    };
    return entries;
}

const std::vector<SEntry> &EngravableAreaEntries()
{
    static const std::vector<SEntry> entries{
        {32861, "Single Area", {"Set Engravable Area"}},
        {32862, "Left && Right Areas", {"Set Engravable Area"}},
        {32863, "Left, Right and Center Areas", {"Set Engravable Area"}},
        {32867, "Shingle Position Normal", {}},
        {32872, "Convert Button To Spacer", {}},
        {0, nullptr, {}},
        {32880, "Set Title Group", {}},
        {32881, "Cancel Title Group", {}},
    };
    return entries;
}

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
                   {{32818, "Hide button(s)", {}},
                    {32817, "Un&hide all buttons", {}},
                    {0, nullptr, {}},
                    {ExcludeButtonFromOrder, "&Exclude button from order", {}}},
                   EngravableAreaEntries(),
                   {{32884, "Review Saved Image", {}}}});
}

// Menu 190.
std::vector<SEntry> EmbeddedEntries()
{
    return Joined({{{32824, "Show Text &Area Outlines\tCtrl+A", {}},
                    {32841, "Set Bezels/Buttons", {}},
                    {32842, "Print Panel", {}},
                    {0, nullptr, {}}},
                   CombineAndCapColorEntries(),
                   {{ExcludeButtonFromOrder, "Exclude button from order", {}},
                    {32818, "Hide button(s)", {}},
                    {32817, "Un&hide all buttons", {}}},
                   EngravableAreaEntries()});
}

// Both menus end with a separator and the part switch of the two-column keypads.
const std::vector<SEntry> &SwitchPartsEntries()
{
    static const std::vector<SEntry> entries{
        {0, nullptr, {}},
        {32889, "6-button", {"Switch Part(s)", "Left Column"}},
        {32890, "3-button", {"Switch Part(s)", "Left Column"}},
        {32891, "2-button", {"Switch Part(s)", "Left Column"}},
        {32892, "6-button", {"Switch Part(s)", "Right Column"}},
        {32893, "3-button", {"Switch Part(s)", "Right Column"}},
        {32894, "2-button", {"Switch Part(s)", "Right Column"}},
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

CCommandTable *TableHolding(const std::vector<CCommandTable *> &tables, int id)
{
    for (CCommandTable *table : tables) {
        if (table && table->Action(id))
            return table;
    }
    return nullptr;
}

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
    QAction *previous = nullptr;
    for (QAction *action : menu.actions()) {
        if (action->isSeparator() && (!previous || previous->isSeparator()))
            menu.removeAction(action);
        else
            previous = action;
    }
    if (previous && previous->isSeparator())
        menu.removeAction(previous);
}

} // namespace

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
        if (!table)
            continue;
        table->UpdateAction(entry.id);
        const QAction *command = table->Action(entry.id);
        QMenu *owner = Submenu(*menu, entry.submenus);
        if (entry.id == EngravableAreaSingle)
            owner->menuAction()->setEnabled(command->isEnabled());
        QAction *item = owner->addAction(QString::fromLatin1(entry.text));
        item->setStatusTip(command->statusTip());
        item->setEnabled(command->isEnabled());
        item->setCheckable(command->isCheckable());
        item->setChecked(command->isChecked());
        const int id = entry.id;
        QObject::connect(item, &QAction::triggered, table, [table, id] { table->Run(id); });
    }
    TidySeparators(*menu);
    return menu;
}

} // namespace ViewContextMenu
