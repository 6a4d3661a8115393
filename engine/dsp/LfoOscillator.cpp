#include "engine/dsp/LfoOscillator.h"

#include "engine/dsp/LfoWaveform.h"
#include "engine/dsp/OnePole.h"

#include <cmath>

namespace
{
/** Brings any value into [0, 1), so that it is always safe as a table position. */
float wrapPhase (float p)
{
    if (p >= 0.0f && p < 1.0f)
        return p;

    // An absurd tempo can advance the phase by many cycles in one sample.
    p -= std::floor (p);
    return p < 1.0f ? p : 0.0f;
}
} // namespace

LfoOscillator::LfoOscillator() : sineTable (tableSize)
{
    for (std::size_t i = 0; i < sineTable.size(); ++i)
    {
        // The last bit of sinf differs between C libraries; the double sine, rounded once, is the same on all.
        const auto angle = (float) ((double) i * twoPi * (1.0 / tableSize));
        sineTable[i] = (float) std::sin ((double) angle);
    }
}

void LfoOscillator::prepare (float newSampleRate)
{
    sampleRate = newSampleRate;
    samplePeriod = 1.0f / newSampleRate;
}

template <typename Emit>
void LfoOscillator::run (const float* frequency, const float* phaseOffset, int n, Emit emit)
{
    auto p = phase;

    for (int i = 0; i < n; ++i)
    {
        if (i == restartAtSample)
        {
            p = 0.0f;
            restartAtSample = noRestart;
        }

        emit (i, phaseOffset != nullptr ? wrapPhase (p + phaseOffset[i]) : p);
        p = wrapPhase (frequency[i] * samplePeriod + p);
    }

    phase = p;
}

void LfoOscillator::process (int waveform, const float* frequency, const float* phaseOffset, float* out, int n)
{
    if (pendingSyncPosition >= 0.0)
        resync (frequency[0]);

    switch (static_cast<LfoWaveform> (waveform))
    {
        case LfoWaveform::Sine:
            return run (frequency, phaseOffset, n, [&] (int i, float p) { out[i] = sine (p); });
        case LfoWaveform::Triangle:
            return run (frequency, phaseOffset, n, [&] (int i, float p) { out[i] = LfoShapes::triangle (p); });
        case LfoWaveform::Trapezoid:
            return run (frequency, phaseOffset, n, [&] (int i, float p) { out[i] = LfoShapes::trapezoid (p); });
        case LfoWaveform::Parabolic:
            return run (frequency, phaseOffset, n, [&] (int i, float p) { out[i] = LfoShapes::parabolic (p); });
        case LfoWaveform::Warped:
            return run (frequency, phaseOffset, n, [&] (int i, float p) { out[i] = LfoShapes::warped (p); });
    }

    run (frequency, phaseOffset, n, [] (int, float) {});
}

void LfoOscillator::resync (float frequency)
{
    const auto period = 1.0 / (double) frequency;
    const auto seconds = (double) samplePeriod * pendingSyncPosition;

    // Rounding can land exactly on the end of the cycle, which is its start.
    phase = wrapPhase ((float) (std::fmod (seconds, period) / period));
    pendingSyncPosition = -1.0;
}

float LfoOscillator::sine (float p) const
{
    const auto x = (float) tableSize * p;
    const auto k0 = (int) x;
    const auto k1 = k0 + 1 < tableSize ? k0 + 1 : 0;
    const auto* table = sineTable.data();

    return (table[k1] - table[k0]) * (x - (float) k0) + table[k0];
}
