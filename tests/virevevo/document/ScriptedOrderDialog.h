/*
 * Answers the order dialog from a queue a test fills beforehand, and keeps the number of runs and
 * the last model id for the test to check.
 */
#pragma once

#include "virevevo/document/order/OrderInfoDialog.h"
#include "virevevo/records/PanelInfo.h"

#include <QString>

#include <deque>
#include <optional>

// The shell's order dialog, scripted: each run answers the next entry (nullopt = Cancel).
class ScriptedOrderDialog : public IOrderInfoDialog
{
public:
    bool exec(SOrderInfo &order, const QString &modelId) override
    {
        ++runs;
        shownModel = modelId;
        // A queue that has run out cancels as well, and a cancel leaves the order untouched.
        if (answers.empty() || !answers.front()) {
            if (!answers.empty())
                answers.pop_front();
            return false;
        }
        order = *answers.front();
        answers.pop_front();
        return true;
    }

    std::deque<std::optional<SOrderInfo>> answers;
    int runs = 0;
    QString shownModel;
};
