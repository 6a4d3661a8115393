/*
 * Polls a condition from a 5 ms timer while the message loop runs in short turns, giving up after
 * 30 seconds.
 */
#include "tests/support/MessageLoop.h"

// Declares runDispatchLoopUntil; see cmake/Framework.cmake.
#define JUCE_MODAL_LOOPS_PERMITTED 1

#include <gtest/gtest.h>
#include <juce_events/juce_events.h>

namespace test
{
bool waitUntil (std::function<bool()> condition)
{
    struct Poll : juce::Timer
    {
        // Once true it stays true, and the condition is not called again.
        void timerCallback() override { holds = holds || condition(); }

        std::function<bool()> condition;
        bool holds = false;
    } poll;

    poll.condition = std::move (condition);
    poll.startTimer (5);
    const auto deadline = juce::Time::getMillisecondCounterHiRes() + 30000.0;

    while (! poll.holds && juce::Time::getMillisecondCounterHiRes() < deadline)
        juce::MessageManager::getInstance()->runDispatchLoopUntil (1);

    return poll.holds;
}

void deliverMessages (std::function<bool()> orUntil)
{
    // Shared with the message, which may still be queued when `orUntil` ends the wait and this
    // function returns.
    const auto delivered = std::make_shared<bool> (false);
    juce::MessageManager::callAsync ([delivered] { *delivered = true; });
    EXPECT_TRUE (waitUntil ([&] { return orUntil() || *delivered; }));
}
} // namespace test
