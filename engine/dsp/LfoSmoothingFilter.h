#pragma once

/** Rounds off the corners of the oscillator's output: two one-pole low-passes at 500 Hz in series.

    When new, and after reset(), it starts from its first input value. Allocates nothing.
*/
class LfoSmoothingFilter
{
public:
    void prepare (float sampleRate);
    void reset() { state = State::armed; }

    /** `output` may be `input`, which must hold at least one value even when `n` is 0. */
    void process (const float* input, float* output, int n);

private:
    enum class State
    {
        running,
        armed
    };

    float coeff = 0.0f;
    float stage1 = 0.0f;
    float stage2 = 0.0f;
    State state = State::armed;
};
