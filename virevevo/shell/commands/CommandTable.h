#pragma once

#include <QAction>
#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <map>

// One command of the menus, the toolbar and the accelerators: its id, texts, keys, the
// rule that enables or checks it and the handler that runs it. Rows name the members
// they set; every member has its default, so a row leaves out what it does not use.
struct SCommand
{
    int id = 0;
    QString text = {};
    QString statusTip = {};
    QList<QKeySequence> shortcuts = {};
    // The handler sets the check mark itself; a click does not toggle it.
    bool checkable = false;
    // Decides the enabled and checked state; null: always enabled.
    std::function<void(QAction &)> update = {};
    std::function<void()> handler = {};
};

// The commands of a window as actions. The enabled and checked states are brought up
// to date after every change the window is told of (Invalidate), before a menu shows
// them (UpdateActions) and once more right before a command runs, so that a key works
// as its menu item would and a command never runs on a state that has changed since.
class CCommandTable : public QObject
{
    Q_OBJECT

public:
    explicit CCommandTable(QObject *parent = nullptr) : QObject(parent) {}

    QAction *Add(const SCommand &command);
    QAction *Action(int id) const;
    // Runs the command as a click on it would, after its update rule.
    void Run(int id);
    // Runs the handler alone: for a window that offers the command under a rule of its own.
    void RunHandler(int id);
    void UpdateAction(int id);
    void UpdateActions(const QList<QAction *> &actions);
    // What the rules read may have changed. Every rule runs once, when the event being
    // handled is done: a click or an edit tells of several changes, and some are told
    // before they are made.
    void Invalidate();
    // Runs every rule now when a change is still waiting for them: a key about to be
    // matched against the shortcuts must find the states of the changes before it.
    void UpdatePending();

private:
    struct SEntry
    {
        SCommand command;
        QAction *action = nullptr;
    };
    std::map<int, SEntry> m_entries;
    bool m_bPending = false;
};
