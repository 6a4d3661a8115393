#pragma once

#include "engine/dsp/ParameterSmoother.h"

#include <vector>

/** One channel of the flanger: a feedback delay line with a fixed reference tap and a swept tap.

    The swept tap can pass through the reference tap's delay, which is the "zero" of through-zero flanging.
    The taps are added, or for negative feedback subtracted. Only prepare() allocates.
*/
class ThroughZeroDelayLine
{
public:
    static constexpr float referenceDelaySeconds = 0.003f;

    void prepare (float newSampleRate);

    /** Silences the line. The crossfade between sum and difference keeps its place. */
    void reset();

    /** Needs a prior prepare(). `delaySeconds` is the swept tap's delay and `feedback` runs from -1 to 1.

        A block that leaves a NaN or an infinity in the line ends with a reset(), so the next one is clean.
    */
    void process (const float* input, const float* delaySeconds, const float* feedback, float* output, int n);

private:
    static constexpr float maxDelay = 0.1f;

    float readSweptTap (float delaySeconds) const;
    float delayByReference (float sample);

    float sampleRate = 44100.0f;

    std::vector<float> buffer;
    int length = 0;
    int writeIndex = 0;

    std::vector<float> referenceBuffer;
    int referenceLength = 0;
    int referenceWriteIndex = 0;
    int zeroDelaySamples = 0;

    float feedbackSample = 0.0f;
    float dcCoeff = 0.0f;
    float dcState = 0.0f;

    /** 0 for the difference of the taps, 1 for their sum. */
    ParameterSmoother polaritySmoother;
};
