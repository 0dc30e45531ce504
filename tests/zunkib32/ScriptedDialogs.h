#pragma once

#include "zunkib32/PickerServices.h"

#include <QDialog>

#include <deque>
#include <functional>
#include <vector>

// Answers the picker's modal dialogs from a queue of scripts, each of which may work the
// dialog's controls before it answers; with the queue empty a dialog is cancelled.
class ScriptedDialogs : public IModalDialogRunner
{
public:
    using Script = std::function<int(QDialog &)>;

    int exec(QDialog &dialog) override
    {
        shown.push_back(QString::fromLatin1(dialog.metaObject()->className()));
        if (scripts.empty())
            return QDialog::Rejected;
        Script script = std::move(scripts.front());
        scripts.pop_front();
        return script(dialog);
    }

    std::deque<Script> scripts;
    std::vector<QString> shown;
};

// A script that works one kind of dialog and accepts it.
template <typename Dialog>
ScriptedDialogs::Script Accepting(std::function<void(Dialog &)> work = {})
{
    return [work](QDialog &dialog) {
        auto *typed = qobject_cast<Dialog *>(&dialog);
        if (!typed)
            return static_cast<int>(QDialog::Rejected);
        if (work)
            work(*typed);
        return static_cast<int>(QDialog::Accepted);
    };
}
