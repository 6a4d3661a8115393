#include "tests/support/Instance.h"

#include <gtest/gtest.h>

#include <numeric>

using namespace test;

namespace
{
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

    Audio measure (int frames)
    {
        return probe.measure (frames, [this] (Audio ramp) { return process (ramp); });
    }

    /** Runs some blocks and returns the swept delay at their end, in samples after the reference tap.

        Both channels must agree on it.
    */
    float run (int blocks = 2)
    {
        const auto sweep = measure (blocks * blockSize);
        const auto last = sweep.getNumSamples() - 1;

        EXPECT_NEAR (sweep.getSample (1, last), sweep.getSample (0, last), 0.1f) << "the right channel differs";
        return sweep.getSample (0, last);
    }

    /** What run() gives for a sweep that was at this phase when it began. */
    double from (double phase, double hertz = 1.0) const
    {
        return SweepProbe::sineAt (phase + 2.0 * blockSize / rate * hertz, hertz, rate);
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

        const auto sweep = measure (sampleRate);

        for (const auto channel : { 0, 1 })
        {
            const auto range = sweep.findMinMax (channel, SweepProbe::settling, sampleRate - SweepProbe::settling);
            EXPECT_NEAR (range.getStart(), c.lowest, 0.5f) << c.zero;
            EXPECT_NEAR (range.getEnd(), c.highest, 0.5f) << c.zero;
        }
    }
}

/** The same, prepared again for another sample rate. */
struct SweepAtRate : Sweep, testing::WithParamInterface<int>
{
    SweepAtRate()
    {
        rate = GetParam();
        start();
    }

    /** One channel's sweep, as heard over at least two cycles. */
    struct Shape
    {
        double reachInMilliseconds, hertz, fullness, firstRiseInSeconds;
    };

    Shape shapeOf (const Audio& sweep, int channel) const
    {
        const auto *begin = sweep.getReadPointer (channel), *end = begin + sweep.getNumSamples();
        const auto reach = sweep.getMagnitude (channel, 0, sweep.getNumSamples());

        const auto nextRise = [&] (const float* start)
        {
            const auto* trough = std::find_if (start, end, [&] (float delay) { return delay < -0.5f * reach; });
            return std::find_if (trough, end, [&] (float delay) { return delay > 0.5f * reach; });
        };

        const auto *first = nextRise (begin), *second = nextRise (first);
        const auto frames = (double) (second - first);
        const auto area =
            std::accumulate (first, second, 0.0, [] (double sum, float delay) { return sum + std::abs (delay); });

        return { 1000.0 * reach / rate, rate / frames, area / frames / reach, (double) (first - begin) / rate };
    }
};

INSTANTIATE_TEST_SUITE_P (, SweepAtRate, testing::Values (44100, 96000), testing::PrintToStringParamName());

TEST_P (SweepAtRate, FollowsEachOfItsParametersMovedWhileAudioRuns)
{
    struct Move
    {
        const char* id;
        float value;
        double reachInMilliseconds, hertz;
        double fullness; // the area under the shape, over that of a square wave
        double leadInCycles;
    };

    // Each move adds to those before it.
    const Move moves[] {
        { "RateDenominator", 16.0f, 3.0, 4.0, 0.637, 0.0 }, { "RateNumerator", 1.0f, 3.0, 8.0, 0.637, 0.0 },
        { "Frequency", 5.0f, 3.0, 8.0, 0.637, 0.0 },        { "Sync", 0.0f, 3.0, 5.0, 0.637, 0.0 },
        { "Frequency", 7.0f, 3.0, 7.0, 0.637, 0.0 },        { "Depth", 60.0f, 1.8, 7.0, 0.637, 0.0 },
        { "Stereo", 40.0f, 1.8, 7.0, 0.637, 0.2 },          { "Waveform", 1.0f, 1.8, 7.0, 0.5, 0.2 },
        { "Waveform", 2.0f, 1.8, 7.0, 0.75, 0.2 },          { "Waveform", 3.0f, 1.8, 7.0, 0.8, 0.2 },
        { "Waveform", 4.0f, 1.8, 7.0, 0.25, 0.2 },          { "Sync", 1.0f, 1.8, 8.0, 0.25, 0.2 },
    };

    run();

    for (const auto& move : moves)
    {
        SCOPED_TRACE (testing::Message() << move.id << " " << move.value);
        set (move.id, move.value);

        // A new ramp keeps the numbers small enough to be exact.
        probe = {};
        measure (framesIn (0.3));

        const auto sweep = measure (framesIn (2.5 / move.hertz));
        const auto left = shapeOf (sweep, 0), right = shapeOf (sweep, 1);

        // The filter rounds off the pointed shapes a little.
        for (const auto& shape : { left, right })
        {
            EXPECT_NEAR (shape.reachInMilliseconds, move.reachInMilliseconds, 0.08);
            EXPECT_NEAR (shape.hertz, move.hertz, 0.03);
            EXPECT_NEAR (shape.fullness, move.fullness, 0.015);
        }

        const auto lead = (left.firstRiseInSeconds - right.firstRiseInSeconds) * move.hertz;
        EXPECT_NEAR (std::remainder (lead, 1.0), move.leadInCycles, 0.01);
    }
}

TEST_P (SweepAtRate, EveryTurnOfALoopRealignsItWithoutAJoltButOnlyWithSyncOn)
{
    const auto turnOfTheLoop = [&]
    {
        run (20);
        transport.ppqPosition = 3.5;
        transport.timeInSamples = framesIn (1.75);
    };

    transport.timeInSamples = framesIn (1.75);

    for (auto turn = 0; turn < 2; ++turn)
    {
        turnOfTheLoop();
        EXPECT_NEAR (run(), from (0.75), 1.0) << turn;
    }

    // The sweep takes a moment to get there: one time constant of the filter covers a quarter of the way.
    turnOfTheLoop();
    transport.isPlaying = false;
    const auto before = run();
    transport.isPlaying = true;
    const auto sweep = measure (2 * blockSize);

    for (const auto channel : { 0, 1 })
    {
        const auto soonAfter = sweep.getSample (channel, framesIn (1.0 / (test::twoPi * 500.0)) - 1);
        EXPECT_NEAR ((soonAfter - before) / (SweepProbe::sineAt (0.75, 0.0, rate) - before), 0.27, 0.04) << channel;
    }

    // A free sweep runs on, here through the 22 blocks since it was last aligned.
    set ("Sync", 0.0f);
    set ("Frequency", 1.0f);
    turnOfTheLoop();
    EXPECT_NEAR (run(), from (0.75 + 22.0 * blockSize / rate), 1.0);
}

TEST_P (SweepAtRate, LeavingSyncGlidesFromTheSyncedRateToTheFreeOne)
{
    set ("Frequency", 3.0f);
    run();
    set ("Sync", 0.0f);
    run (60);

    // A one-pole at 4 Hz is late by its time constant, and for that long the sweep has run 2 Hz too slowly.
    const auto cycles = (2.0 * 1.0 + 60.0 * 3.0) * blockSize / rate - 2.0 / (test::twoPi * 4.0);
    EXPECT_NEAR (run(), from (cycles, 3.0), 2.0);
}
} // namespace
