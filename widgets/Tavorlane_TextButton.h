#pragma once

#include "widgets/DrawnButton.h"

namespace tavorlane
{
/** A button that is one line of text, cut with an ellipsis where it is too wide. */
class Tavorlane_TextButton : public DrawnButton
{
public:
    Tavorlane_TextButton() : DrawnButton ("Text", Palette::light) {}

    void setText (juce::String newText);

    void paint (juce::Graphics&) override;

private:
    juce::String text;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Tavorlane_TextButton)
};
} // namespace tavorlane
