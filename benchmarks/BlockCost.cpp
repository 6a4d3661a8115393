// Prints the cost of a block for each wave shape: the best of several runs, each a few cycles of the sweep long.

#include "benchmarks/Workload.h"

#include <chrono>
#include <iostream>

int main()
{
    constexpr int runs = 20, blocksPerRun = 1500;

    for (auto waveform = 0; waveform < Workload::numWaveforms; ++waveform)
    {
        Workload workload { waveform };
        auto best = std::chrono::duration<double, std::nano>::max();

        for (auto run = 0; run < runs; ++run)
        {
            const auto start = std::chrono::steady_clock::now();

            for (auto block = 0; block < blocksPerRun; ++block)
                workload.processBlock();

            best = std::min<decltype (best)> (best, std::chrono::steady_clock::now() - start);
        }

        std::cout << workload.waveformName().paddedRight (' ', 10)
                  << juce::String (best.count() / blocksPerRun / Workload::blockSize, 1) << " ns per stereo frame\n";
    }
}
