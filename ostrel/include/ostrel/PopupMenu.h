#pragma once

#include "ostrel/OstrelExport.h"

#include <QPoint>

#include <functional>
#include <memory>

class QMainWindow;
class QMenu;
class QWidget;

// A context menu from the menus hosts register by id: a menu's first sub-menu pops up.
class OSTREL_EXPORT CPopupMenu
{
public:
    // Makes menu `id`; registering an id again replaces its maker.
    static void RegisterMenu(unsigned id, std::function<QMenu *()> maker);

    CPopupMenu();
    virtual ~CPopupMenu();

    // Pops up the first sub-menu of menu `menuId` at the screen point `at`, over `target`
    // (its parent), after activating `frame` when given; nothing when the menu is not
    // registered or the hook refuses.
    void Popup(QMainWindow *frame, QWidget *target, unsigned menuId, const QPoint &at);
    // The sub-menu shown, while the object lives; null before.
    QMenu *GetPopup() const;

protected:
    // Changes the sub-menu before it shows; 0 keeps it from showing.
    virtual int OnModifyPopup(QMenu *popup);

private:
    std::unique_ptr<QMenu> m_menu;
};
