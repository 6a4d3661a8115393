/*
 * Runs each sample through two one-pole stages that share one coefficient, the second fed by the
 * first's fresh output. prepare() has to set that coefficient first: at its initial 0 the output
 * would stay at its starting value.
 */
#include "engine/dsp/LfoSmoothingFilter.h"

#include "engine/dsp/OnePole.h"

#include <cmath>

namespace
{
constexpr float cornerPeriodSeconds = 0.002f;
}

void LfoSmoothingFilter::prepare (float sampleRate)
{
    const auto exponent = (float) (-twoPi / (double) (cornerPeriodSeconds * sampleRate));
    coeff = (float) (1.0 - (double) std::exp (exponent));
}

void LfoSmoothingFilter::process (const float* input, float* output, int n)
{
    if (state == State::armed)
    {
        // Both stages take the first input value, so the output does not ramp up from 0.
        stage1 = stage2 = input[0];
        state = State::running;
    }

    // Locals stay in registers; the compiler must assume that writing `output` changes the members.
    auto first = stage1, second = stage2;

    for (int i = 0; i < n; ++i)
    {
        first = onePoleStep (first, input[i], coeff);
        second = onePoleStep (second, first, coeff);
        output[i] = second;
    }

    stage1 = first;
    stage2 = second;
}
