/*
 * Computes audio on demand as if it were read from a file: three sawtooth waves and noise under a
 * fade at both ends. The waves follow from the absolute sample position, while the noise depends
 * on how many values were drawn before.
 */
#include "host/DemoSignal.h"

namespace host
{
DemoSignal::DemoSignal() : juce::AudioFormatReader (nullptr, "demo")
{
    sampleRate = 48000.0;
    lengthInSamples = 8 * (juce::int64) sampleRate;
    numChannels = 2;
    bitsPerSample = 32;
    usesFloatingPointData = true;
}

bool DemoSignal::readSamples (int* const* destination, int numDestinationChannels, int offset, juce::int64 start, int n)
{
    constexpr double fadeSeconds = 0.05;

    for (auto i = 0; i < n; ++i)
    {
        const auto seconds = (double) (start + i) / sampleRate;
        const auto secondsLeft = (double) lengthInSamples / sampleRate - seconds;
        auto sample = noise.nextDouble() - 0.5;

        for (const auto hertz : { 110.0, 164.81, 277.18 })
            sample += std::fmod (seconds * hertz, 1.0) - 0.5;

        // Four parts of at most 0.5 each add up to 2, so the factor 0.2 keeps peaks within 0.4.
        // The nearer end sets the fade.
        sample *= 0.2 * juce::jlimit (0.0, 1.0, std::min (seconds, secondsLeft) / fadeSeconds);

        // A reader of floating-point data hands its floats over in these integer arrays.
        for (auto channel = 0; channel < numDestinationChannels; ++channel)
            reinterpret_cast<float*> (destination[channel])[offset + i] = (float) sample;
    }

    return true;
}
} // namespace host
