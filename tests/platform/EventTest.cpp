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
