/*
 * Keeps one QAction per command id and sends clicks, shortcuts and direct Run calls down the same
 * path: look up the id, run its update rule, then call the handler if the action is still enabled.
 * Unknown ids are ignored. States are refreshed at once for one id or a list of actions, or by a
 * queued pass over the rules that several Invalidate calls share.
 */
#include "virevevo/shell/commands/CommandTable.h"

QAction *CCommandTable::Add(const SCommand &command)
{
    auto *action = new QAction(command.text, this);
    action->setStatusTip(command.statusTip);
    action->setShortcuts(command.shortcuts);
    action->setCheckable(command.checkable);
    // UpdateActions reads the id back from here; an action without data, such as a separator, is
    // skipped there.
    action->setData(command.id);
    m_entries[command.id] = {command, action};
    const int id = command.id;
    connect(action, &QAction::triggered, this, [this, action, id](bool checked) {
        // The handler owns the check mark: undo the toggle of the click first.
        if (action->isCheckable())
            action->setChecked(!checked);
        Run(id);
    });
    return action;
}

QAction *CCommandTable::Action(int id) const
{
    const auto found = m_entries.find(id);
    return found == m_entries.end() ? nullptr : found->second.action;
}

void CCommandTable::Run(int id)
{
    const auto found = m_entries.find(id);
    if (found == m_entries.end())
        return;
    UpdateAction(id);
    if (found->second.action->isEnabled() && found->second.command.handler)
        found->second.command.handler();
}

void CCommandTable::RunHandler(int id)
{
    const auto found = m_entries.find(id);
    if (found != m_entries.end() && found->second.command.handler)
        found->second.command.handler();
}

void CCommandTable::UpdateAction(int id)
{
    const auto found = m_entries.find(id);
    if (found != m_entries.end() && found->second.command.update)
        found->second.command.update(*found->second.action);
}

void CCommandTable::UpdateActions(const QList<QAction *> &actions)
{
    for (QAction *action : actions) {
        if (action->data().isValid())
            UpdateAction(action->data().toInt());
    }
}

void CCommandTable::Invalidate()
{
    if (m_bPending)
        return;
    m_bPending = true;
    QMetaObject::invokeMethod(this, &CCommandTable::UpdatePending, Qt::QueuedConnection);
}

void CCommandTable::UpdatePending()
{
    // After a direct call has done the work, the queued one still arrives and ends here.
    if (!m_bPending)
        return;
    // Cleared before the rules run, so that an Invalidate from within a rule queues another pass.
    m_bPending = false;
    for (const auto &[id, entry] : m_entries) {
        if (entry.command.update)
            entry.command.update(*entry.action);
    }
}
