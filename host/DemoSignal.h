#pragma once

#include <juce_audio_formats/juce_audio_formats.h>

namespace host
{
/** Eight seconds of a bright chord over noise, in stereo: enough overtones to hear a flanger sweep. */
class DemoSignal : public juce::AudioFormatReader
{
public:
    DemoSignal();

    bool readSamples (int* const* destination, int numDestinationChannels, int offset, juce::int64 start,
                      int n) override;

private:
    juce::Random noise { 1 };
};
} // namespace host
