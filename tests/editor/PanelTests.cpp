/*
 * Tests the editor's panel by its pixels and by how it answers the mouse. Each test begins with an
 * open editor, sets parameters or drags, then takes a picture and asks where a colour lies within
 * a small area. Knobs are located from their name labels, while the wave display and the waveform
 * icon are looked up at fixed coordinates. A picture shows one moment, so the tests take a new one
 * to see a change.
 */
#include "tests/editor/EditorFixture.h"

using namespace test;

namespace
{
struct Panel : EditorFixture
{
    Panel() { open(); }

    /** The middle of the knob that stands above a name. */
    juce::Point<int> knobAbove (const juce::String& name) const
    {
        // The knob's middle lies 38 pixels above the label's. A name that is not shown gives the
        // origin.
        const auto* label = labelShowing (name);
        return label != nullptr ? label->getBounds().getCentre().translated (0, -38) : juce::Point<int>();
    }

    /** Looks only at the label's middle, which its neighbours do not reach. */
    static bool isWritten (const Picture& picture, const juce::Label& label, juce::uint32 colour)
    {
        // Cuts 7 pixels off the top and the bottom; one pixel of the colour in what remains is
        // enough.
        return ! picture.boundsOf (colour, label.getBounds().reduced (0, 7).toFloat()).isEmpty();
    }

