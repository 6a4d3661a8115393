#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace test
{
/** While it exists, reports each area that a component asks to have repainted, and keeps it off the screen. */
class RepaintWatcher
{
public:
    using Callback = std::function<void (juce::Rectangle<int>)>;

    RepaintWatcher (juce::Component& watched, Callback callback) : component (watched)
    {
        // Setting the hook asks for a repaint by itself, which is not reported.
        auto* hook = new Hook (watched);
        component.setCachedComponentImage (hook);
        hook->report = std::move (callback);
    }

    ~RepaintWatcher() { component.setCachedComponentImage (nullptr); }

private:
    struct Hook : juce::CachedComponentImage
    {
        explicit Hook (juce::Component& watched) : owner (watched) {}

        void paint (juce::Graphics&) override {}
        void releaseResources() override {}
        bool invalidateAll() override { return invalidate (owner.getLocalBounds()); }

        bool invalidate (const juce::Rectangle<int>& area) override
        {
            report (area);
            return true;
        }

        juce::Component& owner;
        Callback report = [] (auto) {};
    };

    juce::Component& component;

    JUCE_DECLARE_NON_COPYABLE (RepaintWatcher)
};
} // namespace test
