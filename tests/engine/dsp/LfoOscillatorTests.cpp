/*
 * Checks the oscillator against values worked out by hand. The fixture's render runs one block at
 * a constant frequency, and the oscillator keeps its phase between calls, so a second block in a
 * test shows where the first one left off. Tests place the phase with reset or with
 * pendingSyncPosition, which counts samples.
 */
#include "engine/dsp/LfoOscillator.h"
#include "engine/dsp/LfoWaveform.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
struct LfoOscillatorTest : testing::Test
{
    LfoOscillatorTest() { lfo.prepare (48000.0f); }

    std::vector<float> render (LfoWaveform waveform, float hertz, std::size_t n, float offset = 0.0f)
    {
        const std::vector<float> frequency (n, hertz), phaseOffset (n, offset);
        std::vector<float> out (n, untouched);
        lfo.process ((int) waveform, frequency.data(), offset > 0.0f ? phaseOffset.data() : nullptr, out.data(),
                     (int) n);
        return out;
    }

    // Lies outside the waveforms' range of -1 to 1, so a sample that was not written stands out.
    static constexpr float untouched = 9.0f;
    LfoOscillator lfo;
};

TEST_F (LfoOscillatorTest, DrawsTheFiveShapes)
{
    // The first half cycle in sixteenths; the second half is its negative.
    const std::pair<LfoWaveform, std::vector<float>> shapes[] {
        { LfoWaveform::Sine, { 0, 0.382683f, 0.707107f, 0.92388f, 1, 0.92388f, 0.707107f, 0.382683f } },
        { LfoWaveform::Triangle, { 0, 0.25f, 0.5f, 0.75f, 1, 0.75f, 0.5f, 0.25f } },
        { LfoWaveform::Trapezoid, { 0, 0.5f, 1, 1, 1, 1, 1, 0.5f } },
        { LfoWaveform::Parabolic, { 0, 0.683594f, 0.9375f, 0.996094f, 1, 0.996094f, 0.9375f, 0.683594f } },
        { LfoWaveform::Warped, { 0, 0.015625f, 0.125f, 0.421875f, 1, 0.421875f, 0.125f, 0.015625f } },
    };

    for (const auto& [waveform, half] : shapes)
    {
        lfo.reset();
        const auto out = render (waveform, 3000.0f, 32);

        for (std::size_t i = 0; i < out.size(); ++i)
            EXPECT_NEAR (out[i], i % 16 < 8 ? half[i % 8] : -half[i % 8], 1e-5f) << (int) waveform << " at " << i;
    }
}

TEST_F (LfoOscillatorTest, InterpolatesTheSineAllTheWayRoundItsTable)
{
    lfo.prepare (8192.0f);
    const auto out = render (LfoWaveform::Sine, 1.0f, 8192);

    for (std::size_t i = 0; i < out.size(); ++i)
        ASSERT_NEAR (out[i], std::sin (6.283185307 * (double) i / 8192.0), 2e-6) << i;
}

TEST_F (LfoOscillatorTest, ResyncDerivesThePhaseAndAnOffsetOnlyShiftsTheOutput)
{
    // 72000 samples are 1.5 s, which is 0.75 of a cycle at 0.5 Hz. The offset of 0.5 makes that
    // 1.25, the triangle's peak at 0.25; without it the next block finds the trough at 0.75.
    lfo.pendingSyncPosition = 72000.0;
    EXPECT_NEAR (render (LfoWaveform::Triangle, 0.5f, 1, 0.5f)[0], 1.0f, 1e-4f);
    EXPECT_NEAR (render (LfoWaveform::Triangle, 0.5f, 1)[0], -1.0f, 1e-4f);
}

TEST_F (LfoOscillatorTest, ARestartWinsOverAResync)
{
    lfo.reset();
    // Taken alone, this would start the block a quarter cycle in, at 1.
    lfo.pendingSyncPosition = 12000.0;
    EXPECT_EQ (render (LfoWaveform::Triangle, 1.0f, 1)[0], 0.0f);
}

TEST_F (LfoOscillatorTest, AResyncToTheStartOfACycleGivesNoSpike)
{
    for (auto bpm = 60; bpm <= 200; ++bpm)
    {
        for (auto cycle = 1; cycle <= 8; ++cycle)
        {
            // Rounding of the float frequency can put the phase just below a whole cycle, which
            // must still read as nearly zero.
            lfo.pendingSyncPosition = cycle * 48000.0 * 240.0 / bpm;
            ASSERT_NEAR (render (LfoWaveform::Sine, 1.0f / (240.0f / (float) bpm), 1)[0], 0.0f, 1e-4f) << bpm;
        }
    }
}

TEST_F (LfoOscillatorTest, AnUnknownShapeWritesNothingButAdvancesThePhase)
{
    // Four samples at 3000 Hz are a quarter cycle, so the triangle carries on at its peak.
    EXPECT_EQ (render (static_cast<LfoWaveform> (5), 3000.0f, 4), std::vector<float> (4, untouched));
    EXPECT_NEAR (render (LfoWaveform::Triangle, 3000.0f, 1)[0], 1.0f, 1e-5f);
}

TEST_F (LfoOscillatorTest, StaysInRangeAtAnyFrequencyAndPosition)
{
    // At the top, 2e37 Hz times 1e308 overflows even a double. A NaN output fails ASSERT_LE as
    // well.
    for (const auto hertz : { 0.0f, 1e-38f, 130001.0f, 2e37f })
    {
        for (const auto position : { 0.0, 1e18, 1e308 })
        {
            lfo.pendingSyncPosition = position;

            for (const auto value : render (LfoWaveform::Triangle, hertz, 16, 0.5f))
                ASSERT_LE (std::abs (value), 1.0f) << hertz << " Hz at " << position;
        }
    }
}
} // namespace
