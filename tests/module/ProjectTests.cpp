/*
 * Checks that a project saved by one hosted instance makes a second one show the same values and
 * sound the same. The settings go in as text, the way a user would read them, and come back as
 * text. Two helpers unwrap the plug-in's own bytes from the framework's document and wrap them
 * again, so a state that the test composes itself can be handed over too.
 */
#include "host/HostedPlugin.h"
#include "tests/support/Signals.h"
#include "tests/support/StateBlock.h"

#include <gtest/gtest.h>

using namespace test;

namespace
{
// The framework's hosting wraps the plug-in's own bytes in a document, encoded as text.
constexpr auto componentTag = "IComponent";

std::string saveState (host::HostedPlugin& plugin)
{
    juce::MemoryBlock project, state;
    plugin->getStateInformation (project);
    const auto document = juce::AudioProcessor::getXmlFromBinary (project.getData(), (int) project.getSize());
    // This is JUCE's own Base64 form, which starts with the number of bytes, so only
    // toBase64Encoding() makes text that it reads.
    state.fromBase64Encoding (document->getChildElementAllSubText (componentTag, {}));
    return { state.begin(), state.end() };
}

void restoreState (host::HostedPlugin& plugin, const std::string& state)
{
    juce::XmlElement document { "VST3PluginState" };
    document.createNewChildElement (componentTag)
        ->addTextElement (juce::MemoryBlock (state.data(), state.size()).toBase64Encoding());

    juce::MemoryBlock project;
    juce::AudioProcessor::copyXmlToBinary (document, project);
    plugin->setStateInformation (project.getData(), (int) project.getSize());
}

TEST (Project, SavedRightAfterAChangeBringsBackEveryValueAndThePresetPath)
{
    const std::string pathAttribute = R"(presetPath="D:\Presets\Jet.qx")";
    const std::pair<const char*, const char*> settings[] {
        { "Zero", "- 1.23 ms" },    { "Feedback", "- 80.0 %" }, { "Level", "33.3 %" },  { "Mix", "66.6 %" },
        { "Frequency", "4.56 Hz" }, { "Rate N", "3" },          { "Rate D", "16" },     { "Sync", "On" },
        { "Depth", "+ 12.3 %" },    { "Waveform", "Warped" },   { "Stereo", "45.6 %" },
    };

    host::HostedPlugin original, restored;
    // The path goes in first, in an element without parameters, so the settings below are the only
    // source of the values.
    restoreState (original, stateBlock ("<Tavorlane " + pathAttribute + "/>"));

    for (const auto& [name, text] : settings)
        original.set (name, text);

    restoreState (restored, saveState (original));

    for (const auto& [name, text] : settings)
        EXPECT_EQ (restored.parameter (name).getCurrentValueAsText(), text);

    // The restored instance is saved once more: the path must have gone in and come out with its
    // backslashes.
    EXPECT_NE (saveState (restored).find (pathAttribute), std::string::npos);

    // Both inputs must be equal, as it is the two outputs that get compared.
    auto before = noise (4000), after = noise (4000);
    original.start (sampleRate);
    original.process (before);
    restored.start (sampleRate);
    restored.process (after);
    EXPECT_LT (largestDifference (before, after), 1e-3f);
}
} // namespace
