#pragma once

#include <QMenu>
#include <QMenuBar>

// The popup of a menu bar by its title; null when there is none.
inline QMenu *menuOf(QMenuBar *bar, const QString &title)
{
    for (QAction *action : bar->actions()) {
        if (action->text() == title)
            return action->menu();
    }
    return nullptr;
}
