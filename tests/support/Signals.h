#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

namespace test
{
using Audio = juce::AudioBuffer<float>;

inline constexpr int sampleRate = 48000;
inline constexpr double twoPi = juce::MathConstants<double>::twoPi;

/** White noise between -0.25 and 0.25; the same on every call and platform, but not in every channel. */
Audio noise (int frames, int channels = 2);

Audio sine (double hertz, int frames);

/** The largest magnitude from frame `start` on, in any channel. A NaN counts as infinite. */
float peak (const Audio&, int start = 0);

float largestDifference (const Audio&, const Audio&);

/** Lets the plug-in show its own sweep.

    With a trace of negative feedback the output is the reference tap minus the swept tap. For a ramp that rises
    by 1 per sample, that is the swept delay minus the reference delay, in samples.
*/
class SweepProbe
{
public:
    /** The value of Feedback for this. Level and Mix must be 100. */
    static constexpr float feedback = -0.001f;

    /** The frames that the rings need to fill. */
    static constexpr int settling = 512;

    /** Passes the ramp's next frames through `process` and returns both channels' sweeps.

        The right channel's ramp falls, so a channel that is made from the other's input shows the wrong sign.
    */
    Audio measure (int frames, const std::function<Audio (Audio)>& process);

    /** What a sine sweep at full depth shows at a phase, given in cycles. */
    static double sineAt (double phase, double hertz, double rate = sampleRate);

private:
    int position = 0;
};
} // namespace test
