/*
 * Shows context menus by number: a maker registered under an id builds the menu, and its first
 * entry's submenu pops up unless OnModifyPopup returns 0. An unknown id shows nothing.
 */
#include "ostrel/PopupMenu.h"

#include <QHash>
#include <QMainWindow>
#include <QMenu>

namespace {

QHash<unsigned, std::function<QMenu *()>> &menus()
{
    static QHash<unsigned, std::function<QMenu *()>> registered;
    return registered;
}

} // namespace

void CPopupMenu::RegisterMenu(unsigned id, std::function<QMenu *()> maker)
{
    menus().insert(id, std::move(maker));
}

CPopupMenu::CPopupMenu() = default;

CPopupMenu::~CPopupMenu() = default;

int CPopupMenu::OnModifyPopup(QMenu *)
{
    return 1;
}

QMenu *CPopupMenu::GetPopup() const
{
    if (!m_menu)
        return nullptr;
    const QList<QAction *> actions = m_menu->actions();
    return actions.isEmpty() ? nullptr : actions.front()->menu();
}

void CPopupMenu::Popup(QMainWindow *frame, QWidget *target, unsigned menuId, const QPoint &at)
{
    const auto maker = menus().constFind(menuId);
    if (maker == menus().constEnd())
        return;
    m_menu.reset((*maker)());
    QMenu *popup = GetPopup();
    if (!popup || !OnModifyPopup(popup))
        return;
    if (frame)
        frame->activateWindow();
    // Passing the window flags on keeps the menu a popup window; setParent alone would turn it
    // into an embedded child.
    if (target)
        popup->setParent(target, popup->windowFlags());
    popup->popup(at);
}
