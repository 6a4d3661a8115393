#pragma once

/** The oscillator's shapes. The values are the choice indexes of "Waveform", which projects store. */
enum class LfoWaveform
{
    Sine,
    Triangle,
    Trapezoid,
    Parabolic,
    Warped
};

/** The shapes that need no table, for a position p in the cycle from 0 to 1.

    Each starts at 0, reaches +1 at a quarter and -1 at three quarters. Powers are multiplied out in double
    precision and rounded once: that is the value of powf, at a fraction of its cost.
*/
namespace LfoShapes
{
inline float triangle (float p)
{
    if (p <= 0.25f)
        return 4.0f * p;

    return p <= 0.75f ? 2.0f - 4.0f * p : 4.0f * p - 4.0f;
}

inline float trapezoid (float p)
{
    if (p <= 0.125f)
        return 8.0f * p;

    if (p <= 0.375f)
        return 1.0f;

    if (p <= 0.625f)
        return 4.0f - 8.0f * p;

    return p <= 0.875f ? -1.0f : 8.0f * p - 8.0f;
}

inline float parabolic (float p)
{
    const auto fourthPower = [] (double x) { return (float) ((x * x) * (x * x)); };
    return p <= 0.5f ? 1.0f - fourthPower (4.0f * p - 1.0f) : fourthPower (4.0f * p - 3.0f) - 1.0f;
}

inline float warped (float p)
{
    const double x = triangle (p);
    return (float) (x * x * x);
}
} // namespace LfoShapes
