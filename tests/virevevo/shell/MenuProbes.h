#pragma once

#include <QMenu>
#include <QMenuBar>
#include <QStringList>

// The popup of a menu bar by its title; null when there is none.
inline QMenu *menuOf(QMenuBar *bar, const QString &title)
{
    for (QAction *action : bar->actions()) {
        if (action->text() == title)
            return action->menu();
    }
    return nullptr;
}

// The entry at the end of a path of item texts, through the popups; null when there is
// none.
inline QAction *menuEntry(const QMenu &menu, const QStringList &path)
{
    for (QAction *action : menu.actions()) {
        const QString text = action->menu() ? action->menu()->title() : action->text();
        if (text != path.first())
            continue;
        if (path.size() == 1)
            return action;
        return action->menu() ? menuEntry(*action->menu(), path.mid(1)) : nullptr;
    }
    return nullptr;
}

enum class MenuDetail {
    Texts,
    // Also each item's working shortcut after a tab, " [id]" of its command and its
    // status tip.
    Commands,
};

// A menu as lines: "-" for a separator, "title>" for a popup with its items indented
// below it.
inline QStringList menuTree(const QMenu &menu, MenuDetail detail = MenuDetail::Texts, const QString &indent = {})
{
    QStringList lines;
    for (const QAction *action : menu.actions()) {
        if (action->isSeparator()) {
            lines << indent + QLatin1Char('-');
        } else if (action->menu()) {
            lines << indent + action->menu()->title() + QLatin1Char('>');
            lines += menuTree(*action->menu(), detail, indent + QStringLiteral("  "));
        } else {
            QString line = indent + action->text();
            if (detail == MenuDetail::Commands) {
                if (!action->shortcut().isEmpty())
                    line += QLatin1Char('\t') + action->shortcut().toString();
                if (action->data().isValid())
                    line += QStringLiteral(" [%1]").arg(action->data().toInt());
                if (!action->statusTip().isEmpty())
                    line += QLatin1Char(' ') + action->statusTip();
            }
            lines << line;
        }
    }
    return lines;
}
