/*
 * Drives controls with mouse events in a window and checks the value that a parameter ends with,
 * and the gestures and changes that the processor reports. A test shows a control, moves the mouse
 * and takes the recording, which also empties it, so the next check covers only what came since.
 * The tests run on the message thread; changes made by `automate` come from another one and need
 * `deliverMessages` to arrive.
 */
#include "tests/support/ExpectedAssertions.h"
#include "tests/support/Instance.h"
#include "tests/support/MessageLoop.h"
#include "tests/support/Mouse.h"
#include "widgets/Tavorlane_Label.h"
#include "widgets/Tavorlane_RatioKnob.h"
#include "widgets/Tavorlane_ToggleButton.h"

#include <gtest/gtest.h>

using namespace tavorlane;
using namespace test;

namespace
{
// Row 33 is the first in the lower half of 66 pixels. The ratio knob depends on it: row 32 turns
// the other term.
constexpr juce::Point<int> centre { 33, 33 };

/** Shows one control, and notes what a host would record: "(Mix" and "Mix)" around a gesture, "=" for a value. */
struct Controls : testing::Test, Instance, juce::AudioProcessorListener
{
    Controls() { processor.addListener (this); }

    ~Controls() override
    {
        // Done while the listener is still registered, as a control ends its open gesture when it
        // goes.
        control.reset();
        processor.removeListener (this);
    }

    template <typename Control, typename... IDs>
    Control& show (IDs... ids)
    {
        auto* shown = new Control (tree, ids...);
        control.reset (shown);
        shown->setSize (66, 66);
        mouse.emplace (*shown);
        // Drops the "=" of a value that was set before the control was shown.
        recorded.clear();
        return *shown;
    }

    juce::String takeRecording() { return std::exchange (recorded, {}).joinIntoString (" "); }
    juce::String nameOf (int index) const
    {
        // The name is used, not the ID: RateNumerator is recorded as "RateN".
        return processor.getParameters()[index]->getName (100).removeCharacters (" ");
    }

    void audioProcessorParameterChangeGestureBegin (juce::AudioProcessor*, int i) override
    {
        recorded.add ("(" + nameOf (i));
    }
    void audioProcessorParameterChangeGestureEnd (juce::AudioProcessor*, int i) override
    {
        recorded.add (nameOf (i) + ")");
    }
    void audioProcessorParameterChanged (juce::AudioProcessor*, int, float) override { recorded.add ("="); }
    void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails&) override {}

    juce::StringArray recorded;
    std::unique_ptr<juce::Component> control;
    std::optional<Mouse> mouse;
};

TEST_F (Controls, AKnobTurnsByItsStepPerPixelInsideOneGesture)
{
    struct Case
    {
        bool selector;
        int keys;
        float mix;
    };

    // Over 50 pixels a plain knob gains 50 * 0.3 = 15 and a selector 50 * 0.8 = 40. With Shift
    // both gain 50 * 0.03 = 1.5.
    for (const auto& c : { Case { false, 0, 65.0f },
                           { true, 0, 90.0f },
                           { false, Mouse::Keys::shiftModifier, 51.5f },
                           { true, Mouse::Keys::shiftModifier, 51.5f } })
    {
        set ("Mix", 50.0f);
        auto& knob = show<Tavorlane_Knob> ("Mix");

        if (c.selector)
            knob.setSelectorStyle();

        mouse->drag (centre, 50, c.keys);
        EXPECT_NEAR (get ("Mix"), c.mix, 1e-3f);
        EXPECT_EQ (takeRecording(), "(Mix = Mix)");
    }
}

TEST_F (Controls, AKnobIgnoresSidewaysMovesHasNoOvershootAndContinuesFromTheHostsValue)
{
    show<Tavorlane_Knob> ("Mix");
    mouse->press (centre, 0, Mouse::Keys::rightButtonModifier);
    mouse->dragUp (0, 40);
    // Mix is already at 100, so nothing changes, and these 30 pixels are not owed on the way back:
    // 100 - 10 * 0.3 = 97.
    mouse->dragUp (30);
    EXPECT_EQ (takeRecording(), "(Mix");

    mouse->dragUp (-10);
    EXPECT_NEAR (get ("Mix"), 97.0f, 1e-3f);

    set ("Mix", 20.0f);
    mouse->dragUp (-10);
    EXPECT_NEAR (get ("Mix"), 17.0f, 1e-3f);

    const ExpectedAssertions aboutTheRange { "juce_NormalisableRange.h" };
    set ("Mix", NAN);
    // The knob does not take up the NaN but goes on from 17, down by 3.
    mouse->dragUp (-10);
    EXPECT_NEAR (get ("Mix"), 14.0f, 1e-3f);
}

TEST_F (Controls, ADoubleClickOrAnAltClickResetsAKnobInsideTheGestureOfThatPress)
{
    set ("Depth", -20.0f);
    show<Tavorlane_Knob> ("Depth");
    mouse->click (centre);
    // Comes 2 ms after the first press on the mouse's own clock, so it counts as a double-click.
    // The drag that follows adds no second "=".
    mouse->pressAgain();
    mouse->dragUp (20);
    mouse->release();
    EXPECT_EQ (get ("Depth"), 50.0f);
    EXPECT_EQ (takeRecording(), "(Depth Depth) (Depth = Depth)");

    // Moves Depth off 50, so that the Alt press has something to reset.
    mouse->drag (centre, 20);
    mouse->drag (centre, 20, Mouse::Keys::altModifier);
    EXPECT_EQ (get ("Depth"), 50.0f);
    EXPECT_EQ (takeRecording(), "(Depth = Depth) (Depth = Depth)");
}

