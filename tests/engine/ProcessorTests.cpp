#include "tests/support/ExpectedAssertions.h"
#include "tests/support/Instance.h"

#include <gtest/gtest.h>

using namespace test;

namespace
{
struct Processor : testing::Test, Instance
{
};

TEST_F (Processor, MixBlendsTheDrySignalWithTheWetSignalAtItsLevel)
{
    const auto render = [] (float level, float mix)
    {
        Instance instance;
        instance.set ("Level", level);
        instance.set ("Mix", mix);
        instance.start();
        return instance.process (noise (2000));
    };

    EXPECT_EQ (largestDifference (render (100.0f, 0.0f), noise (2000)), 0.0f);

    auto expected = render (100.0f, 100.0f);
    expected.applyGain (0.5f * 0.25f);

    for (auto channel : { 0, 1 })
        expected.addFrom (channel, 0, noise (2000), channel, 0, 2000, 0.75f);

    EXPECT_LT (largestDifference (render (50.0f, 25.0f), expected), 1e-6f);
}

TEST_F (Processor, ControlsGlideFromZeroUntilTheFirstReset)
{
    set ("Level", 0.0f);
    prepare();

    // Mix starts at 0, so at first the dry signal is still there.
    EXPECT_GT (peak (process (noise (64))), 0.2f);

    processor.reset();
    EXPECT_EQ (peak (process (noise (64))), 0.0f);
}

TEST_F (Processor, AResetSilencesTheTail)
{
    start();
    process (noise (1000));
    processor.reset();
    EXPECT_EQ (peak (process (sine (0.0, 1000))), 0.0f);
}

TEST_F (Processor, AFirstBlockOfNoSamplesLeavesNoTrace)
{
    Instance other;
    other.start();
    const auto expected = other.process (noise (1000));

    for (const auto longestBlock : { 0, blockSize })
    {
        Instance instance;
        instance.prepare (longestBlock);
        instance.processor.reset();
        instance.process (noise (0));
        EXPECT_EQ (largestDifference (instance.process (noise (1000)), expected), 0.0f) << longestBlock;
    }
}

TEST_F (Processor, ABlockLongerThanPreparedSoundsAsIfThereWereRoomForIt)
{
    const auto render = [] (int longestBlock)
    {
        Instance instance;
        instance.set ("Sync", 1.0f);
        instance.set ("Stereo", 50.0f);
        instance.transport.ppqPosition = 1.0;
        instance.prepare (longestBlock);
        return instance.process (noise (10000), 5000);
    };

    EXPECT_EQ (largestDifference (render (96), render (5000)), 0.0f);
}

TEST_F (Processor, PassesAudioThroughBeforeItIsPrepared)
{
    transport.isPlaying = false;
    EXPECT_EQ (largestDifference (process (noise (64)), noise (64)), 0.0f);
}

TEST_F (Processor, PassesAudioThroughFromAnUnusableSampleRateToTheNextGoodOne)
{
    for (const auto rate : { 0.0, 9.9, -48000.0, 1e30, (double) INFINITY, (double) NAN })
    {
        start();
        EXPECT_GT (largestDifference (process (noise (64)), noise (64)), 0.1f) << "before " << rate;

        processor.prepareToPlay (rate, blockSize);
        processor.reset();
        EXPECT_EQ (largestDifference (process (noise (64)), noise (64)), 0.0f) << rate;
    }

    processor.prepareToPlay (10.0, blockSize);
    EXPECT_LT (peak (process (noise (64))), 1.0f);
}

TEST_F (Processor, FeedbackAtZeroAddsTheTapsWhereverItCameFrom)
{
    set ("Depth", 0.0f);

    for (const auto from : { -50.0f, 50.0f })
    {
        set ("Feedback", from);
        start();
        process (noise (sampleRate));

        // Two taps at one place, at half the level.
        set ("Feedback", 0.0f);
        EXPECT_NEAR (peak (process (sine (100.0, sampleRate)), sampleRate * 9 / 10), 1.0f, 0.01f) << from;
    }
}

TEST_F (Processor, ANaNFromTheHostDoesNotOutlastTheParametersNextValue)
{
    const ExpectedAssertions aboutTheRange { "juce_NormalisableRange.h" };

    const auto render = [] (int index, bool withNaN)
    {
        Instance instance;
        instance.transport.ppqPosition = 1.0;
        instance.start();
        instance.process (noise (blockSize));

        auto& changed = *instance.processor.getParameters()[index];
        changed.setValueNotifyingHost (withNaN ? NAN : changed.getValue());
        EXPECT_LT (peak (instance.process (noise (blockSize))), 1.0f) << index;

        changed.setValueNotifyingHost (0.4f);
        return instance.process (noise (8 * blockSize));
    };

    for (auto index = 0; index < processor.getParameters().size(); ++index)
        EXPECT_LT (largestDifference (render (index, true), render (index, false)), 1e-4f) << index;
}

TEST_F (Processor, PublishesTheHostsTempoOrElse120)
{
    start();
    transport.bpm = 87.5;
    process (noise (0));
    EXPECT_EQ (processor.hostTempo, 87.5f);

    auto audio = noise (64);
    juce::MidiBuffer midi;
    processor.processBlock (audio, midi);
    EXPECT_EQ (processor.hostTempo, 120.0f);
}

/** A sine sweep at full depth, synced to half a whole note: 1 Hz at 120 beats per minute. */
struct Sweep : testing::Test, Instance
{
    Sweep()
    {
        for (const auto& [id, value] : { std::pair { "Feedback", SweepProbe::feedback },
                                         { "Level", 100.0f },
                                         { "Depth", 100.0f },
                                         { "Sync", 1.0f },
                                         { "RateNumerator", 2.0f } })
            set (id, value);

        start();
    }

