#include "tests/editor/EditorFixture.h"

using namespace test;

namespace
{
/** Stands between a component and the screen, and notes the parts that it never asks to have repainted. */
struct RepaintLog : juce::CachedComponentImage
{
    void paint (juce::Graphics&) override {}
    void releaseResources() override {}
    bool invalidateAll() override { return invalidate (untouched.getBounds()); }

    bool invalidate (const juce::Rectangle<int>& area) override
    {
        untouched.subtract (area);
        return true;
    }

    juce::RectangleList<int> untouched;
};

struct Repainting : EditorFixture
{
    /** How many of the panel's visible parts look different after the change. Each must ask to be repainted. */
    int partsChangedBy (const std::function<void()>& change)
    {
        std::vector<std::tuple<juce::Component*, Picture, RepaintLog*>> parts;

        for (auto* part : panel().getChildren())
        {
            auto* log = new RepaintLog();
            part->setCachedComponentImage (log);
            log->untouched = part->getLocalBounds();

            if (part->isVisible())
                parts.emplace_back (part, Picture (*part, 1.0f), log);
        }

        change();
        auto changed = 0;

        for (const auto& [part, before, log] : parts)
        {
            const Picture after { *part, 1.0f };
            changed += ! after.matches (before, part->getLocalBounds().toFloat());

            for (const auto& area : log->untouched)
                EXPECT_TRUE (after.matches (before, area.toFloat())) << "frozen at " << part->getBounds().toString();
        }

        return changed;
    }
};

TEST_F (Repainting, WhateverShowsAValueAsksForItWhenThatValueChanges)
{
    open();

    // Most have a knob and a value label. Zero and Feedback also shape the wave; Waveform has an icon but no pointer.
    const std::pair<const char*, int> parameterAndParts[] {
        { "Zero", 3 },      { "Feedback", 3 },      { "Level", 2 },           { "Mix", 2 },
        { "Frequency", 2 }, { "Depth", 2 },         { "Waveform", 2 },        { "Stereo", 2 },
        { "Sync", 1 },      { "RateNumerator", 1 }, { "RateDenominator", 1 },
    };

    for (const auto& [id, parts] : parameterAndParts)
    {
        SCOPED_TRACE (id);
        EXPECT_EQ (partsChangedBy ([this, id = id] { parameter (id).setValueNotifyingHost (0.9f); }), parts);
    }

    start();

    for (const auto bpm : { 90, 140 })
    {
        transport.bpm = bpm;
        process (noise (1));
        const auto text = juce::String (bpm) + ".00 BPM";
        EXPECT_EQ (partsChangedBy ([&] { EXPECT_TRUE (waitUntil ([&] { return shows (text); })); }), 1) << text;
    }

    processor.getPresetManager().setCurrentPresetPath ("Jet.qx");
    EXPECT_EQ (partsChangedBy ([] { deliverMessages(); }), 1);
}
} // namespace