TEST_F (Controls, ASteppedKnobGathersADragUntilItIsHalfwayToTheNextChoice)
{
    show<Tavorlane_Knob> ("Waveform").setSelectorStyle();
    mouse->press (centre);

    for (auto pixel = 1; pixel <= 32; ++pixel)
    {
        mouse->dragUp (1);
        // Whole-number division: 0 up to pixel 15, 1 from 16 and 2 at 32. The second choice takes
        // 16 pixels again, as gathering restarts from the choice reached.
        ASSERT_EQ (get ("Waveform"), (float) (pixel / 16)) << pixel;
    }

    mouse->release();
    EXPECT_EQ (takeRecording(), "(Waveform = = Waveform)");
}

TEST_F (Controls, TheRatioKnobsHalvesDragOneTermEachAndAResetTakesBoth)
{
    show<Tavorlane_RatioKnob> ("RateNumerator", "RateDenominator");
    const auto fraction = [&] { return std::pair (get ("RateNumerator"), get ("RateDenominator")); };

    // Shift does not slow this knob: 50 pixels down take 3 from the 8, and 100 up add 6 to the 4,
    // both 0.06 per pixel.
    mouse->drag ({ 33, 32 }, -50, Mouse::Keys::shiftModifier);
    EXPECT_EQ (fraction(), std::pair (5.0f, 4.0f));
    EXPECT_EQ (takeRecording(), "(RateN = RateN)");

    mouse->drag ({ 33, 33 }, 100);
    EXPECT_EQ (fraction(), std::pair (5.0f, 10.0f));
    EXPECT_EQ (takeRecording(), "(RateD = RateD)");

    mouse->drag (centre, 100, Mouse::Keys::altModifier);
    EXPECT_EQ (fraction(), std::pair (8.0f, 4.0f));
    // The gestures overlap: the second begins before the first has ended. The 100 pixels after the
    // press change nothing more.
    EXPECT_EQ (takeRecording(), "(RateN = (RateD = RateN) RateD)");
}

TEST_F (Controls, TheToggleFlipsAtEveryPressAndEndsItsGestureAtTheRelease)
{
    show<Tavorlane_ToggleButton> ("Sync");
    mouse->press (centre, 0, Mouse::Keys::rightButtonModifier);
    EXPECT_EQ (get ("Sync"), 1.0f);
    EXPECT_EQ (takeRecording(), "(Sync =");

    // Far outside the 66 pixels of the control, yet the release still ends the gesture, without a
    // flip.
    mouse->dragUp (-200);
    mouse->release();
    // Two more flips, to 0 and back to 1: the second press of a double-click counts like any
    // other.
    mouse->click (centre);
    mouse->pressAgain();
    mouse->release();
    EXPECT_EQ (get ("Sync"), 1.0f);
    EXPECT_EQ (takeRecording(), "Sync) (Sync = Sync) (Sync = Sync)");
}

TEST_F (Controls, AValueLabelFollowsItsParameterAndCannotBeEdited)
{
    const auto& label = show<Tavorlane_Label> ("Zero");
    EXPECT_EQ (label.getText(), "0.00 ms");

    mouse->click (centre);
    mouse->pressAgain();
    mouse->release();
    EXPECT_FALSE (label.isBeingEdited());
    EXPECT_EQ (takeRecording(), "");

    // Set on the message thread, so the label has changed by the next line without a run of the
    // message loop.
    set ("Zero", -1.5f);
    EXPECT_EQ (label.getText(), "- 1.50 ms");
}

TEST_F (Controls, AControlThatGoesDuringADragEndsItsGesture)
{
    show<Tavorlane_Knob> ("Mix");
    mouse->press (centre);
    // `mouse` still refers to the deleted control, so nothing may be sent after this.
    control.reset();
    EXPECT_EQ (takeRecording(), "(Mix Mix)");
}

TEST_F (Controls, AControlForAnUnknownParameterDoesNothing)
{
    show<Tavorlane_RatioKnob> ("Nothing", "Nothing");
    mouse->drag (centre, 20);
    mouse->click (centre, Mouse::Keys::altModifier);
    EXPECT_EQ (takeRecording(), "");
}

TEST_F (Controls, AutomationArrivesOnTheMessageThreadAsOneCallAndNeverAfterTheAttachmentHasGone)
{
    struct Listener : Tavorlane_ParameterListener
    {
        void parameterChanged (juce::RangedAudioParameter*, float value) override
        {
            EXPECT_TRUE (juce::MessageManager::existsAndIsCurrentThread());
            values.push_back (value);
        }

        std::vector<float> values;
    } listener;

    std::optional<Tavorlane_ParameterAttachment> attachment { std::in_place, tree, "Mix" };
    attachment->setListener (&listener);
    automate ("Mix", 75.0f);
    automate ("Mix", 25.0f);
    deliverMessages();

    automate ("Mix", 50.0f);
    attachment.reset();
    deliverMessages();

    // 100 is Mix before any automation. No messages run between 75 and 25, so only 25 is reported,
    // and 50 is lost with the attachment.
    EXPECT_EQ (listener.values, (std::vector { 100.0f, 25.0f }));
}
} // namespace
