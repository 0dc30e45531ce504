#pragma once

#include <QPoint>

#include <functional>
#include <memory>
#include <vector>

class CCommandTable;
class QMenu;
class QWidget;

// The view's context menu: menu 167 in a run of its own, menu 190 while embedded. Each
// entry runs a command of the command tables it is built from; an entry whose command
// no table holds is left out, and so are separators that would stand first, last or
// twice.
namespace ViewContextMenu {

struct SOptions
{
    bool embedded = false;
    // The two-column keypads keep the last entry, the "Switch Part(s)" submenu.
    bool switchParts = false;
};

// The ids the entries run, in menu order, with 0 for a separator.
std::vector<int> EntryIds(const SOptions &options);

// Builds the menu; its entries take the enabled and checked state of their commands as
// the tables' update rules give it now.
std::unique_ptr<QMenu> Build(const SOptions &options, const std::vector<CCommandTable *> &tables,
                             QWidget *parent = nullptr);

// Shows the menu at a screen position; tests put a presenter that does not block.
using Presenter = std::function<void(QMenu &menu, const QPoint &globalPos)>;

} // namespace ViewContextMenu
