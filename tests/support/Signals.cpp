/*
 * Fills buffers sample by sample from a function, and reduces a buffer to its largest magnitude;
 * comparing two buffers generates their difference and measures that. A SweepProbe keeps its place
 * in the ramp between calls, so consecutive blocks join without a jump.
 */
#include "tests/support/Signals.h"

namespace test
{
namespace
{
template <typename Generator>
Audio generate (int channels, int frames, Generator sampleAt)
{
    Audio audio { channels, frames };

    // Channel by channel, so one random sequence runs on from the first channel into the next and
    // gives them different noise.
    for (auto channel = 0; channel < channels; ++channel)
        for (auto i = 0; i < frames; ++i)
            audio.setSample (channel, i, (float) sampleAt (channel, i));

    return audio;
}
} // namespace

Audio noise (int frames, int channels)
{
    juce::Random random { 1 };
    return generate (channels, frames, [&] (int, int) { return 0.5f * random.nextFloat() - 0.25f; });
}

Audio sine (double hertz, int frames)
{
    return generate (2, frames, [&] (int, int i) { return std::sin (twoPi * hertz * i / sampleRate); });
}

float peak (const Audio& audio, int start)
{
    auto largest = 0.0f;

    for (auto channel = 0; channel < audio.getNumChannels(); ++channel)
    {
        for (auto i = start; i < audio.getNumSamples(); ++i)
        {
            const auto sample = audio.getSample (channel, i);
            // `std::max` would pass over a NaN here. Once infinite, the result stays so.
            largest = std::isnan (sample) ? INFINITY : std::max (largest, std::abs (sample));
        }
    }

    return largest;
}

float largestDifference (const Audio& a, const Audio& b)
{
    // Infinite, so that no finite tolerance accepts buffers of different shape.
    if (a.getNumChannels() != b.getNumChannels() || a.getNumSamples() != b.getNumSamples())
        return INFINITY;

    return peak (generate (a.getNumChannels(), a.getNumSamples(),
                           [&] (int channel, int i) { return a.getSample (channel, i) - b.getSample (channel, i); }));
}

Audio SweepProbe::measure (int frames, const std::function<Audio (Audio)>& process)
{
    const auto first = std::exchange (position, position + frames);
    // Frame 3 is 3 on the left and -3 on the right; the gain of -1 below undoes that for the
    // result.
    auto sweep = process (generate (2, frames, [&] (int channel, int i) { return (first + i) * (1 - 2 * channel); }));

    sweep.applyGain (1, 0, frames, -1.0f);
    return sweep;
}

double SweepProbe::sineAt (double phase, double hertz, double rate)
{
    // Each of two one-poles at 500 Hz holds the sweep back by its time constant.
    const auto filterLag = 2.0 / (twoPi * 500.0) * hertz;
    // At 48000 Hz the amplitude is 0.003 * 48000 = 144 samples.
    return 0.003 * rate * std::sin (twoPi * (phase - filterLag));
}
} // namespace test
