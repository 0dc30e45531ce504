#pragma once

#include "platform/MessageService.h"

#include <QStringList>

#include <deque>
#include <vector>

// Stands in for the message boxes: records what would have been shown and answers
// from a queue (OK or Yes when the queue is empty).
class ScriptedMessageService : public IMessageService
{
public:
    struct Shown
    {
        QString text;
        QString caption;
        MessageIcon icon;
        MessageButtons buttons;
        // False for a message left open while the program went on.
        bool waited = true;
    };

    int show(const QString &text, const QString &caption, MessageIcon icon,
             MessageButtons buttons) override
    {
        shown.push_back({text, caption, icon, buttons});
        if (!answers.empty()) {
            const int answer = answers.front();
            answers.pop_front();
            return answer;
        }
        return buttons == MessageButtons::YesNo || buttons == MessageButtons::YesNoCancel ? IDYES : IDOK;
    }

    void notify(const QString &text, const QString &caption, MessageIcon icon) override
    {
        shown.push_back({text, caption, icon, MessageButtons::Ok, false});
    }

    // The texts shown, in order.
    QStringList texts() const
    {
        QStringList all;
        for (const Shown &box : shown)
            all << box.text;
        return all;
    }

    std::vector<Shown> shown;
    std::deque<int> answers;
};
