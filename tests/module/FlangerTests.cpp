/*
 * Measures the flanger's sound through the loaded module. A test calls start with its settings,
 * sends noise, sines or a probe signal through process, and compares levels or the recovered sweep
 * with what theory gives. One plug-in serves a whole test, so a second start keeps every setting
 * it does not name.
 */
#include "host/HostedPlugin.h"
#include "tests/support/Signals.h"

#include <gtest/gtest.h>

using namespace test;

namespace
{
struct Flanger : testing::Test
{
    void start (std::initializer_list<std::pair<const char*, juce::String>> settings, int rate = sampleRate)
    {
        // Comes before the test's own settings, so that they can override it. At full level two
        // taps in phase add up to a gain of 2, which the comb test relies on.
        plugin.set ("Level", "100");

        for (const auto& [name, value] : settings)
            plugin.set (name, value);

        plugin.start (rate);
    }

    Audio process (Audio audio)
    {
        plugin.process (audio);
        return audio;
    }

    /** Measured once the crossfade between sum and difference has settled. */
    float gainAt (double hertz) { return peak (process (sine (hertz, sampleRate)), sampleRate * 3 / 4); }

    Audio measureSweep (int frames)
    {
        return probe.measure (frames, [this] (Audio ramp) { return process (ramp); });
    }

    /** Holds one channel of a SweepProbe's output against a sine sweep that starts at `phase`. */
    static void expectSweep (const Audio& sweep, int channel, double phase, double hertz, double depth = 1.0)
    {
        // Checks every hundredth frame once the probe has settled. With phase 0.25 at 2 Hz, the
        // frame an eighth of a second in is expected at 0.25 + 0.25 = half a cycle.
        for (auto i = SweepProbe::settling; i < sweep.getNumSamples(); i += 100)
            ASSERT_NEAR (sweep.getSample (channel, i),
                         depth * SweepProbe::sineAt (phase + hertz * i / sampleRate, hertz), 2.0)
                << "channel " << channel << ", frame " << i;
    }

