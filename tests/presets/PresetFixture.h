#pragma once

#include "tests/support/Instance.h"
#include "tests/support/MessageLoop.h"
#include "tests/support/StateBlock.h"
#include "tests/support/UserFolders.h"

#include <gtest/gtest.h>

namespace test
{
struct PresetFixture : testing::Test, UserFolders, Instance
{
    std::string saveState()
    {
        juce::MemoryBlock block;
        processor.getStateInformation (block);
        return { block.begin(), block.end() };
    }

    void restoreState (const std::string& block)
    {
        // A copy of the exact size lets the sanitizer see any read past the end.
        const std::vector<char> bytes { block.begin(), block.end() };
        processor.setStateInformation (bytes.data(), (int) bytes.size());
    }

    /** Moves every parameter off its default, to a value that a float holds exactly. */
    void setAllParameters()
    {
        const std::pair<const char*, float> values[] {
            { "Zero", -1.5f },      { "Feedback", -75.0f },    { "Level", 25.0f },           { "Mix", 12.5f },
            { "Frequency", 10.0f }, { "RateNumerator", 3.0f }, { "RateDenominator", 16.0f }, { "Sync", 1.0f },
            { "Depth", 100.0f },    { "Waveform", 4.0f },      { "Stereo", 6.25f },
        };

        for (const auto& [id, value] : values)
            set (id, value);
    }

    /** The elements for setAllParameters(), each between `before` and `after`. */
    static std::string allParameterElements (const std::string& before, const std::string& after)
    {
        std::string text;

        for (const auto* element : {
                 R"(<PARAM id="Depth" value="100.0"/>)",
                 R"(<PARAM id="Feedback" value="-75.0"/>)",
                 R"(<PARAM id="Frequency" value="10.0"/>)",
                 R"(<PARAM id="Level" value="25.0"/>)",
                 R"(<PARAM id="Mix" value="12.5"/>)",
                 R"(<PARAM id="RateDenominator" value="16.0"/>)",
                 R"(<PARAM id="RateNumerator" value="3.0"/>)",
                 R"(<PARAM id="Stereo" value="6.25"/>)",
                 R"(<PARAM id="Sync" value="1.0"/>)",
                 R"(<PARAM id="Waveform" value="4.0"/>)",
                 R"(<PARAM id="Zero" value="-1.5"/>)",
             })
            text += before + element + after;

        return text;
    }

    /** Dismisses the message box that an operation has asked for, and returns its wording; empty for none. */
    static juce::String takeWarning()
    {
        std::optional<juce::String> warning;
        deliverMessages ([&] { return (warning = system::dismissMessageBox()).has_value(); });
        return warning.value_or ("");
    }

    tavorlane::PresetManager& presets = processor.getPresetManager();
};
} // namespace test
