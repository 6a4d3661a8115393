/*
 * Builds the main panel at its base size and keeps two things on it current: which rate controls
 * are visible, and the tempo readout. The constructor adds the components from back to front, then
 * picks the rate controls and starts the timer. After that, showCurrentRate() is called from
 * outside when Sync changes, while the tempo is polled. The scale buttons don't resize the panel's
 * layout; they go through the shared scale state, which resizes the editor around it.
 */
#include "editor/Tavorlane_Editor.h"

#include "widgets/Fonts.h"

namespace tavorlane
{
namespace
{
constexpr int scaleButtonSize = 20;
constexpr int knobSize = 66;
constexpr int labelHeight = 20, nameLabelOffset = 61, valueLabelOffset = 75;
// About 30 polls a second.
constexpr int tempoPollMilliseconds = 33;

/** The top left corner of a knob in the grid of four by two. */
juce::Point<int> slot (int column, int row)
{
    // The last slot, (3, 1), is at x = 31 + 264 = 295 and y = 184 + 94 = 278. Its knob ends at
    // 361, which leaves the same margin of 31 on the right of the 392 wide panel as on the left.
    return { 31 + 88 * column, 184 + 94 * row };
}
} // namespace

Tavorlane_Editor::Tavorlane_Editor (TavorlaneTemplateAudioProcessor& processor, EditorScaleState* scale)
    : valueTreeState (processor.getValueTreeState()),
      settingsManager (processor.getSettingsManager()),
      audioProcessor (processor),
      scaleState (scale)
{
    // The order of adding is the stacking order.
    addScaleButton (scaleDownButton, Tavorlane_ShapeButton::topLeftCorner, { 0, 0 });
    // Sits flush in the corner, at (372, 373).
    addScaleButton (scaleUpButton, Tavorlane_ShapeButton::bottomRightCorner,
                    { EditorScaleState::baseWidth - scaleButtonSize, EditorScaleState::baseHeight - scaleButtonSize });
    addTitleAndCanvas();
    addColumns();

    // addColumn() has made both the frequency and the ratio column visible in the same slot, so
    // one of them must be hidden before the panel is first shown.
    showCurrentRate();
    startTimer (tempoPollMilliseconds);
}

Tavorlane_Editor::~Tavorlane_Editor()
{
    // Stops the callbacks before the tempo label they write to is destroyed.
    stopTimer();
    scaleUpButton.removeListener (this);
    scaleDownButton.removeListener (this);
}

void Tavorlane_Editor::addScaleButton (Tavorlane_ShapeButton& button, Tavorlane_ShapeButton::Shape shape,
                                       juce::Point<int> place)
{
    button.setBounds (place.x, place.y, scaleButtonSize, scaleButtonSize);
    button.setShape (shape);
    button.setColour (DrawnButton::buttonColourId, Palette::grey);
    button.setColour (DrawnButton::buttonDownColourId, Palette::light);
    button.addListener (this);
    addAndMakeVisible (button);
}

void Tavorlane_Editor::addTitleAndCanvas()
{
    titleLabel.setBounds (15, 15, 150, labelHeight);
    titleLabel.setText ("Quenox " + ProductConstants::versionString, juce::dontSendNotification);
    titleLabel.setFont (uiFont13());
    titleLabel.setJustificationType (juce::Justification::left);
    titleLabel.setColour (juce::Label::textColourId, Palette::grey);
    addAndMakeVisible (titleLabel);

    canvas.setBounds (0, 72, EditorScaleState::baseWidth, 76);
    canvas.setColour (LineDisplay::lineColourId, Palette::blue);
    addAndMakeVisible (canvas);
}

void Tavorlane_Editor::addColumns()
{
    using namespace Palette;

    // clang-format off
    const Column columns[] {
        { zeroKnob,      zeroNameLabel,      zeroValueLabel,      "Zero",      blue,   slot (0, 0) },
        { feedbackKnob,  feedbackNameLabel,  feedbackValueLabel,  "Feedback",  blue,   slot (1, 0) },
        { levelKnob,     levelNameLabel,     levelValueLabel,     "Output",    red,    slot (2, 0) },
        { mixKnob,       mixNameLabel,       mixValueLabel,       "Mix",       red,    slot (3, 0) },
        { depthKnob,     depthNameLabel,     depthValueLabel,     "Depth",     yellow, slot (0, 1) },
        { frequencyKnob, frequencyNameLabel, frequencyValueLabel, "Frequency", yellow, slot (1, 1) },
        { rateKnob,      rateLabel,          tempoLabel,          "Rate",      yellow, slot (1, 1) },
        { waveformKnob,  waveformNameLabel,  waveformValueLabel,  "Waveform",  yellow, slot (2, 1) },
        { stereoKnob,    stereoNameLabel,    stereoValueLabel,    "Stereo",    yellow, slot (3, 1) },
    };
    // clang-format on

    zeroKnob.setBipolar();
    feedbackKnob.setBipolar();
    depthKnob.setBipolar();
    waveformKnob.setSelectorStyle();
    tempoLabel.setFont (uiFont10());

    // Stacking follows the order of the table, and addSyncButtonAndIcon() has to run just before
    // the waveform column is added.
    for (const auto& column : columns)
    {
        // The icon must lie under its knob, so that the knob gets the mouse.
        if (&column.knob == &waveformKnob)
            addSyncButtonAndIcon();

        addColumn (column);
    }
}

void Tavorlane_Editor::addColumn (const Column& column)
{
    // The place is the knob's corner; the labels hang from it by fixed offsets.
    column.knob.setBounds (column.place.x, column.place.y, knobSize, knobSize);
    column.knob.setColour (Tavorlane_Knob::bodyColourId, column.colour);
    column.knob.setColour (Tavorlane_Knob::pointerColourId, Palette::dark);
    addAndMakeVisible (column.knob);

    column.nameLabel.setText (column.name, juce::dontSendNotification);
    column.nameLabel.setFont (uiFont12());

    const auto addLabel = [&] (juce::Label& label, int offset)
    {
        label.setBounds (column.place.x, column.place.y + offset, knobSize, labelHeight);
        label.setJustificationType (juce::Justification::centred);

        // The usual side margins would squeeze "Waveform" and the widest tempos.
        label.setBorderSize ({ 1, 2, 1, 2 });
        label.setColour (juce::Label::textColourId, column.colour);
        addAndMakeVisible (label);
    };

    // At 61 the name starts 5 pixels above the knob's lower edge, and at 75 the value overlaps the
    // name's box by 6. The boxes are taller than their text needs, so moving one means checking
    // both.
    addLabel (column.nameLabel, nameLabelOffset);
    addLabel (column.valueLabel, valueLabelOffset);
}

void Tavorlane_Editor::addSyncButtonAndIcon()
{
    // Centred at x = 152 like the column in slot (1, 1), and starting at 373, where that column's
    // value label ends (278 + 75 + 20). A change to slot() or the label sizes has to be carried
    // over by hand.
    syncButton.setBounds (137, 373, 30, 13);
    syncButton.text = "Sync";
    syncButton.setColour (Tavorlane_ToggleButton::toggleAccentColourId, Palette::yellow);
    syncButton.setColour (Tavorlane_ToggleButton::toggleBackgroundColourId, Palette::dark);
    addAndMakeVisible (syncButton);

    // Its centre, (240, 311), is that of the waveform knob in slot (2, 1), which spans 66 pixels
    // from (207, 278).
    waveformDisplay.setBounds (222, 300, 36, 22);
    waveformDisplay.setColour (LineDisplay::lineColourId, Palette::yellow);
    addAndMakeVisible (waveformDisplay);
}

void Tavorlane_Editor::showCurrentRate()
{
    // The value that the engine goes by. The parameter's own can be anything from 0 to 1 that a host has sent.
    if (*valueTreeState.getRawParameterValue (ProductConstants::syncID) != 0.0f)
        showSyncedRate();
    else
        showFreeRate();
}

void Tavorlane_Editor::showSyncedRate()
{
    // Hides one set before showing the other, so the two are never visible together in their
    // common slot. showFreeRate() keeps the same order.
    setAllVisible ({ &frequencyKnob, &frequencyNameLabel, &frequencyValueLabel }, false);
    setAllVisible ({ &rateKnob, &rateLabel, &tempoLabel }, true);
}

void Tavorlane_Editor::showFreeRate()
{
    setAllVisible ({ &rateKnob, &rateLabel, &tempoLabel }, false);
    setAllVisible ({ &frequencyKnob, &frequencyNameLabel, &frequencyValueLabel }, true);
}

void Tavorlane_Editor::setAllVisible (std::initializer_list<juce::Component*> components, bool visible)
{
    for (auto* component : components)
        component->setVisible (visible);
}

void Tavorlane_Editor::buttonClicked (juce::Button* button)
{
    // addScaleButton() registers the panel with the two scale buttons alone, so a button that
    // isn't scaleUpButton is taken as scaleDownButton.
    const auto step = button == &scaleUpButton ? EditorScaleState::step : -EditorScaleState::step;

    scaleState->setScale (scaleState->scale + step);
    // Saves the scale as setScale() has left it, not the sum asked for. A click at 2.0 asks for
    // 2.2, is clamped, and stores 2.0. The editor reads this key when it is next opened.
    settingsManager.setValue (EditorScaleState::settingsKey, scaleState->scale);
}

void Tavorlane_Editor::timerCallback()
{
    const auto tempo = audioProcessor.hostTempo.load();

    // Sets the text only when the tempo differs from the last one seen, so a steady tempo costs no
    // repaint. A change to 120 gives "120.00 BPM". As lastTempo starts at 0, the label stays empty
    // until a tempo other than 0 arrives.
    if (std::exchange (lastTempo, tempo) != tempo)
        tempoLabel.setText (juce::String ((double) tempo, 2) + " BPM", juce::dontSendNotification);
}
} // namespace tavorlane