    const Picture::Area waveDisplay { 0, 72, 392, 76 };
};

TEST_F (Panel, EachNameStandsUnderAKnobOfItsColourThatTurnsItsParameterAndOverItsValue)
{
    struct Column
    {
        // The two differ for one knob: the one labelled "Output" turns the parameter "Level".
        const char *name, *id;
        juce::uint32 colour;
    };

    const Column inReadingOrder[] {
        { "Zero", "Zero", blue },           { "Feedback", "Feedback", blue },
        { "Output", "Level", red },         { "Mix", "Mix", red },
        { "Depth", "Depth", yellow },       { "Frequency", "Frequency", yellow },
        { "Waveform", "Waveform", yellow }, { "Stereo", "Stereo", yellow },
    };

    const Picture picture { *editor };
    EXPECT_EQ (picture.colourAt (196, 170), dark);
    EXPECT_FALSE (picture.boundsOf (grey, labelShowing ("Quenox 2.1.3")->getBounds().toFloat()).isEmpty());

    auto previous = juce::Point (0, 0);

    for (const auto& column : inReadingOrder)
    {
        SCOPED_TRACE (column.name);
        const auto knob = knobAbove (column.name);
        // Pairs compare y first and then x, so each knob must stand lower than the one before, or
        // further right in the same row. Because the comparison is strict and starts from the
        // origin, it also stops the test when a name is not shown, before the label is
        // dereferenced below.
        ASSERT_GT (std::pair (knob.y, knob.x), std::pair (previous.y, previous.x));
        previous = knob;

        // The 56 pixel square leaves little room around the knob's face, whose width may lie
        // between 51.4 and 54.6 pixels.
        const auto face = picture.boundsOf (column.colour, Picture::Area (56, 56).withCentre (knob.toFloat()));
        EXPECT_LT (face.getCentre().getDistanceFrom (knob.toFloat()), 0.5f);
        EXPECT_NEAR (face.getWidth(), 53.0f, 1.6f);

        // Starts from the middle of the travel, so that the drag has room to move and a fall from
        // 0.5 to below 0.4 can be put down to this knob.
        set (column.id, parameter (column.id).convertFrom0to1 (0.5f));
        mouse->drag (knob, -40);
        EXPECT_LT (parameter (column.id).getValue(), 0.4f);

        // The value's label is found by its place, not its text: 55 pixels below the knob's
        // middle, which is 17 below the middle of the name.
        const auto* value = dynamic_cast<juce::Label*> (editor->getComponentAt (knob.translated (0, 55)));
        ASSERT_NE (value, nullptr);
        EXPECT_EQ (value->getText(), parameter (column.id).getCurrentValueAsText());
        // The picture dates from before the drags, so this line checks the colour of the writing
        // and not the new value.
        EXPECT_TRUE (isWritten (picture, *value, column.colour));
        EXPECT_TRUE (isWritten (picture, *labelShowing (column.name), column.colour));
        EXPECT_GT (labelShowing (column.name)->getFont().getHeight(), value->getFont().getHeight());
    }
}

TEST_F (Panel, APointerTurnsFromLowerLeftOverTheTopToLowerRightAndSignedKnobsMarkTheirCentre)
{
    const auto knob = knobAbove ("Feedback").toFloat();

    // The dot travels on a circle around the knob's middle: 13 across and 13 down is a distance of
    // about 18.4, the same as 18.4 straight up. The ends of the range thus lie 135 degrees to
    // either side of the top.
    for (const auto& [value, x, y] :
         { std::tuple { -100.0f, -13.0f, 13.0f }, { 0.0f, 0.0f, -18.4f }, { 100.0f, 13.0f, 13.0f } })
    {
        set ("Feedback", value);
        const auto dot = Picture (*editor).boundsOf (dark, Picture::Area (10, 10).withCentre (knob.translated (x, y)));
        EXPECT_LT (dot.getCentre().getDistanceFrom (knob.translated (x, y)), 0.5f) << value;
        EXPECT_NEAR (dot.getWidth(), 8.0f, 0.6f) << value;
    }

    const Picture picture { *editor };

    // The point 31 pixels above the middle is outside the face, which reaches about 26.5. Three of
    // the knobs must have a mark there, while "Mix" must show the dark colour.
    for (const auto& [name, mark] :
         { std::pair { "Zero", blue }, { "Feedback", blue }, { "Depth", yellow }, { "Mix", dark } })
        EXPECT_EQ (picture.colourAt ((float) knobAbove (name).x, (float) knobAbove (name).y - 31.0f), mark) << name;

    // 23 across and 21 down is about 31.1 from the middle, so these marks lie on the same circle
    // as the one at the top.
    for (const auto side : { -23.0f, 23.0f })
        EXPECT_EQ (picture.colourAt (knob.x + side, knob.y + 21.0f), blue) << "the mark at an end of the travel";
}

TEST_F (Panel, TheSyncButtonSwapsTheFrequencyKnobForTheRatioAndTheTempo)
{
    const auto knob = knobAbove ("Frequency");
    const auto x = (float) knob.x, y = (float) knob.y;
    const Picture::Area caption { x - 10, 375, 20, 9 };

    const Picture off { *editor };
    EXPECT_EQ (off.colourAt (x - 12.5f, 379.5f), dark) << "the switch is hollow";
    EXPECT_EQ (off.colourAt (x, 373.5f), yellow) << "with an outline";
    EXPECT_GT (off.boundsOf (yellow, caption).getWidth(), 14.0f) << "and a caption";

    start();
    transport.bpm = 87.333;
    process (noise (1));
    mouse->click ({ knob.x, 380 });
    // The tempo reaches the processor with the audio, and the editor shows it some time later, so
    // the test has to wait. It stops here on failure because the label is dereferenced below.
    ASSERT_TRUE (waitUntil ([&] { return shows ("87.33 BPM"); }));
    EXPECT_EQ (knobAbove ("Rate"), knob);

    const Picture before { *editor };
    EXPECT_EQ (before.colourAt (x - 12.5f, 379.5f), yellow) << "the switch is filled";
    EXPECT_GT (before.boundsOf (dark, caption).getWidth(), 14.0f) << "around its caption";
    EXPECT_TRUE (isWritten (before, *labelShowing ("87.33 BPM"), yellow));
    EXPECT_EQ (before.colourAt (x - 20.0f, y), dark) << "the knob is hollow";
    EXPECT_EQ (before.colourAt (x - 26.0f, y), yellow) << "a ring";
    EXPECT_EQ (before.colourAt (x, y + 1.0f), yellow) << "with a fraction bar";

    // The drag begins 10 pixels above the knob's middle, in the half above the fraction bar, and
    // must therefore move the numerator.
    mouse->drag (knob.translated (0, -10), 50);
    EXPECT_EQ (get ("RateNumerator"), 11.0f);

    const Picture after { *editor };
    // The numerator's half, the 20 pixels above the middle, must look different, and the 20 pixels
    // below it with the bar and the denominator must not have changed at all.
    EXPECT_FALSE (after.matches (before, { x - 20, y - 20, 40, 20 }));
    EXPECT_TRUE (after.matches (before, { x - 20, y, 40, 20 }));

    // The denominator stands below the bar, where two digits take more room than one.
    const Picture::Area belowTheBar { x - 12, y + 3, 24, 16 };
    set ("RateDenominator", 16.0f);
    EXPECT_GT (Picture (*editor).boundsOf (yellow, belowTheBar).getWidth(),
               after.boundsOf (yellow, belowTheBar).getWidth() + 3.0f);
}

TEST_F (Panel, EveryTextFitsItsLabelWithoutBeingSqueezed)
{
    start();
    transport.bpm = 300.0;
    process (noise (1));

    for (const auto position : { 0.0f, 0.25f, 0.5f, 0.75f, 1.0f })
    {
        // Puts all parameters at the same fraction of their travel, so the texts are measured at
        // both ends and at three places between.
        for (auto* each : processor.getParameters())
            each->setValueNotifyingHost (position);

        // Either the frequency or the tempo may be on show at a given position, so the wait
        // accepts whichever label is there.
        ASSERT_TRUE (waitUntil ([&] { return shows ("Frequency") || shows ("300.00 BPM"); }));

        // A label squeezes text that is wider than its inside, so the natural width is held
        // against the bounds less the border.
        for (const auto* label : visibleLabels())
            EXPECT_LE (label->getFont().getStringWidthFloat (label->getText()),
                       (float) label->getBorderSize().subtractedFrom (label->getBounds()).getWidth())
                << label->getText();
    }
}

TEST_F (Panel, TheIconDrawsEachOfTheFiveShapes)
{
    // How far below the icon's top its line passes after 3 of its 34 pixels, and where it ends at the bottom.
    const std::pair<float, float> shapes[] {
        { 5.3f, 20.0f }, { 6.8f, 20.0f }, { 3.6f, 20.0f }, { 2.6f, 20.0f }, { 9.8f, 21.0f }
    };
    auto waveform = 0.0f;
    EXPECT_EQ (Picture (*editor).colourAt (240.0f, 327.0f), dark) << "its knob is only a ring";

    for (const auto& [height, bottom] : shapes)
    {
        // The parameter takes 0 to 4 in turn. The counter has already moved on when a check fails,
        // so the messages name the shape by a number from 1 to 5.
        set ("Waveform", waveform++);
        const Picture picture { *editor };

        // The strip is centred on x = 226, 3 pixels into an icon that starts at 223 and has its
        // middle at 240. The yellow inside it is the line at that point, so for the first shape
        // its centre must be near 305.3.
        EXPECT_NEAR (picture.boundsOf (yellow, { 225.75f, 300, 0.5f, 22 }).getCentreY(), 300.0f + height, 0.5f)
            << waveform;
        // Looks right of the icon's middle for the lowest yellow pixel, which belongs at 320, or
        // at 321 for the last shape.
        EXPECT_NEAR (picture.boundsOf (yellow, { 246, 300, 5, 24 }).getBottom(), 300.0f + bottom, 0.5f) << waveform;
    }
}

TEST_F (Panel, TheWavesDipAndMarkersFollowZero)
{
    set ("Feedback", 0.0f);

    // The middle of the 392 pixel display is 196, and three units of "Zero" move the dip by 52.25
    // pixels: 196 - 52.25 = 143.75 and 196 + 52.25 = 248.25.
    for (const auto& [zero, dip] : { std::pair { -3.0f, 143.75f }, { 0.0f, 196.0f }, { 3.0f, 248.25f } })
    {
        set ("Zero", zero);
        const Picture picture { *editor };

        // The area is centred on the dip and on y = 110, the display's middle. At the dip the wave
        // must shrink to little more than its line, at most 3.5 pixels high.
        EXPECT_LT (picture.boundsOf (blue, { dip - 2, 103, 4, 14 }).getHeight(), 3.5f) << zero;
        // The strips here and in the next line are centred 22 pixels above and below the display's
        // middle, where the blue found must be centred on the dip.
        EXPECT_NEAR (picture.boundsOf (blue, { dip - 15, 87, 30, 2 }).getCentreX(), dip, 0.5f) << zero;
        EXPECT_NEAR (picture.boundsOf (blue, { dip - 15, 131, 30, 2 }).getCentreX(), dip, 0.5f) << zero;
        // At the left edge, far from the dip in all three cases, the wave must keep its full
        // height.
        EXPECT_NEAR (picture.boundsOf (blue, waveDisplay.withWidth (20)).getHeight(), 75.0f, 1.0f) << zero;
    }
}

TEST_F (Panel, TheWaveGrowsSquareWithFeedbackOfEitherSign)
{
    // The comma makes sure that the parameter is set before the picture is taken.
    const auto pictureAt = [&] (float feedback) { return set ("Feedback", feedback), Picture (*editor); };

    // The width of the first trough, four pixels above its bottom; half a cycle is 8.2 pixels.
    const auto troughWidth = [] (const Picture& picture) {
        return picture.boundsOf (blue, { 0, 142, 12, 0.25f }).getWidth();
    };

    // A rounded trough is narrow this close to its bottom, while one with steep sides keeps nearly
    // its whole width, so the measure doubles from 4.5 to 9.0.
    EXPECT_NEAR (troughWidth (pictureAt (0.0f)), 4.5f, 0.75f);
    EXPECT_NEAR (troughWidth (pictureAt (100.0f)), 9.0f, 0.75f);
    // The sign must make no difference anywhere in the display, so the two pictures are compared
    // over its whole area.
    EXPECT_TRUE (pictureAt (-100.0f).matches (pictureAt (100.0f), waveDisplay));
}
} // namespace