    const juce::String probeFeedback { SweepProbe::feedback };
    host::HostedPlugin plugin;
    SweepProbe probe;
};

TEST_F (Flanger, TheCombsNotchesLieWhereTheTwoTapsPutThem)
{
    // Taps that are t apart cancel at the odd multiples of 1 / (2 t) and double at the even ones.
    for (const auto milliseconds : { 1.0, -2.5, 0.33 })
    {
        // No depth holds the swept tap still and no feedback leaves just two taps. At 1 ms the
        // notches lie at 500 and 1500 Hz with the peak at 1000 Hz; a tap of -2.5 ms leads instead,
        // but only the distance counts.
        start ({ { "Zero", juce::String (milliseconds) }, { "Depth", "0" }, { "Feedback", "0" } });
        const auto firstNotch = 500.0 / std::abs (milliseconds);

        EXPECT_LT (gainAt (firstNotch), 0.01f) << milliseconds;
        EXPECT_NEAR (gainAt (2.0 * firstNotch), 2.0f, 0.02f) << milliseconds;
        EXPECT_LT (gainAt (3.0 * firstNotch), 0.01f) << milliseconds;
    }
}

TEST_F (Flanger, NegativeFeedbackCancelsWhereTheSweptTapPassesThroughTheReference)
{
    // Zero stays at its default of 0 ms, so both taps read the same sample and their difference is
    // silence.
    start ({ { "Depth", "0" }, { "Feedback", "-80" } });
    EXPECT_LT (peak (process (noise (sampleRate))), 1e-4f);

    // Half way through a cycle of four seconds the taps meet again.
    start ({ { "Depth", "50" } });
    const auto swept = process (sine (200.0, 3 * sampleRate));
    const auto levelAt = [&] (double seconds) { return swept.getRMSLevel (0, (int) (seconds * sampleRate), 240); };

    EXPECT_LT (levelAt (2.0), 0.05f * levelAt (1.8));
    EXPECT_LT (levelAt (2.0), 0.05f * levelAt (2.2));
}

TEST_F (Flanger, ASyncedSweepHasThePeriodAndPhaseOfTheHostsPosition)
{
    start (
        { { "Feedback", probeFeedback }, { "Depth", "100" }, { "Sync", "On" }, { "Rate N", "3" }, { "Rate D", "8" } });

    plugin.transport.isPlaying = false;
    // The module has processed audio before playback starts, so the phase found below has to come
    // from the host's position.
    measureSweep (512);

    // At 90 beats per minute three eighths last one second, and beat 17 lies a third into a cycle.
    plugin.transport.isPlaying = true;
    plugin.transport.bpm = 90.0;
    // Three eighths are 1.5 beats, and 1.5 * 60 / 90 is one second. 17 / 1.5 = 11.33, which leaves
    // a third of a cycle.
    plugin.transport.ppqPosition = 17.0;
    const auto sweep = measureSweep (150 * 512);

    for (const auto channel : { 0, 1 })
        expectSweep (sweep, channel, 1.0 / 3.0, 1.0);
}

TEST_F (Flanger, StereoPutsTheRightSweepAheadAndNegativeDepthInvertsBoth)
{
    start ({ { "Feedback", probeFeedback }, { "Depth", "-50" }, { "Frequency", "2" }, { "Stereo", "50" } });
    const auto sweep = measureSweep (sampleRate);

    expectSweep (sweep, 0, 0.0, 2.0, -0.5);
    // 50 % of Stereo is a quarter cycle; the negative depth turns both channels over.
    expectSweep (sweep, 1, 0.25, 2.0, -0.5);
}

TEST_F (Flanger, AMonoInputSoundsLikeTheSameSignalOnBothChannels)
{
    const auto render = [] (int inputs, int outputs)
    {
        host::HostedPlugin instance;
        // Sets the sweeps of the two channels apart, so that mixing them up would show.
        instance.set ("Stereo", "100");
        instance.start (sampleRate, inputs, outputs);

        auto audio = noise (4000, outputs);

        // A mono input fills only channel 0; a stereo one needs the copy to hold the same signal
        // twice. The comparison relies on noise giving channel 0 the same samples for any channel
        // count.
        if (inputs == 2)
            audio.copyFrom (1, 0, audio.getReadPointer (0), 4000);

        instance.process (audio);
        return audio;
    };

    auto stereo = render (2, 2);
    EXPECT_EQ (largestDifference (render (1, 2), stereo), 0.0f);

    // Keeps the left channel, which the mono output has to match.
    stereo.setSize (1, 4000, true);
    EXPECT_EQ (largestDifference (render (1, 1), stereo), 0.0f);
}

TEST_F (Flanger, FullFeedbackOfEitherSignStaysBounded)
{
    // The first two hold the swept delay below one sample.
    const std::pair<const char*, const char*> zeroAndDepth[] { { "-2.99", "0" }, { "-2.98", "0" }, { "-3", "1" },
                                                               { "0", "0" },     { "0", "100" },   { "-3", "100" } };

    for (const auto* feedback : { "100", "-100" })
    {
        for (const auto& [zero, depth] : zeroAndDepth)
        {
            start ({ { "Feedback", feedback }, { "Zero", zero }, { "Depth", depth }, { "Frequency", "10" } }, 44100);
            // Five seconds give a loop with a gain above one time to grow past the limit. At -2.99
            // ms the swept delay is 0.01 ms, 0.44 of a sample at 44100 Hz.
            EXPECT_LT (peak (process (noise (5 * 44100))), 30.0f) << feedback << " % at " << zero << " ms, " << depth;
        }
    }
}

TEST_F (Flanger, RecoversFromANonFiniteInputSample)
{
    start ({});
    auto audio = noise (4096);
    audio.setSample (0, 300, NAN);
    audio.setSample (1, 500, INFINITY);

    // Measures from the second block on, which leaves out both bad frames as long as blockSize
    // exceeds 500. The lower limit rules out a module that has gone silent.
    const auto level = peak (process (audio), host::HostedPlugin::blockSize);
    EXPECT_GT (level, 0.1f);
    EXPECT_LT (level, 2.0f);
}
} // namespace
