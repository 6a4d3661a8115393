#pragma once

#include <gtest/gtest.h>
#include <juce_core/juce_core.h>

namespace test
{
/** A debug build of the framework asserts on some bad input, and then carries on.

    While this exists, the assertions in the given files are expected; every other one still fails the test.
*/
class ExpectedAssertions : private juce::Logger
{
public:
    explicit ExpectedAssertions (std::initializer_list<const char*> names) : files (names) { setCurrentLogger (this); }
    ~ExpectedAssertions() override { setCurrentLogger (nullptr); }

private:
    void logMessage (const juce::String& message) override
    {
        if (std::none_of (files.begin(), files.end(), [&] (const char* file) { return message.contains (file); }))
            ADD_FAILURE() << message;
    }

    const std::vector<const char*> files;
};
} // namespace test
