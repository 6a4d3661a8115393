/*
 * Renders short pieces of noise, sine and clicks through the processor and compares them with a
 * second run that should agree, or with levels worked out by hand. After prepare alone the
 * controls still glide up from zero; a reset puts them at their values at once and clears the
 * echoes. Comparisons rely on noise returning the same samples on each call, and sine at 0 Hz
 * serves as silence.
 */
#include "tests/support/ExpectedAssertions.h"
#include "tests/support/Instance.h"

#include <gtest/gtest.h>

#include <numeric>

using namespace test;

namespace
{
struct Processor : testing::Test, Instance
{
};

TEST_F (Processor, MixBlendsTheDrySignalWithTheWetSignalAtItsLevel)
{
    // A new Instance for each render keeps the echoes and glides of one out of the next.
    const auto render = [] (float level, float mix)
    {
        Instance instance;
        instance.set ("Level", level);
        instance.set ("Mix", mix);
        instance.start();
        return instance.process (noise (2000));
    };

    EXPECT_EQ (largestDifference (render (100.0f, 0.0f), noise (2000)), 0.0f);

    // The wet signal at full Level and Mix is scaled by 0.5 for Level 50 and by 0.25 for Mix 25.
    // The dry signal keeps the other 0.75.
    auto expected = render (100.0f, 100.0f);
    expected.applyGain (0.5f * 0.25f);

    for (auto channel : { 0, 1 })
        expected.addFrom (channel, 0, noise (2000), channel, 0, 2000, 0.75f);

    EXPECT_LT (largestDifference (render (50.0f, 25.0f), expected), 1e-6f);
}

TEST_F (Processor, ControlsGlideFromZeroUntilTheFirstReset)
{
    set ("Level", 0.0f);
    // No reset follows yet, as it would end the glide that is checked here.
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

TEST_F (Processor, AfterAResetNothingThatCameBeforeIsHeard)
{
    const auto renderAfter = [] (float earlierPosition)
    {
        Instance instance;

        const auto setKnobs = [&] (float position)
        {
            for (const auto* id : { "Zero", "Feedback", "Level", "Mix", "Frequency", "Depth", "Stereo" })
                instance.parameter (id).setValueNotifyingHost (position);
        };

        // The two runs differ in this first position alone, so a difference in the output would be
        // something that outlasted the reset.
        setKnobs (earlierPosition);
        instance.start();
        instance.process (noise (5000));

        // At so short a delay, even the first millisecond of the sweep is heard.
        setKnobs (0.6f);
        instance.set ("Zero", -2.9f);
        // Comes after the knobs have moved, so that the controls take the new values at once and
        // do not glide there from the earlier ones.
        instance.processor.reset();
        return instance.process (noise (2000));
    };

    EXPECT_EQ (largestDifference (renderAfter (0.7f), renderAfter (0.9f)), 0.0f);
}

TEST_F (Processor, ATailDiesAwayWithoutTheSlowDenormalNumbers)
{
    start();
    process (noise (1000));
    const auto tail = process (sine (0.0, sampleRate));

    // Subnormal floats lie below about 1.2e-38, and many processors handle them slowly. A tail
    // that shrinks with every round of feedback would pass through that range if nothing cut it
    // off.
    EXPECT_TRUE (std::none_of (tail.getReadPointer (0), tail.getReadPointer (0) + sampleRate,
                               [] (float sample) { return std::fpclassify (sample) == FP_SUBNORMAL; }));
}

TEST_F (Processor, AKnobThatJumpsWhileAudioRunsMakesNoClick)
{
    for (const auto* id : { "Zero", "Feedback", "Level", "Mix", "Depth", "Stereo" })
    {
        const auto render = [id] (float position, int frames)
        {
            Instance instance;
            instance.set ("Frequency", 2.0f);
            instance.start();
            instance.process (sine (100.0, sampleRate / 10));
            // Up to here the renders for both positions are the same, so the jump is the sole
            // difference between them.
            instance.parameter (id).setValueNotifyingHost (position);
            return instance.process (sine (100.0, frames));
        };

        // The distance between the two outputs shows how far the control has got. Without a glide,
        // most of it would be there within 6 ms, well over the quarter allowed below.
        const auto changeWithin = [&] (int frames)
        { return largestDifference (render (0.55f, frames), render (0.95f, frames)); };

        // Feedback takes 3 ms to be heard at all. After 6 ms a glide has only begun.
        EXPECT_LT (changeWithin (framesIn (0.006)), 0.25f * changeWithin (framesIn (0.25))) << id;
    }
}

TEST_F (Processor, LevelMixFeedbackAndZeroMovedWhileAudioRunsShapeTheEchoesOfAClick)
{
    struct Move
    {
        const char* id;
        float value;
        // 3 ms plus Zero: a Zero of 2 gives 5 ms, a Zero of 1 gives 4 ms.
        double sweptMilliseconds;
        // Expected levels of the click: dry at 0 ms, reference at 3 ms, swept at sweptMilliseconds
        // and repeat at twice that. After the fifth move, Mix 75 and Level 100 give 0.75 for the
        // reference, Feedback -40 turns the swept tap over to -0.75, and the repeat is -0.75 x
        // -0.4 = 0.3.
        float dry, reference, swept, repeat;
    };

    // Each move adds to those before it.
    const Move moves[] {
        { "Zero", 2.0f, 5.0, 0.0f, 0.5f, 0.5f, 0.25f },          { "Level", 100.0f, 5.0, 0.0f, 1.0f, 1.0f, 0.5f },
        { "Feedback", 80.0f, 5.0, 0.0f, 1.0f, 1.0f, 0.8f },      { "Mix", 75.0f, 5.0, 0.25f, 0.75f, 0.75f, 0.6f },
        { "Feedback", -40.0f, 5.0, 0.25f, 0.75f, -0.75f, 0.3f }, { "Zero", 1.0f, 4.0, 0.25f, 0.75f, -0.75f, 0.3f },
    };

    // Two rates show that the delays are times and not counts of samples.
    for (const auto newRate : { 44100.0, 96000.0 })
    {
        Instance instance;
        instance.rate = newRate;
        // Without depth the swept tap stands still, so its echo has a fixed place.
        instance.set ("Depth", 0.0f);
        instance.start();
        instance.process (noise (blockSize));

        for (const auto& move : moves)
        {
            instance.set (move.id, move.value);

            // Once the glide is over, each channel gets a click at a time of its own.
            const double clickSeconds[] { 0.4, 0.4005 };
            // At least 19.5 ms remain after each click, enough for the latest echo, which comes 10
            // ms behind it.
            auto audio = sine (0.0, instance.framesIn (0.42));

            // The clicks lie 0.5 ms apart, about 22 samples at 44100 Hz, so a channel that carried
            // the other one's echoes would show nothing within the nine samples summed below.
            for (const auto channel : { 0, 1 })
                audio.setSample (channel, instance.framesIn (clickSeconds[channel]), 1.0f);

            audio = instance.process (audio);

            for (const auto channel : { 0, 1 })
            {
                SCOPED_TRACE (testing::Message()
                              << move.id << " " << move.value << ", " << newRate << " Hz, channel " << channel);

                // An echo that falls between samples is spread over its neighbours.
                const auto echoAfter = [&] (double milliseconds)
                {
                    const auto* at = audio.getReadPointer (
                        channel, instance.framesIn (clickSeconds[channel] + 0.001 * milliseconds));
                    return std::accumulate (at - 4, at + 5, 0.0f);
                };

                EXPECT_NEAR (echoAfter (0.0), move.dry, 0.02f);
                EXPECT_NEAR (echoAfter (3.0), move.reference, 0.02f);
                EXPECT_NEAR (echoAfter (move.sweptMilliseconds), move.swept, 0.02f);

                // The DC blocker takes a little from what is fed back.
                EXPECT_NEAR (echoAfter (2.0 * move.sweptMilliseconds), move.repeat, 0.04f);
            }
        }
    }
}

TEST_F (Processor, AFirstBlockOfNoSamplesLeavesNoTrace)
{
    // The yardstick is an instance that gets no empty block.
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
        // With Sync on, the sweep depends on the host's position, so if a long block is handled in
        // pieces, the position must run on from one to the next.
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

    // An output without an input holds whatever the host has left there.
    ASSERT_TRUE (processor.setChannelLayoutOfBus (true, 0, juce::AudioChannelSet::mono()));
    // noise fills both channels, but with a mono input the second one is just a leftover and must
    // come out silent.
    EXPECT_EQ (process (noise (64)).getMagnitude (1, 0, 64), 0.0f);
}

TEST_F (Processor, PassesAudioThroughFromAnUnusableSampleRateToTheNextGoodOne)
{
    // The limit lies between 9.9, refused here, and 10, taken below.
    for (const auto badRate : { 0.0, 9.9, -48000.0, 1e30, (double) INFINITY, (double) NAN })
    {
        // Each round begins at a good rate, which also shows that the pass-through of the round
        // before has ended.
        start();
        EXPECT_GT (largestDifference (process (noise (64)), noise (64)), 0.1f) << "before " << badRate;

        processor.prepareToPlay (badRate, blockSize);
        processor.reset();
        EXPECT_EQ (largestDifference (process (noise (64)), noise (64)), 0.0f) << badRate;
    }

    processor.prepareToPlay (10.0, blockSize);
    EXPECT_LT (peak (process (noise (64))), 1.0f);
}

TEST_F (Processor, FeedbackAtZeroAddsTheTapsWhereverItCameFrom)
{
    set ("Depth", 0.0f);

    // A negative Feedback turns the swept tap over. If it stayed so at 0, the taps would cancel,
    // 0.5 - 0.5 = 0, and not add up to 1.
    for (const auto from : { -50.0f, 50.0f })
    {
        set ("Feedback", from);
        start();
        process (noise (sampleRate));

        // Two taps at one place, at half the level.
        set ("Feedback", 0.0f);
        // Measured over the last tenth of the second, when the glide to 0 is over.
        EXPECT_NEAR (peak (process (sine (100.0, sampleRate)), sampleRate * 9 / 10), 1.0f, 0.01f) << from;
    }
}

TEST_F (Processor, ANaNFromTheHostDoesNotOutlastTheParametersNextValue)
{
    // JUCE's range class asserts on a position that is not between 0 and 1, and NaN is not.
    const ExpectedAssertions aboutTheRange { "juce_NormalisableRange.h" };

    const auto render = [] (int index, bool withNaN)
    {
        Instance instance;
        instance.transport.ppqPosition = 1.0;
        instance.start();
        instance.process (noise (blockSize));

        auto& changed = *instance.processor.getParameters()[index];
        // The run without NaN sets the value that is already there, so both runs make the same
        // calls.
        changed.setValueNotifyingHost (withNaN ? NAN : changed.getValue());
        EXPECT_LT (peak (instance.process (noise (blockSize))), 1.0f) << index;

        // From here both runs get the same input, so a difference that lasts would be a trace of
        // the NaN in the processor's state.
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
    // Even a block without samples passes the tempo on.
    process (noise (0));
    EXPECT_EQ (processor.hostTempo, 87.5f);

    auto audio = noise (64);
    juce::MidiBuffer midi;
    // This call goes past the transport, so the tempo of 87.5 must give way to 120 and not linger.
    processor.processBlock (audio, midi);
    EXPECT_EQ (processor.hostTempo, 120.0f);
}
} // namespace
