#include "platform/Event.h"

#include <gtest/gtest.h>

#include <vector>

TEST(Event, CallsTheMostRecentHookFirstAndStopsCallingUnhookedOnes)
{
    Event<int> event;
    std::vector<int> calls;
    event.hook([&](int v) { calls.push_back(v * 1); });
    const int second = event.hook([&](int v) { calls.push_back(v * 2); });
    event.hook([&](int v) { calls.push_back(v * 3); });

    event.raise(10);
    EXPECT_EQ(calls, (std::vector<int>{30, 20, 10}));

    calls.clear();
    event.unhook(second);
    event.raise(1);
    EXPECT_EQ(calls, (std::vector<int>{3, 1}));
}

TEST(Event, AHandlerMayUnhookItselfWhileBeingCalled)
{
    Event<> event;
    int calls = 0;
    int id = 0;
    id = event.hook([&] { ++calls; event.unhook(id); });
    event.raise();
    event.raise();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(event.isHooked());
}

// Unhooking answers whether it removed something, and an id hooked on one event never
// removes a hook of another, even when both were hooked the same number of times.
TEST(Event, UnhookAnswersZeroOnlyForItsOwnHook)
{
    Event<> first;
    Event<> second;
    int secondCalls = 0;
    const int id = first.hook([] {});
    second.hook([&] { ++secondCalls; });

    EXPECT_EQ(second.unhook(id), 1);
    second.raise();
    EXPECT_EQ(secondCalls, 1);
    EXPECT_EQ(first.unhook(id), 0);
    EXPECT_EQ(first.unhook(id), 1);
    EXPECT_FALSE(first.isHooked());
}
