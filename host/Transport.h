#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

namespace host
{
/** A host's transport in 4/4 time: hands audio to a processor block by block and moves on while it plays. */
class Transport : public juce::AudioPlayHead
{
public:
    double bpm = 120.0;
    bool isPlaying = true;
    juce::int64 timeInSamples = 0;
    double ppqPosition = 0.0;

    /** Processes `audio` in place. A buffer of no samples is handed over as one empty block. */
    void process (juce::AudioProcessor& processor, juce::AudioBuffer<float>& audio, int blockSize)
    {
        processor.setPlayHead (this);
        auto start = 0;

        do
        {
            const auto n = std::min (blockSize, audio.getNumSamples() - start);
            juce::AudioBuffer<float> block { audio.getArrayOfWritePointers(), audio.getNumChannels(), start, n };
            processor.processBlock (block, midi);
            start += n;

            if (isPlaying)
            {
                timeInSamples += n;
                ppqPosition += n / processor.getSampleRate() * bpm / 60.0;
            }
        } while (start < audio.getNumSamples());

        processor.setPlayHead (nullptr);
    }

    juce::Optional<PositionInfo> getPosition() const override
    {
        PositionInfo info;
        info.setBpm (bpm);
        info.setIsPlaying (isPlaying);
        info.setTimeInSamples (timeInSamples);
        info.setPpqPosition (ppqPosition);
        info.setPpqPositionOfLastBarStart (4.0 * std::floor (ppqPosition / 4.0));
        return info;
    }

private:
    juce::MidiBuffer midi;
};
} // namespace host
