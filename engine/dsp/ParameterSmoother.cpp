#include "engine/dsp/ParameterSmoother.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr float cornerPeriodSeconds = 0.25f;
constexpr float nearlyZero = 1.0e-6f;
} // namespace

void ParameterSmoother::prepare (float sampleRate)
{
    coeff = (float) (1.0 - std::exp (-twoPi / (double) (cornerPeriodSeconds * sampleRate)));
}

void ParameterSmoother::process (float target, float* out, int n)
{
    if (std::isnan (target))
        target = current;

    jumpIfArmed (target);

    // In single precision a glide stalls just short of its target, so "settled" means that a step changes nothing.
    if (onePoleStep (current, target, coeff) == current)
    {
        std::fill_n (out, n, current);
        return;
    }

    auto value = current;

    for (int i = 0; i < n; ++i)
        out[i] = value = onePoleStep (value, target, coeff);

    current = value;
}

void ParameterSmoother::landOnZero (float* out, int n)
{
    const auto land = [] (float value) { return std::abs (value) <= nearlyZero ? 0.0f : value; };

    std::transform (out, out + n, out, land);
    current = land (current);
}
