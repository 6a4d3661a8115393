#pragma once

#include "tests/support/Instance.h"

/** A started processor at 48 kHz that is fed stereo noise in blocks of 512. */
struct Workload : test::Instance
{
    static constexpr int numWaveforms = 5;

    explicit Workload (int waveform = 0)
    {
        juce::Random random { 1 };

        for (auto channel : { 0, 1 })
            for (auto i = 0; i < blockSize; ++i)
                input.setSample (channel, i, 0.5f * random.nextFloat() - 0.25f);

        set ("Waveform", (float) waveform);
        start();
    }

    /** The time of a block includes copying its input. */
    void processBlock()
    {
        block.makeCopyOf (input, true);
        transport.process (processor, block, blockSize);
    }

    juce::String waveformName() { return parameter ("Waveform").getCurrentValueAsText(); }

    test::Audio input { 2, blockSize }, block { 2, blockSize };
};
