#pragma once

#include "engine/TavorlaneTemplateAudioProcessor.h"
#include "host/Transport.h"
#include "tests/support/Signals.h"

#include <thread>

namespace test
{
/** The processor, linked directly, with a running framework and a transport around it. */
struct Instance
{
    static constexpr int blockSize = 512;

    juce::RangedAudioParameter& parameter (const juce::String& id) { return *tree.getParameter (id); }

    /** Plain values, as the audio thread sees them. */
    float get (const juce::String& id) const { return *tree.getRawParameterValue (id); }
    void set (const juce::String& id, float value)
    {
        parameter (id).setValueNotifyingHost (parameter (id).convertTo0to1 (value));
    }

    /** Sets a value from another thread, as a host's automation does. */
    void automate (const juce::String& id, float value)
    {
        std::thread ([&] { set (id, value); }).join();
    }

    void prepare (int longestBlock = blockSize)
    {
        processor.setRateAndBufferSizeDetails (rate, longestBlock);
        processor.prepareToPlay (rate, longestBlock);
    }

    /** Prepares and resets, so that the parameters hold from the first sample on. */
    void start()
    {
        prepare();
        processor.reset();
    }

    Audio process (Audio audio, int framesPerBlock = blockSize)
    {
        transport.process (processor, audio, framesPerBlock);
        return audio;
    }

    int framesIn (double seconds) const { return juce::roundToInt (seconds * rate); }

    /** The sample rate for the next preparation. */
    double rate = sampleRate;

    juce::ScopedJuceInitialiser_GUI framework;
    TavorlaneTemplateAudioProcessor processor;
    juce::AudioProcessorValueTreeState& tree = processor.getValueTreeState();
    host::Transport transport;
};
} // namespace test
