/*
 * Keeps a string and draws it centred in the colour of the press state; setText asks for the
 * repaint.
 */
#include "widgets/Tavorlane_TextButton.h"

#include "widgets/Fonts.h"

namespace tavorlane
{
void Tavorlane_TextButton::setText (juce::String newText)
{
    text = std::move (newText);
    repaint();
}

void Tavorlane_TextButton::paint (juce::Graphics& g)
{
    g.setColour (getDrawingColour());
    g.setFont (uiFont13());
    g.drawText (text, getLocalBounds().toFloat(), juce::Justification::centred);
}
} // namespace tavorlane
