/*
 * Runs a feedback delay loop one sample at a time. The input plus the fed-back sample goes into
 * two rings, one read at a swept, interpolated delay and the other at a fixed number of whole
 * samples, and a smoothed weight mixes the two reads. Only the swept read returns as feedback,
 * less its slow average, which keeps DC from building up. prepare() sizes both rings for the
 * sample rate; indexes and filter states carry over from block to block.
 */
#include "engine/dsp/ThroughZeroDelayLine.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr double referenceRingSeconds = 0.1;
constexpr float dcCornerHz = 20.0f;

/** Below this delay positive feedback is eased off, down to 0.9 of its value at no delay. */
constexpr float shortDelaySeconds = 0.0001f;
constexpr float easingPerSecond = 1000.0f;

float feedbackGain (float feedback, float delaySeconds)
{
    // At 0.00004 s the delay falls short by 0.00006 s, which gives a factor of 1 - 0.06 = 0.94.
    if (feedback > 0.0f && delaySeconds < shortDelaySeconds)
        return feedback * std::min (1.0f, 1.0f - (shortDelaySeconds - delaySeconds) * easingPerSecond);

    return feedback;
}

/** Four-point, third-order Hermite interpolation at the fraction `t` from x0 to x1. */
float hermite (float xm1, float x0, float x1, float x2, float t)
{
    const auto c1 = (float) (0.5 * (double) (x1 - xm1));
    const auto c2 = (float) ((double) xm1 - 2.5 * (double) x0 + 2.0 * (double) x1 - 0.5 * (double) x2);
    const auto c3 = (float) (0.5 * (double) (x2 - xm1) + 1.5 * (double) (x0 - x1));

    // At t = 0 this is x0, and at t = 1 the terms add up to x1, so neighbouring segments meet
    // without a step.
    return ((c3 * t + c2) * t + c1) * t + x0;
}

int nextInRing (int index, int ringLength)
{
    return index + 1 < ringLength ? index + 1 : 0;
}
} // namespace

void ThroughZeroDelayLine::prepare (float newSampleRate)
{
    sampleRate = newSampleRate;

    length = (int) (sampleRate * maxDelay);
    buffer = std::vector<float> ((std::size_t) length);

    referenceLength = (int) ((double) sampleRate * referenceRingSeconds);
    referenceBuffer = std::vector<float> ((std::size_t) referenceLength);
    // Cut to whole samples, so this tap needs no interpolation: at 44100 Hz, 132.3 becomes 132.
    zeroDelaySamples = (int) (sampleRate * referenceDelaySeconds);

    const auto dcOmega = (float) (twoPi / (double) sampleRate);
    dcCoeff = 1.0f - std::exp (dcOmega * -dcCornerHz);

    polaritySmoother.prepare (sampleRate);
    reset();
}

void ThroughZeroDelayLine::reset()
{
    std::fill (buffer.begin(), buffer.end(), 0.0f);
    std::fill (referenceBuffer.begin(), referenceBuffer.end(), 0.0f);
    writeIndex = referenceWriteIndex = 0;
    feedbackSample = dcState = 0.0f;
}

inline float ThroughZeroDelayLine::readSweptTap (float delaySeconds) const
{
    // The clamp limits the delay to the ring's length, so one wrap is enough. At 44100 Hz with
    // writeIndex 10, 0.001 s gives 10 - 44.1 = -34.1, which wraps to 4375.9: the fraction 0.9 from
    // sample 4375 to 4376.
    auto position = (float) writeIndex - std::min (maxDelay, std::max (0.0f, delaySeconds)) * sampleRate;

    if (position < 0.0f)
        position += (float) length;

    // Rounding can land exactly on the end of the ring, which is its start.
    const auto k = (int) position;
    const auto km1 = k > 0 ? k - 1 : length - 1;
    const auto k0 = k < length ? k : k - length;
    const auto k1 = nextInRing (k0, length);

    // After the newest sample comes the oldest. Interpolating toward that would lift the loop gain above 1.
    const auto k2 = k1 == writeIndex ? k1 : nextInRing (k1, length);

    const auto* ring = buffer.data();
    return hermite (ring[km1], ring[k0], ring[k1], ring[k2], position - (float) k);
}

inline float ThroughZeroDelayLine::delayByReference (float sample)
{
    auto* ring = referenceBuffer.data();
    ring[referenceWriteIndex] = sample;

    auto referenceReadIndex = referenceWriteIndex - zeroDelaySamples;

    if (referenceReadIndex < 0)
        referenceReadIndex += referenceLength;

    referenceWriteIndex = nextInRing (referenceWriteIndex, referenceLength);
    return ring[referenceReadIndex];
}

void ThroughZeroDelayLine::process (const float* input, const float* delaySeconds, const float* feedback, float* output,
                                    int n)
{
    auto ringsAreFinite = true;

    for (int i = 0; i < n; ++i)
    {
        const auto sumWeight = polaritySmoother.next (feedback[i] < 0.0f ? 0.0f : 1.0f);

        const auto sample = feedbackGain (feedback[i], delaySeconds[i]) * feedbackSample + input[i];
        // The write comes before the read, so that a swept delay of 0 finds the current sample.
        // writeIndex moves on only at the end of the pass, because readSweptTap() measures from
        // the newest sample.
        buffer[(std::size_t) writeIndex] = sample;
        ringsAreFinite &= std::isfinite (sample);

        const auto swept = readSweptTap (delaySeconds[i]);
        const auto reference = delayByReference (sample);
        // Halfway through a crossfade, at a weight of 0.5, the swept tap cancels out and the
        // reference alone remains.
        output[i] = (reference - swept) * (1.0f - sumWeight) + (reference + swept) * sumWeight;

        dcState = onePoleStep (dcState, swept, dcCoeff);
        feedbackSample = swept - dcState;

        writeIndex = nextInRing (writeIndex, length);
    }

    // The block's last feedbackSample has not reached a ring yet, so it is tested separately.
    if (! (ringsAreFinite && std::isfinite (feedbackSample)))
        reset();
}
