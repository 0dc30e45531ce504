/*
 * Helpers for Qt widgets: a length check for line edits, insertion and lookup in sorted list
 * boxes, a menu search by text, and docking one tool bar before another. The list box functions
 * share one binary search, so a box must stay sorted under the same case rule from call to call.
 */
#include "ostrel/WindowUtilities.h"

#include "Services.h"
#include "ostrel/PelloString.h"

#include "platform/MessageService.h"

#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QLayout>
#include <QToolBar>

namespace {

struct Search
{
    bool found;
    int position; // the equal entry, or where the text belongs
};

// Compares by character code, not by locale. In a, c, e the text d is above c, then below e, so
// low ends at 2, the place to insert it.
Search binarySearch(const QListWidget *box, const QString &text, int noCase)
{
    const Qt::CaseSensitivity sensitivity = noCase ? Qt::CaseInsensitive : Qt::CaseSensitive;
    int low = 0, high = box->count() - 1;
    while (low <= high) {
        const int mid = (low + high) / 2;
        const int order = text.compare(box->item(mid)->text(), sensitivity);
        if (order == 0)
            return {true, mid};
        if (order > 0)
            low = mid + 1;
        else
            high = mid - 1;
    }
    return {false, low};
}

} // namespace

// When not saving, only the maximum is applied to the edit. When saving, the value is tested
// against both limits and a warning names the one it broke.
bool DDV_MinMaxChars(bool saving, QLineEdit *edit, const QString &value, int minChars, int maxChars)
{
    if (!saving) {
        if (edit)
            edit->setMaxLength(maxChars);
        return true;
    }
    const qsizetype length = value.size();
    if (length > maxChars || length < minChars) {
        const unsigned id = length > maxChars ? IDP_PARSE_STRING_SIZE : IDS_ENTER_AT_LEAST;
        const int limit = length > maxChars ? maxChars : minChars;
        Messages().show(CPelloString(id, QString::number(limit)), QString(), MessageIcon::Warning, MessageButtons::Ok);
        return false;
    }
    return true;
}

int ZqAddLBString(QListWidget *box, const QString *text, int noCase)
{
    if (!box || !text)
        return -1;
    const Search search = binarySearch(box, *text, noCase);
    // An equal entry does not stop the insertion: the duplicate goes in just before the one found.
    box->insertItem(search.position, *text);
    return search.position;
}

int ZqAddLBString(QListWidget *box, const QString &text, int noCase)
{
    return ZqAddLBString(box, &text, noCase);
}

int ZqFindLBString(QListWidget *box, const QString *text, int noCase, int remove)
{
    if (!box || !text)
        return -1;
    const Search search = binarySearch(box, *text, noCase);
    if (!search.found)
        return -1;
    // takeItem() gives up ownership, so the item must be deleted here. The returned position is
    // then where it used to be.
    if (remove)
        delete box->takeItem(search.position);
    return search.position;
}

// Returns -2 for no menu and -1 for no match. Separators count in the index, as they are actions
// too.
int ZqFindMenuItem(const QMenu *menu, const QString &text)
{
    if (!menu)
        return -2;
    const QList<QAction *> items = menu->actions();
    for (int i = 0; i < items.size(); ++i)
        if (items[i]->text().compare(text, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

void ZqDockControlBarLeftOf(QMainWindow *frame, QToolBar *bar, QToolBar *leftOf)
{
    if (!frame || !bar || !leftOf)
        return;
    // Positions are compared below, so pending layout changes must be applied first.
    frame->layout()->activate();
    const Qt::ToolBarArea area = frame->toolBarArea(leftOf);
    const bool horizontal = area == Qt::TopToolBarArea || area == Qt::BottomToolBarArea;
    // The bar goes before the first one that follows leftOf on its line.
    QToolBar *next = nullptr;
    for (QToolBar *other : frame->findChildren<QToolBar *>()) {
        if (other == bar || other == leftOf || frame->toolBarArea(other) != area || other->isFloating())
            continue;
        const bool sameLine = horizontal ? other->y() == leftOf->y() : other->x() == leftOf->x();
        const int after = horizontal ? other->x() - leftOf->x() : other->y() - leftOf->y();
        // Of the bars after leftOf, the nearest wins: at distances 120 and 60, the one at 60
        // becomes next.
        const int nextAfter = !next ? 0 : horizontal ? next->x() - leftOf->x() : next->y() - leftOf->y();
        if (sameLine && after > 0 && (!next || after < nextAfter))
            next = other;
    }
    if (next)
        frame->insertToolBar(next, bar);
    else
        frame->addToolBar(area, bar);
    // A new bar shows with its window, as docked bars do; one the host hid stays hidden.
    if (!bar->testAttribute(Qt::WA_WState_ExplicitShowHide))
        bar->show();
    frame->layout()->activate();
}
