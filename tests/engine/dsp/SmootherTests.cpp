/*
 * Checks how two smoothers start, glide and settle, from exact first steps and the values that
 * later blocks continue from.
 */
#include "engine/dsp/LfoSmoothingFilter.h"
#include "engine/dsp/ParameterSmoother.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
std::vector<float> render (ParameterSmoother& smoother, float target, std::size_t n)
{
    std::vector<float> out (n);
    smoother.process (target, out.data(), (int) n);
    return out;
}

TEST (ParameterSmoother, GlidesFromZeroWithACornerAtFourHertz)
{
    for (const auto& [rate, firstStep] : { std::pair { 44100.0f, 0.000569741067f }, { 48000.0f, 0.000523461727f } })
    {
        ParameterSmoother smoother;
        smoother.prepare (rate);
        // The block lasts one time constant, 44100 / (2 pi * 4) = 1754 samples at the lower rate,
        // after which the glide has covered 1 - 1/e of the way.
        const auto timeConstant = render (smoother, 1.0f, (std::size_t) (rate / (6.2831853f * 4.0f)));

        EXPECT_EQ (timeConstant.front(), firstStep);
        EXPECT_NEAR (timeConstant.back(), 1.0f - std::exp (-1.0f), 1e-3f);
    }
}

TEST (ParameterSmoother, JumpsOnceAfterAResetEvenInAnEmptyBlock)
{
    ParameterSmoother smoother;
    smoother.prepare (48000.0f);
    smoother.reset();
    render (smoother, 0.75f, 0);

    EXPECT_EQ (render (smoother, 0.75f, 4), std::vector<float> (4, 0.75f));
    // The jump is spent by now, so a new target moves the value by only one step of about 0.0005
    // of the distance.
    EXPECT_NEAR (render (smoother, 0.0f, 1)[0], 0.75f, 1e-3f);
}

TEST (ParameterSmoother, ASettledBlockHoldsTheValueAtWhichTheGlideStalled)
{
    ParameterSmoother smoother;
    smoother.prepare (48000.0f);
    // Close to the target the step gets too small to change a float, so the glide stops short of
    // 1. The next block must not leap over the rest.
    const auto stalled = render (smoother, 1.0f, 48000).back();

    EXPECT_LT (stalled, 1.0f);
    EXPECT_EQ (render (smoother, 1.0f, 4), std::vector<float> (4, stalled));
}

TEST (LfoSmoothingFilter, StartsFromItsFirstInputAndFollowsThroughTwoStages)
{
    constexpr auto coeff = 0.0687596798f;
    LfoSmoothingFilter filter;
    filter.prepare (44100.0f);

    for (const auto first : { -0.5f, 0.0f })
    {
        float signal[] { first, first, first + 1.0f };
        filter.process (signal, signal, 3);

        EXPECT_EQ (signal[0], first);
        EXPECT_EQ (signal[1], first);
        // Each stage passes on coeff of its input's step, so the unit step arrives as coeff
        // squared, about 0.0047.
        EXPECT_FLOAT_EQ (signal[2], first + coeff * coeff);
        filter.reset();
    }
}
} // namespace
