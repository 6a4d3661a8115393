#include "tests/editor/EditorFixture.h"
#include "tests/support/RepaintWatcher.h"

#include <list>

using namespace test;

namespace
{
/** A component, how it looked at first, and the areas that it has not asked to have repainted since. */
struct Part
{
    explicit Part (juce::Component& shown) : component (shown) {}

    juce::Component& component;
    const Picture before { component, 1.0f };
    juce::RectangleList<int> untouched { component.getLocalBounds() };
    const RepaintWatcher watcher { component, [this] (auto area) { untouched.subtract (area); } };
};

struct Repainting : EditorFixture
{
    /** How many of the panel's visible parts look different after the change. Each must ask to be repainted. */
    int partsChangedBy (const std::function<void()>& change)
    {
        std::list<Part> parts;

        for (auto* child : panel().getChildren())
            if (child->isVisible())
                parts.emplace_back (*child);

        change();
        auto changed = 0;

        for (const auto& part : parts)
        {
            const Picture after { part.component, 1.0f };
            changed += ! after.matches (part.before, part.component.getLocalBounds().toFloat());

            for (const auto& area : part.untouched)
                EXPECT_TRUE (after.matches (part.before, area.toFloat()))
                    << "frozen at " << part.component.getBounds().toString();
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
