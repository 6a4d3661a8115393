#pragma once

#include <juce_core/juce_core.h>

#include <optional>
#include <vector>

namespace host
{
/** What the command line asks for. `scripts/run --help` describes it. */
struct Options
{
    struct Setting
    {
        juce::String name, value;
    };

    /** Throws HostError for an argument that it does not understand. */
    explicit Options (const juce::StringArray& arguments);

    /** None for the demo signal. */
    std::optional<juce::File> input;
    juce::File output;
    std::vector<Setting> settings;
    double bpm = 120.0;
    bool editor = false;
};
} // namespace host
