#pragma once

#include "engine/dsp/LfoOscillator.h"
#include "engine/dsp/LfoSmoothingFilter.h"
#include "engine/dsp/ParameterSmoother.h"
#include "engine/dsp/ThroughZeroDelayLine.h"
#include "presets/PresetManager.h"
#include "presets/SettingsManager.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <array>
#include <atomic>
#include <vector>

/** One instance of the plug-in: its parameters, presets, settings and signal path.

    processBlock() and reset() may run on the audio thread; they take no lock and allocate nothing.
    Everything else belongs to the message thread. Construction touches no file.
*/
class TavorlaneTemplateAudioProcessor : public juce::AudioProcessor
{
public:
    TavorlaneTemplateAudioProcessor();

    const juce::String getName() const override;
    double getTailLengthSeconds() const override { return 300.0; }
    bool acceptsMidi() const override { return false; }
    bool producesMidi() const override { return false; }
    bool isMidiEffect() const override { return false; }
    bool isBusesLayoutSupported (const BusesLayout&) const override;

    void prepareToPlay (double sampleRate, int maximumExpectedSamplesPerBlock) override;
    void releaseResources() override {}
    void reset() override;
    void processBlock (juce::AudioBuffer<float>&, juce::MidiBuffer&) override;
    using juce::AudioProcessor::processBlock;

    juce::AudioProcessorEditor* createEditor() override;
    bool hasEditor() const override { return true; }

    int getNumPrograms() override { return 1; }
    int getCurrentProgram() override { return 0; }
    void setCurrentProgram (int) override {}
    const juce::String getProgramName (int) override { return {}; }
    void changeProgramName (int, const juce::String&) override {}

    void getStateInformation (juce::MemoryBlock&) override;
    void setStateInformation (const void* data, int sizeInBytes) override;

    juce::AudioProcessorValueTreeState& getValueTreeState() { return valueTreeState; }
    tavorlane::PresetManager& getPresetManager() { return presetManager; }
    SettingsManager& getSettingsManager() { return settingsManager; }

    static constexpr float defaultTempo = 120.0f;

    /** Beats per minute as the host reported them for the latest block. Any thread may read it. */
    std::atomic<float> hostTempo { defaultTempo };

private:
    /** The smoothed controls, as indexes of `smoothers`. */
    enum Control : std::size_t
    {
        centreDelay,  // seconds
        feedback,     // -1 to 1
        frequency,    // hertz
        depth,        // -1 to 1
        stereoOffset, // cycles, 0 to 0.5
        wetLevel,     // 0 to 1
        mix,          // 0 to 1
        numControls
    };

    /** Indexes of `workBuffers`. */
    enum WorkBuffer : std::size_t
    {
        dryLeft,
        dryRight,
        wetLeft,
        wetRight,
        outputLeft,
        outputRight,
        firstControl,
        sweptDelay = firstControl + numControls,
        sweepLeft,
        sweepRight,
        numWorkBuffers
    };

    /** What the host says about its transport; the defaults stand where it says nothing. */
    struct Transport
    {
        double bpm = defaultTempo;
        double timeInSamples = 0.0;
        double ppqPosition = 0.0;
        double ppqPositionOfLastBarStart = 0.0;
        bool isPlaying = false;
    };

    /** The parameters as read once for a block. */
    struct BlockSettings
    {
        std::array<float, numControls> targets {};
        float wholeNotesPerCycle = 1.0f;
        int waveform = 0;
        bool sync = false;
    };

    void addParameters();

    Transport readTransport() const;
    BlockSettings readSettings();
    float syncToHost (const Transport&, float wholeNotesPerCycle, int n);
    void resyncOscillators (const Transport&, double bpm);

    void renderSlice (float* const* channels, int start, int n, const BlockSettings&);
    void smoothControls (const BlockSettings&, int n);
    void sweepDelay (LfoSmoothingFilter&, WorkBuffer sweep, int n);
    void mixInto (WorkBuffer output, WorkBuffer dry, WorkBuffer wet, int n);

    float* work (WorkBuffer index) { return workBuffers[index].data(); }
    float* control (Control index) { return workBuffers[firstControl + std::size_t { index }].data(); }

    juce::AudioProcessorValueTreeState valueTreeState { *this, nullptr };
    tavorlane::PresetManager presetManager { valueTreeState };
    SettingsManager settingsManager;

    std::array<std::vector<float>, numWorkBuffers> workBuffers;
    std::array<ParameterSmoother, numControls> smoothers;
    LfoOscillator lfoLeft, lfoRight;
    LfoSmoothingFilter lfoFilterLeft, lfoFilterRight;
    ThroughZeroDelayLine delayLeft, delayRight;

    /** Sync's latest good value, which stands in for a NaN from the host. */
    bool syncIsOn = false;

    // The last block that ran with Sync on while the host played.
    bool lastIsPlaying = false;
    double lastTimeInSamples = 0.0;
    float lastSyncedFrequency = 0.0f;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TavorlaneTemplateAudioProcessor)
};
