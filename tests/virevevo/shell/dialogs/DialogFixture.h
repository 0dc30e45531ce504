#pragma once

#include "CompleteOrder.h"
#include "GuiEnvironment.h"
#include "PlainPanel.h"
#include "ScriptedMessageService.h"

#include "virevevo/document/VirevevoDoc.h"
#include "virevevo/shell/dialogs/DialogRunner.h"
#include "virevevo/shell/dialogs/ErrorSound.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include <functional>
#include <memory>

class CountingErrorSound : public IErrorSound
{
public:
    void play() override { ++plays; }
    int plays = 0;
};

// Does what the test says the user does in the dialog, then answers its result.
class ScriptedDialogRunner : public IDialogRunner
{
public:
    int run(QDialog &dialog) override
    {
        ++runs;
        dialog.show();
        if (user)
            user(dialog);
        const int result = dialog.result();
        dialog.hide();
        return result;
    }

    std::function<void(QDialog &)> user;
    int runs = 0;
};

// The user of the order dialog types the complete order's required entries and presses OK.
inline void enterCompleteOrder(QDialog &dialog)
{
    const SOrderInfo order = completeOrder();
    dialog.findChild<QLineEdit *>(QStringLiteral("dealerName"))->setText(order.DealerName);
    dialog.findChild<QLineEdit *>(QStringLiteral("address1"))->setText(order.DealerAddressLine1);
    dialog.findChild<QLineEdit *>(QStringLiteral("dealerOrder"))->setText(order.DealerOrderNumber);
    dialog.findChild<QLineEdit *>(QStringLiteral("quantity"))->setText(QString::number(order.Quantity));
    dialog.accept();
}

// The user's part of File Save: the order dialog filled in with a complete order, and
// the warning that blank buttons are charged too accepted.
inline void answerSaveDialogs(ScriptedDialogRunner &orderRunner, ScriptedDialogRunner &warningRunner)
{
    warningRunner.user = [](QDialog &d) { d.accept(); };
    orderRunner.user = enterCompleteOrder;
}

// A document whose current panel has plain areas, with its messages recorded.
class DialogFixture : public ::testing::Test
{
protected:
    // The dialogs read no device database: what the document said of its absence is
    // not theirs.
    DialogFixture() { messages.shown.clear(); }

    void makePanel(int buttonCount)
    {
        doc.m_PanelInfo.NumButtons = buttonCount;
        doc.m_pPanel = std::make_unique<PlainPanel>(doc.MakePanelContext());
        doc.m_nEditedArea = 1;
    }

    CAreaVirevevo &area(int i) { return *doc.m_pPanel->Area(i); }

    template <class T>
    static T *child(QWidget &parent, const char *name)
    {
        T *found = parent.findChild<T *>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    static void showActive(QWidget &widget)
    {
        widget.show();
        widget.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&widget));
    }

    ScriptedMessageService messages;
    CVirevevoDoc doc{nullptr, &messages};
    CountingErrorSound sound;
};