    /** Runs some blocks and returns the swept delay at their end, in samples after the reference tap. */
    float run (int blocks = 2)
    {
        return process (probe.ramp (blocks * blockSize)).getSample (0, blocks * blockSize - 1);
    }

    /** What run() gives for a sweep that was at this phase when it began. */
    static double from (double phase, double hertz = 1.0)
    {
        return SweepProbe::sineAt (phase + 2.0 * blockSize / sampleRate * hertz, hertz);
    }

    void jumpTo (double ppq)
    {
        transport.ppqPosition = ppq;
        transport.timeInSamples += 2;
    }

    SweepProbe probe;
};

TEST_F (Sweep, RealignsOnAJumpOfTwoSamplesOrANewRateButNotOnJitter)
{
    run();
    jumpTo (4.25);
    EXPECT_NEAR (run(), from (0.125), 1.0);

    transport.ppqPosition = 1.0;
    transport.timeInSamples += 1;
    EXPECT_NEAR (run(), from (0.125 + 2.0 * blockSize / sampleRate), 1.0);

    transport.ppqPosition = 1.0;
    transport.bpm = 60.0;
    EXPECT_NEAR (run(), from (0.5, 0.5), 1.0);

    transport.ppqPosition = 0.25;
    set ("RateDenominator", 8.0f);
    EXPECT_NEAR (run(), from (0.125 * 2.0), 1.0);
}

TEST_F (Sweep, RunsOnThroughAPauseAndIsNotRealignedWhereTheTransportResumes)
{
    run();
    transport.isPlaying = false;
    run (28);
    transport.isPlaying = true;
    EXPECT_NEAR (run(), from (30.0 * blockSize / sampleRate), 1.0);
}

TEST_F (Sweep, PreRollIsWrappedByWholeNotes)
{
    set ("RateNumerator", 8.0f);
    run();
    jumpTo (-9.0);
    EXPECT_NEAR (run(), from (3.0 / 8.0, 0.25), 1.0);
}

TEST_F (Sweep, AnUnusableTempoCountsAs120AndAnUnusablePositionIsIgnored)
{
    run();

    for (const auto bpm : { 0.0, -90.0, (double) NAN, (double) INFINITY })
    {
        transport.bpm = bpm;
        jumpTo (0.25);
        EXPECT_NEAR (run(), from (0.125), 1.0) << bpm;
    }

    for (const auto ppq : { (double) NAN, (double) INFINITY, -(double) INFINITY })
    {
        transport.bpm = 120.0;
        jumpTo (0.25);
        run();
        jumpTo (ppq);
        EXPECT_NEAR (run(), from (0.125 + 2.0 * blockSize / sampleRate), 1.0) << ppq;
    }
}

TEST_F (Sweep, NoTempoOrPositionHangsABlockOrDisturbsTheLevel)
{
    for (const auto bpm : { 1e-300, 1e-37, 1e-3, 1e9, 3e38, 1e300 })
    {
        for (const auto ppq : { -1e300, -1e15, -1e-300, 1e15, 1e300 })
        {
            transport.bpm = bpm;
            jumpTo (ppq);
            ASSERT_LT (peak (process (noise (1024))), 1.0f) << bpm << " bpm at " << ppq;
        }
    }
}

TEST_F (Sweep, ZeroMovesTheCentreAndTheDelayIsHeldBetweenZeroAndSixMilliseconds)
{
    struct Case
    {
        float zero, depth, lowest, highest;
    };

    for (const auto& c : { Case { 1, 0, 48, 48 }, { 3, 100, 0, 144 }, { -3, 100, -144, 0 }, { -1, 50, -120, 24 } })
    {
        set ("Zero", c.zero);
        set ("Depth", c.depth);
        processor.reset();

        const auto range =
            process (probe.ramp (sampleRate)).findMinMax (0, SweepProbe::settling, sampleRate - SweepProbe::settling);
        EXPECT_NEAR (range.getStart(), c.lowest, 0.5f) << c.zero;
        EXPECT_NEAR (range.getEnd(), c.highest, 0.5f) << c.zero;
    }
}
} // namespace
