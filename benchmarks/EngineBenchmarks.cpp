// Every benchmark does the work of one stereo block, so the signal objects' times add up against the whole block's.

#include "benchmarks/Workload.h"

#include <benchmark/benchmark.h>

namespace
{
constexpr auto n = Workload::blockSize;
constexpr auto rate = (float) test::sampleRate;
using Buffer = std::vector<float>;

// Runs the block once per iteration and reports the time per frame next to the benchmark's own
// time per block. A template parameter lets the callable be inlined into the timed loop.
template <typename Block>
void measure (benchmark::State& state, Block block)
{
    // Lasts until the function returns, so decaying signals are not timed with slow denormal
    // arithmetic.
    const juce::ScopedNoDenormals noDenormals;

    for ([[maybe_unused]] auto iteration : state)
    {
        block();
        // Counts as an access to memory, which keeps the compiler from dropping stores to output
        // buffers that nothing reads.
        benchmark::ClobberMemory();
    }

    using benchmark::Counter;
    // n is multiplied by the iterations and divided by the time, and kInvert turns that rate into
    // a time per frame. A block of 5.12 µs gives 10 ns.
    state.counters["per frame"] = Counter (n, Counter::kIsIterationInvariantRate | Counter::kInvert);
}

// The default of two stands for the two channels of a stereo block.
template <typename SignalObject, std::size_t count = 2>
std::array<SignalObject, count> prepared()
{
    std::array<SignalObject, count> objects;

    for (auto& object : objects)
        object.prepare (rate);

    return objects;
}

void oscillators (benchmark::State& state)
{
    auto lfos = prepared<LfoOscillator>();
    const auto waveform = (int) state.range (0);
    Buffer frequency (n, 0.25f), offset (n, 0.0f), out (n);

    state.SetLabel (Workload (waveform).waveformName().toStdString());
    measure (state,
             [&]
             {
                 // One call goes without an offset and one with, so both cases are in the sum.
                 // They may share out, as its contents are not used.
                 lfos[0].process (waveform, frequency.data(), nullptr, out.data(), n);
                 lfos[1].process (waveform, frequency.data(), offset.data(), out.data(), n);
             });
}

void filters (benchmark::State& state)
{
    auto both = prepared<LfoSmoothingFilter>();
    Buffer in (n, 0.5f), out (n);

    measure (state,
             [&]
             {
                 for (auto& filter : both)
                     filter.process (in.data(), out.data(), n);
             });
}

void delayLines (benchmark::State& state)
{
    // Here for its noise alone; its processor runs no block.
    const Workload workload;
    auto lines = prepared<ThroughZeroDelayLine>();
    Buffer delay (n, 0.00317f), feedback (n, 0.5f), out (n);

    measure (state,
             [&]
             {
                 for (auto& line : lines)
                     line.process (workload.input.getReadPointer (0), delay.data(), feedback.data(), out.data(), n);
             });
}

void smoothers (benchmark::State& state, bool gliding)
{
    auto all = prepared<ParameterSmoother, 7>();
    Buffer out (n);
    auto target = 1.0f;

    measure (state,
             [&]
             {
                 // Gliding flips the target between -1 and 1, so two blocks running never share a
                 // target.
                 target = gliding ? -target : target;

                 for (auto& smoother : all)
                     smoother.process (target, out.data(), n);
             });
}

void blockAfterReset (benchmark::State& state)
{
    Workload workload { (int) state.range (0) };
    state.SetLabel (workload.waveformName().toStdString());
    measure (state, [&] { workload.processBlock(); });
}

void blockAfterAllKnobsMovedAndSettled (benchmark::State& state)
{
    Workload workload;
    workload.processBlock();

    for (const auto* id : { "Zero", "Feedback", "Level", "Mix", "Frequency", "Depth", "Stereo" })
        workload.parameter (id).setValueNotifyingHost (0.6f);

    // Five seconds of audio, some 470 blocks of 512 frames at 48 kHz, pass untimed.
    for (auto block = 0; block < 5 * test::sampleRate / n; ++block)
        workload.processBlock();

    measure (state, [&] { workload.processBlock(); });
}
} // namespace

// DenseRange includes its upper bound, so the arguments are 0 to 4.
BENCHMARK (oscillators)->DenseRange (0, Workload::numWaveforms - 1);
BENCHMARK (filters);
BENCHMARK (delayLines);
BENCHMARK_CAPTURE (smoothers, settled, false);
BENCHMARK_CAPTURE (smoothers, gliding, true);
BENCHMARK (blockAfterReset)->DenseRange (0, Workload::numWaveforms - 1);
BENCHMARK (blockAfterAllKnobsMovedAndSettled);
