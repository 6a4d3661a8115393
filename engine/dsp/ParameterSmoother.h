#pragma once

#include "engine/dsp/OnePole.h"

/** Turns a stepwise control value into a per-sample signal through a 4 Hz one-pole.

    A new smoother glides from 0; after reset() it jumps to its next target. Allocates nothing.
*/
class ParameterSmoother
{
public:
    void prepare (float sampleRate);
    void reset() { state = State::armed; }

    /** Writes `n` values that move toward `target`. For a NaN they stay where they are. */
    void process (float target, float* out, int n);

    /** Ends a glide toward 0: what process() has just written becomes exactly 0 from where it is nearly so. */
    void landOnZero (float* out, int n);

    /** Moves one sample toward `target` and returns the new value. */
    float next (float target)
    {
        jumpIfArmed (target);
        current = onePoleStep (current, target, coeff);
        return current;
    }

private:
    enum class State
    {
        running,
        armed
    };

    void jumpIfArmed (float target)
    {
        if (state == State::armed)
        {
            current = target;
            state = State::running;
        }
    }

    float coeff = 0.0f;
    float current = 0.0f;
    State state = State::running;
};
