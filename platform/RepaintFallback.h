#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace tavorlane::platform
{
/** Keeps a component's window up to date on a display that never signals a new frame.

    On Windows the framework holds every repaint back until that signal. Wine does not send it, and the editor
    would stay frozen at its first picture. The timer stops for good at the first signal. Message thread only.
*/
class RepaintFallback : private juce::Timer
{
public:
    explicit RepaintFallback (juce::Component& shown) : component (shown) { startTimerHz (60); }

private:
    void timerCallback() override
    {
        if (auto* peer = component.getPeer())
            peer->performAnyPendingRepaintsNow();
    }

    juce::Component& component;
    juce::VBlankAttachment frameSignal { &component, [this] { stopTimer(); } };
};
} // namespace tavorlane::platform
