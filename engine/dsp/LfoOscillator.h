#pragma once

#include <vector>

/** The low-frequency oscillator that sweeps the delay: one value from -1 to 1 per sample.

    Only the constructor allocates. Whatever the frequency or position, the phase stays in [0, 1).
*/
class LfoOscillator
{
public:
    LfoOscillator();

    /** Sets the rate and leaves the phase alone. */
    void prepare (float newSampleRate);

    /** Restarts the phase at the next sample. This wins over a pending resync. */
    void reset() { restartAtSample = 0; }

    /** Renders `n` values.

        @param waveform     an LfoWaveform index; any other advances the phase and leaves `out` alone
        @param frequency    hertz per sample; holds at least one value even when `n` is 0
        @param phaseOffset  cycles per sample by which the output leads the phase, or nullptr
    */
    void process (int waveform, const float* frequency, const float* phaseOffset, float* out, int n);

    float getSampleRate() const { return sampleRate; }

    /** A host position in samples from which the next process() derives the phase; negative for none. */
    double pendingSyncPosition = -1.0;

private:
    static constexpr int tableSize = 2048;
    static constexpr int noRestart = -1;

    void resync (float frequency);
    float sine (float p) const;

    template <typename Emit>
    void run (const float* frequency, const float* phaseOffset, int n, Emit emit);

    float sampleRate = 0.0f;
    float samplePeriod = 0.0f;
    float phase = 0.0f;
    int restartAtSample = noRestart;
    std::vector<float> sineTable;
};
