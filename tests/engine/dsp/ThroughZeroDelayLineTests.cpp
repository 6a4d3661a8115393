/*
 * Probes the delay line mostly through impulse responses, in which the swept tap, the fixed
 * reference tap and each echo show up as separate samples. The output crossfades between the sum
 * and the difference of the taps according to the sign of the feedback, so most tests first call
 * the fixture's prepare, which runs one second of silence to settle it.
 */
#include "engine/dsp/ThroughZeroDelayLine.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
using Samples = std::vector<float>;

struct ThroughZeroDelayLineTest : testing::Test
{
    /** Prepares, and lets the crossfade between sum and difference settle for the sign of `feedback`. */
    void prepare (float rate, float feedback)
    {
        line.prepare (rate);
        process (Samples ((std::size_t) rate), 0.0f, feedback);
        // Clears the audio history but not the crossfade; without that, the silence above would
        // settle nothing.
        line.reset();
    }

    Samples process (const Samples& input, float delaySeconds, float feedback)
    {
        const Samples delays (input.size(), delaySeconds), feedbacks (input.size(), feedback);
        Samples output (input.size());
        line.process (input.data(), delays.data(), feedbacks.data(), output.data(), (int) input.size());
        return output;
    }

    Samples impulseResponse (float delaySeconds, float feedback)
    {
        Samples impulse (600);
        impulse[0] = 1.0f;
        return process (impulse, delaySeconds, feedback);
    }

    ThroughZeroDelayLine line;
};

TEST_F (ThroughZeroDelayLineTest, TheReferenceTapIsThreeMillisecondsInWholeSamplesAtEveryRate)
{
    // 3 ms are 529.2 samples at 176400 Hz and 132.3 at 44100 Hz, and the tap sits on the whole
    // sample. The undelayed swept tap gives the one at index 0.
    for (const auto& [rate, delay] : { std::pair { 176400.0f, 529u }, { 96000.0f, 288u }, { 44100.0f, 132u } })
    {
        prepare (rate, 0.0f);
        const auto response = impulseResponse (0.0f, 0.0f);

        for (std::size_t i = 0; i < response.size(); ++i)
            ASSERT_NEAR (response[i], i == 0 || i == delay ? 1.0f : 0.0f, 1e-3f) << rate << " Hz, sample " << i;
    }
}

TEST_F (ThroughZeroDelayLineTest, InterpolatesHalfASampleWithTheHermiteWeights)
{
    prepare (48000.0f, 0.0f);
    const auto response = impulseResponse (10.5f / 48000.0f, 0.0f);
    const float weights[] { 0.0f, -0.0625f, 0.5625f, 0.5625f, -0.0625f, 0.0f };

    // A delay of 10.5 samples lies between 10 and 11, so the four weights fall on samples 9 to 12,
    // with a zero checked on either side.
    for (std::size_t i = 0; i < std::size (weights); ++i)
        EXPECT_NEAR (response[8 + i], weights[i], 1e-3f) << i;
}

TEST_F (ThroughZeroDelayLineTest, OnlyPositiveFeedbackIsEasedOffAtShortDelays)
{
    constexpr auto rate = 40000.0f;
    const auto dcBlockerGain = std::exp (-6.2831853f * 20.0f / rate);

    struct Case
    {
        std::size_t delaySamples;
        float feedback, gain;
    };

    for (const auto& c : { Case { 0, 0.5f, 0.45f }, { 2, 0.5f, 0.475f }, { 4, 0.5f, 0.5f }, { 0, -0.5f, -0.5f } })
    {
        prepare (rate, c.feedback);
        const auto response = impulseResponse ((float) c.delaySamples / rate, c.feedback);
        // Feedback takes one sample more than the delay, so a delay of 4 peaks at 4 and echoes at
        // 9. Dividing the two cancels the swept tap's own sign and leaves the loop gain: 0.5 is
        // cut to 0.45 at no delay and is whole again at 4 samples.
        const auto firstEcho = response[2 * c.delaySamples + 1] / response[c.delaySamples];

        EXPECT_NEAR (firstEcho, c.gain * dcBlockerGain, 5e-4f) << c.delaySamples << " samples, " << c.feedback;
    }
}

TEST_F (ThroughZeroDelayLineTest, FeedsNoSteadyOffsetBack)
{
    prepare (48000.0f, 0.9f);
    // Two taps of 0.25 add up to 0.5. If the loop passed the offset, the swept tap alone would
    // climb towards 0.25 / (1 - 0.9) = 2.5.
    EXPECT_NEAR (process (Samples (96000, 0.25f), 0.001f, 0.9f).back(), 0.5f, 1e-3f);
}

TEST_F (ThroughZeroDelayLineTest, StartsAsTheDifferenceOfTheTapsAndKeepsItsCrossfadeOverAReset)
{
    line.prepare (44100.0f);
    // The crossfade starts at -1 and has taken one smoothing step towards +1 by the first sample.
    EXPECT_FLOAT_EQ (impulseResponse (0.0f, 0.0f)[0], -1.0f + 2.0f * 0.000569741067f);

    prepare (44100.0f, 0.0f);
    line.prepare (48000.0f);
    EXPECT_NEAR (impulseResponse (0.0f, 0.0f)[0], 1.0f, 1e-3f);
}

TEST_F (ThroughZeroDelayLineTest, ANonFiniteSampleIsForgottenAtTheEndOfItsBlock)
{
    for (const auto bad : { NAN, INFINITY })
    {
        // The first and the last sample of the block; a bad last one has no later sample in its
        // block to reveal it.
        for (const auto position : { 0u, 511u })
        {
            prepare (48000.0f, 0.5f);
            const auto clean = impulseResponse (0.002f, 0.5f);

            Samples input (512, 0.1f);
            input[position] = bad;
            process (input, 0.002f, 0.5f);

            EXPECT_EQ (impulseResponse (0.002f, 0.5f), clean) << bad << " at " << position;
        }
    }
}
} // namespace
