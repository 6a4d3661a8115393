#include "tests/module/Performance.h"

#include <gtest/gtest.h>

using namespace test;

TEST (WindowsModule, SoundsLikeTheLinuxModule)
{
    const auto here = renderPerformance();
    const auto frames = here.getNumSamples();

    juce::MemoryBlock recording;
    juce::File (juce::CharPointer_UTF8 (QUENOX_LINUX_PERFORMANCE)).loadFileAsData (recording);
    ASSERT_EQ (recording.getSize(), 2 * (std::size_t) frames * sizeof (float));

    auto* samples = static_cast<float*> (recording.getData());
    float* channels[] { samples, samples + frames };
    const Audio there { channels, 2, frames };

    const auto difference = juce::Decibels::gainToDecibels (largestDifference (here, there), -200.0f);
    std::cout << "Peak " << peak (here) << ", largest difference " << difference << " dBFS\n";

    EXPECT_GT (peak (here), 0.1f);
    EXPECT_LT (difference, -80.0f);
}

TEST (WindowsModule, CarriesItsVersion)
{
    EXPECT_EQ (juce::File (juce::CharPointer_UTF8 (QUENOX_LIBRARY)).getVersion(), "2.1.3.0");
}
