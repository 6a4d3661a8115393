#pragma once

#include "widgets/Drawing.h"
#include "widgets/Tavorlane_ParameterAttachment.h"

namespace tavorlane
{
/** A display that pictures parameters as one stroked line, without a background. */
class LineDisplay : public juce::Component, public Tavorlane_ParameterListener
{
public:
    enum ColourIds
    {
        lineColourId = 0x2000400
    };

    void paint (juce::Graphics& g) override
    {
        g.setColour (findColour (lineColourId));
        strokeLine (g, createLine ((float) getWidth(), (float) getHeight()));
    }

protected:
    LineDisplay() { setColour (lineColourId, Palette::grey); }

    virtual juce::Path createLine (float width, float height) const = 0;

    /** A line through (x, yAt (x)), for x from `start` in equal steps while it is less than `end`. */
    template <typename Function>
    static juce::Path plot (float start, float end, float step, Function yAt)
    {
        juce::Path path;

        for (auto x = start; x < end; x += step)
        {
            if (x == start)
                path.startNewSubPath (x, yAt (x));
            else
                path.lineTo (x, yAt (x));
        }

        return path;
    }
};
} // namespace tavorlane
