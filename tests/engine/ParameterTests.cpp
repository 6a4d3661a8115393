/*
 * Checks both directions between a parameter's value and its text: the wording of signs, decimals
 * and units, and the reading of what a user types. Both tests go through the host's scale from 0
 * to 1.
 */
#include "tests/support/Instance.h"

#include <gtest/gtest.h>

namespace
{
struct Parameters : testing::Test, test::Instance
{
};

struct ValueAndText
{
    const char* id;
    float value;
    const char* text;
};

TEST_F (Parameters, WordTheirValuesWithoutEverShorteningThem)
{
    const ValueAndText cases[] {
        { "Zero", 1.5f, "+ 1.50 ms" },       { "Zero", -0.0f, "0.00 ms" },     { "Zero", 0.004f, "+ 0.00 ms" },
        { "Feedback", -0.03f, "- 0.0 %" },   { "Depth", 0.0f, "0.0 %" },       { "Level", 33.36f, "33.4 %" },
        { "Frequency", 9.999f, "10.00 Hz" }, { "RateNumerator", 11.0f, "11" }, { "Waveform", 2.0f, "Trapezoid" },
    };

    // The 3 is the longest text the caller asks for, and it must not cut anything: "+ 1.50 ms" has
    // nine characters.
    for (const auto& c : cases)
        EXPECT_EQ (parameter (c.id).getText (parameter (c.id).convertTo0to1 (c.value), 3), c.text);
}

TEST_F (Parameters, ReadTypedTextsIntoTheirRangeAndNeverAsNaN)
{
    // NaN and plain words count as 0, which is then held in the range, so Frequency gives 0.01.
    // Infinite or huge numbers end at the limit on their side.
    const ValueAndText cases[] {
        { "Zero", -3.0f, "- 3.00 ms" }, { "Feedback", 50.0f, "+ 50.0 %" }, { "Depth", -12.5f, "  -  12.5" },
        { "Depth", -80.0f, "-80" },     { "Mix", 0.0f, "+ 50" },           { "Level", 25.0f, "25 %" },
        { "Zero", 0.0f, "nan" },        { "Depth", 0.0f, "- NaN" },        { "Frequency", 0.01f, "nan" },
        { "Stereo", 100.0f, "inf" },    { "Feedback", -100.0f, "- 1e99" }, { "Feedback", 0.0f, "loud" },
    };

    for (const auto& c : cases)
        EXPECT_NEAR (parameter (c.id).convertFrom0to1 (parameter (c.id).getValueForText (c.text)), c.value, 1e-4f)
            << c.id << " from " << c.text;
}
} // namespace
