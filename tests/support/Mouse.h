#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace test
{
/** Shows a component in a window, and sends that window mouse events the way the system does.

    The framework then finds the component under the pointer and counts the clicks itself.
*/
class Mouse
{
public:
    using Keys = juce::ModifierKeys;

    explicit Mouse (juce::Component& content) : window (content)
    {
        window.addToDesktop (juce::ComponentPeer::windowIsTemporary);
        window.setVisible (true);
    }

    ~Mouse() { juce::ModifierKeys::currentModifiers = {}; }

    /** A first press: long after the one before. */
    void press (juce::Point<int> place, int keys = Keys::noModifiers, int button = Keys::leftButtonModifier)
    {
        clock += 5000;
        position = place.toFloat();
        send (keys);
        send (keys | button);
    }

    /** The second press of a double-click. */
    void pressAgain() { send (Keys::leftButtonModifier); }

    /** Negative for down. */
    void dragUp (int pixels, int pixelsRight = 0)
    {
        position += juce::Point (pixelsRight, -pixels).toFloat();
        send (held);
    }

    void release() { send (Keys::noModifiers); }

    void click (juce::Point<int> place, int keys = Keys::noModifiers, int button = Keys::leftButtonModifier)
    {
        press (place, keys, button);
        release();
    }

    void drag (juce::Point<int> from, int pixelsUp, int keys = Keys::noModifiers)
    {
        press (from, keys);
        dragUp (pixelsUp);
        release();
    }

private:
    void send (int keysAndButtons)
    {
        held = keysAndButtons;
        juce::ModifierKeys::currentModifiers = held;
        window.getPeer()->handleMouseEvent (juce::MouseInputSource::mouse, position, held,
                                            juce::MouseInputSource::defaultPressure,
                                            juce::MouseInputSource::defaultOrientation, ++clock);
    }

    juce::Component& window;
    juce::Point<float> position;
    int held = Keys::noModifiers;
    juce::int64 clock = juce::Time::currentTimeMillis();
};
} // namespace test
