/*
 * Checks what a host sees of the built module: its factory and class identifiers, parameters,
 * channel layouts, bypass, and how it loads and unloads. Most tests go through HostedPlugin, while
 * the factory test opens the library itself and calls its exported entry point. The expected
 * identifiers, names, order and ranges are written out in full, so a change to any of them fails
 * here before it reaches saved projects.
 */
#include "tests/module/HostedEditor.h"
#include "tests/support/Signals.h"
#include "tests/support/System.h"

#include <gtest/gtest.h>
#include <pluginterfaces/base/ipluginbase.h>

#include <thread>

using namespace test;

namespace
{
juce::File moduleLibrary()
{
    return juce::File (juce::CharPointer_UTF8 (QUENOX_LIBRARY));
}

TEST (Module, TheFactoryGivesTheIdentityByWhichProjectsFindThePlugIn)
{
    using namespace Steinberg;

    const host::HostedPlugin plugin;
    juce::DynamicLibrary library { moduleLibrary().getFullPathName() };
    const auto getFactory = reinterpret_cast<GetFactoryProc> (library.getFunction ("GetPluginFactory"));
    ASSERT_NE (getFactory, nullptr);
    // The entry point returns a reference that is already counted, and owned takes it over without
    // adding another. Declared after library, the factory is released before the library closes.
    const FUnknownPtr<IPluginFactory2> factory { owned (getFactory()) };

    PFactoryInfo vendor;
    factory->getFactoryInfo (&vendor);
    EXPECT_STREQ (vendor.vendor, "Tavorlane");
    EXPECT_STREQ (vendor.url, "https://tavorlane.example");
    EXPECT_STREQ (vendor.email, "");
    EXPECT_TRUE (vendor.flags & PFactoryInfo::kUnicode);

    // The identifiers end in "KRMW" and "tqx2". Only newer versions of the framework list the third class.
    const char* categories[] { "Audio Module Class", "Component Controller Class", "Plugin Compatibility Class" };
    const char* identifiers[] { "ABCDEF019182FAEB4B524D5774717832", "ABCDEF011234ABCD4B524D5774717832" };
    ASSERT_TRUE (factory->countClasses() == 2 || factory->countClasses() == 3);

    for (auto index = 0; index < factory->countClasses(); ++index)
    {
        PClassInfo2 info;
        factory->getClassInfo2 (index, &info);
        EXPECT_STREQ (info.category, categories[index]);
        EXPECT_STREQ (info.name, "Quenox v2");
        EXPECT_STREQ (info.vendor, "Tavorlane");
        EXPECT_STREQ (info.version, "2.1.3");
        // Ties the SDK version to the class count: two classes go with the older framework, three
        // with the newer one.
        EXPECT_STREQ (info.sdkVersion, factory->countClasses() == 2 ? "VST 3.7.2" : "VST 3.7.8");
        EXPECT_EQ (info.cardinality, PClassInfo::kManyInstances);

        if (index < 2)
        {
            // 32 hexadecimal digits and the terminator.
            char identifier[33] {};
            FUID::fromTUID (info.cid).toString (identifier);
            EXPECT_STREQ (identifier, identifiers[index]);
            EXPECT_STREQ (info.subCategories, "Fx|Modulation");
            EXPECT_EQ (info.classFlags, 0u);
        }
    }
}

TEST (Module, ListsTwelveParametersWithTheirDefaultsRangesAndTexts)
{
    struct Expected
    {
        const char *id, *name;
        float defaultValue;
        const char* textsAtDefaultStartMiddleEnd;
    };

    // The second text comes from the raw value 0, the third from 0.5 and the last from 1. Level,
    // Frequency and Stereo follow the square of the raw value: 0.5 gives 25 % of Level and 0.01 +
    // 0.25 * 9.99 = 2.51 Hz. The rates have 15 steps from 1, so 7 / 15 = 0.4667 is 8.
    const Expected parameters[] {
        { "Zero", "Zero", 0.5f, "0.00 ms|- 3.00 ms|0.00 ms|+ 3.00 ms" },
        { "Feedback", "Feedback", 0.75f, "+ 50.0 %|- 100.0 %|0.0 %|+ 100.0 %" },
        { "Level", "Level", 0.70710677f, "50.0 %|0.0 %|25.0 %|100.0 %" },
        { "Mix", "Mix", 1.0f, "100.0 %|0.0 %|50.0 %|100.0 %" },
        { "Frequency", "Frequency", 0.15499686f, "0.25 Hz|0.01 Hz|2.51 Hz|10.0 Hz" },
        { "RateNumerator", "Rate N", 0.46666667f, "8|1|8|16" },
        { "RateDenominator", "Rate D", 0.2f, "4|1|8|16" },
        { "Sync", "Sync", 0.0f, "Off|Off|On|On" },
        { "Depth", "Depth", 0.75f, "+ 50.0 %|- 100.0 %|0.0 %|+ 100.0 %" },
        { "Waveform", "Waveform", 0.0f, "Sine|Sine|Trapezoid|Warped" },
        { "Stereo", "Stereo", 0.0f, "0.0 %|0.0 %|25.0 %|100.0 %" },
        { "Bypass", "Bypass", 0.0f, "Off|Off|On|On" },
    };

    const host::HostedPlugin plugin;
    ASSERT_EQ (plugin->getParameters().size(), 12);
    auto index = 0;

    for (const auto& expected : parameters)
    {
        const auto& parameter = plugin.parameter (expected.id);
        // The table is in index order, so moving a parameter fails here even if nothing else about
        // it changes.
        EXPECT_EQ (parameter.getParameterIndex(), index++);
        EXPECT_EQ (parameter.getName (100), expected.name);
        EXPECT_FLOAT_EQ (parameter.getDefaultValue(), expected.defaultValue) << expected.id;
        EXPECT_TRUE (parameter.isAutomatable()) << expected.id;

        juce::StringArray texts;

        // In a fresh instance getValue is still the default, which gives the first text.
        for (const auto value : { parameter.getValue(), 0.0f, 0.5f, 1.0f })
        {
            const auto text = parameter.getText (value, 100);
            // Compares texts, not values, because a text is rounded and need not give back the
            // exact value it came from.
            EXPECT_EQ (parameter.getText (parameter.getValueForText (text), 100), text) << "does not read back";
            texts.add (text);
        }

        EXPECT_EQ (texts.joinIntoString ("|"), expected.textsAtDefaultStartMiddleEnd);
    }
}

TEST (Module, IsAnAudioEffectWithThreeLayoutsALongTailAndNoLatency)
{
    host::HostedPlugin plugin;
    EXPECT_EQ (plugin->getBus (true, 0)->getName(), "Input");
    EXPECT_EQ (plugin->getBus (false, 0)->getName(), "Output");
    // Two channels in and two out by default.
    EXPECT_EQ (plugin->getTotalNumInputChannels() + plugin->getTotalNumOutputChannels(), 4);
    EXPECT_FALSE (plugin->acceptsMidi() || plugin->producesMidi() || plugin->supportsDoublePrecisionProcessing());

    std::vector<std::pair<int, int>> accepted;

    for (const auto inputs : { 1, 2, 4 })
    {
        for (const auto outputs : { 1, 2, 4 })
        {
            if (plugin->checkBusesLayoutSupported ({ { juce::AudioChannelSet::canonicalChannelSet (inputs) },
                                                     { juce::AudioChannelSet::canonicalChannelSet (outputs) } }))
                accepted.emplace_back (inputs, outputs);
        }
    }

    // Mono to mono, mono to stereo and stereo to stereo. Stereo to mono and anything with four
    // channels have to be refused.
    EXPECT_EQ (accepted, (decltype (accepted) { { 1, 1 }, { 1, 2 }, { 2, 2 } }));

    plugin.start (sampleRate);
    EXPECT_EQ (plugin->getTailLengthSeconds(), 300.0);
    EXPECT_EQ (plugin->getLatencySamples(), 0);
}

TEST (Module, BypassPassesTheInputUnchanged)
{
    host::HostedPlugin plugin;
    EXPECT_EQ (plugin->getBypassParameter(), &plugin.parameter ("Bypass"));
    plugin.set ("Bypass", "On");
    plugin.start (sampleRate);

    auto audio = noise (2000);
    plugin.process (audio);
    // Every call of noise with the same length gives the same samples, so a second call serves as
    // the untouched input.
    EXPECT_EQ (largestDifference (audio, noise (2000)), 0.0f);
}

// Repeats the whole life of the module in one process. Each round has one instance that plays on a
// thread of its own and one that is destroyed without ever being started, and checks that the
// library is really gone while that thread is still alive.
TEST (Module, SurvivesBeingLoadedOpenedPlayedAndUnloadedAgainAndAgain)
{
    for (auto round = 0; round < 10; ++round)
    {
        juce::WaitableEvent processed, unloaded;
        // Declared outside the inner block, because the thread has to outlast the plug-ins that it
        // uses.
        std::thread audioThread;

        {
            host::HostedPlugin plugin, neverStarted;
            plugin.start (sampleRate);
            EXPECT_TRUE (system::isLoaded (moduleLibrary()));

            openEditor (plugin).reset();

            // A host's audio thread outlives the module, so nothing of the module's may run when it ends.
            audioThread = std::thread (
                [&]
                {
                    auto audio = noise (1000);
                    plugin->getParameters()[0]->setValue (0.25f);
                    plugin.process (audio);
                    processed.signal();
                    // Holds the thread open while the main thread destroys both instances. From
                    // here on it must not touch plugin, which it captured by reference.
                    unloaded.wait();
                });
            // The instances are destroyed at the brace below, so the audio thread has to be done
            // with them first.
            processed.wait();
        }

        EXPECT_FALSE (system::isLoaded (moduleLibrary()));
        // Only now may the thread end. Any clean-up the module had tied to the thread's exit would
        // run in code that is no longer loaded.
        unloaded.signal();
        audioThread.join();
    }
}

TEST (Module, AnEditorGoesOnWorkingWhenAnotherInstanceIsRemoved)
{
    const host::HostedPlugin plugin;
    const auto editor = openEditor (plugin);

    {
        const host::HostedPlugin other;
        // Both instances share one loaded library, so closing the second editor and removing its
        // instance must leave whatever the first one still uses in place.
        openEditor (other).reset();
    }

    // A point in the editor's own coordinates; it has to follow the Sync button if the layout
    // changes.
    constexpr juce::Point<int> syncButton { 152, 379 };
    system::clickInHostedEditor (*editor, syncButton);
    // The click takes effect through the message loop, so the value is polled. Sync starts at Off,
    // and a single click has to bring it to 1.
    EXPECT_TRUE (waitUntil ([&] { return plugin.parameter ("Sync").getValue() == 1.0f; }));
}
} // namespace
