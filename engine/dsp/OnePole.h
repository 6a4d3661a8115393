#pragma once

inline constexpr double twoPi = 6.283185307179586;

/** One step of a one-pole low-pass from `state` toward `input`. The order of the operations is part of the sound. */
inline float onePoleStep (float state, float input, float coeff)
{
    return (input - state) * coeff + state;
}
