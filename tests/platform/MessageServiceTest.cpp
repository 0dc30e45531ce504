#include "ScriptedMessageService.h"

#include "platform/MessageService.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

// Outside a caller's wait every box waits for its answer; while a caller waits, a
// message is left open and a question, which nobody could answer in time, is not asked
// and changes nothing.
TEST(PresentMessageTest, WhileACallerWaitsNoBoxHoldsTheAnswer)
{
    const struct
    {
        MessageButtons buttons;
        int answerWhileWaiting;
        bool shownWhileWaiting;
    } cases[] = {
        {MessageButtons::Ok, IDOK, true},
        {MessageButtons::OkCancel, IDCANCEL, false},
        {MessageButtons::YesNo, IDNO, false},
        {MessageButtons::YesNoCancel, IDCANCEL, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(static_cast<int>(c.buttons));
        ScriptedMessageService service;
        service.answers = {IDCANCEL};
        EXPECT_EQ(PresentMessage(service, QStringLiteral("asked"), QString(), MessageIcon::Warning, c.buttons), IDCANCEL);
        ASSERT_EQ(service.shown.size(), 1u);
        EXPECT_TRUE(service.shown.front().waited);

        service.shown.clear();
        {
            const CallerWaitingScope waiting;
            EXPECT_EQ(PresentMessage(service, QStringLiteral("told"), QString(), MessageIcon::Warning, c.buttons),
                      c.answerWhileWaiting);
        }
        EXPECT_FALSE(CallerWaitingScope::IsActive());
        ASSERT_EQ(service.shown.size(), c.shownWhileWaiting ? 1u : 0u);
        if (c.shownWhileWaiting) {
            EXPECT_FALSE(service.shown.front().waited);
        }
    }
}

// A dialog the answer runs for the user holds the caller already: its own questions are
// asked and wait, and the caller's wait resumes once the dialog is done.
TEST(PresentMessageTest, ADialogRunForTheUserAsksItsQuestions)
{
    int argc = 1;
    char name[] = "platform_tests";
    char *argv[] = {name, nullptr};
    QCoreApplication application(argc, argv);
    ScriptedMessageService service;
    const CallerWaitingScope waiting;
    QEventLoop dialog;
    int answer = 0;
    QTimer::singleShot(0, &dialog, [&] {
        answer = PresentMessage(service, QStringLiteral("Continue?"), QString(), MessageIcon::Question,
                                MessageButtons::YesNo);
        dialog.quit();
    });
    dialog.exec();
    EXPECT_EQ(answer, IDYES);
    ASSERT_EQ(service.shown.size(), 1u);
    EXPECT_TRUE(service.shown.front().waited);
    EXPECT_TRUE(CallerWaitingScope::IsActive());
}
