/*
 * Declares the panel that holds the controls and ties them to the processor's parameters. Knobs,
 * value labels, the toggle and the two displays take the parameter tree and an ID, so the panel
 * itself passes no values between them. What it does handle is layout, the swap between free and
 * synced rate, the tempo readout and the scale buttons. Members are initialised in the order they
 * are declared, and the references at the top feed the controls below, so that order matters.
 */
#pragma once

#include "editor/EditorScaleState.h"
#include "editor/PresetController.h"
#include "editor/Tavorlane_Canvas.h"
#include "editor/Tavorlane_Waveform.h"
#include "engine/ProductConstants.h"
#include "engine/TavorlaneTemplateAudioProcessor.h"
#include "widgets/Tavorlane_Knob.h"
#include "widgets/Tavorlane_Label.h"
#include "widgets/Tavorlane_RatioKnob.h"
#include "widgets/Tavorlane_ToggleButton.h"

namespace tavorlane
{
/** The main panel: every control, laid out once in logical pixels. Message thread only. */
class Tavorlane_Editor : public juce::Component, public juce::Button::Listener, public juce::Timer
{
public:
    /** The processor and the scale record must outlive the panel. */
    Tavorlane_Editor (TavorlaneTemplateAudioProcessor&, EditorScaleState*);
    // Runs while the members still exist, so the timer and the button listeners can be detached
    // first.
    ~Tavorlane_Editor() override;

    /** Shows the ratio knob and the tempo while Sync is on, otherwise the frequency knob in their place. */
    void showCurrentRate();

    /** A click on one of the two scale buttons. */
    void buttonClicked (juce::Button*) override;

    /** Follows the host's tempo, also while the readout is hidden. */
    void timerCallback() override;

private:
    /** A knob with its name and its value below it. */
    struct Column
    {
        // References to members of the panel, so a Column is cheap to build and is needed only
        // while addColumns() runs.
        juce::Component& knob;
        juce::Label& nameLabel;
        juce::Label& valueLabel;
        const char* name;
        juce::Colour colour;
        juce::Point<int> place;
    };

    void addScaleButton (Tavorlane_ShapeButton&, Tavorlane_ShapeButton::Shape, juce::Point<int> place);
    void addTitleAndCanvas();
    void addColumns();
    // Places the knob and both labels and makes them visible, also for the two columns that share
    // a slot. showCurrentRate() settles which of those stays.
    void addColumn (const Column&);
    void addSyncButtonAndIcon();

    void showSyncedRate();
    void showFreeRate();
    static void setAllVisible (std::initializer_list<juce::Component*>, bool visible);

    // Must stay ahead of the controls, whose initialisers use it and audioProcessor.
    juce::AudioProcessorValueTreeState& valueTreeState;
    SettingsManager& settingsManager;
    TavorlaneTemplateAudioProcessor& audioProcessor;
    // The tempo last written to tempoLabel, compared on each timer callback.
    float lastTempo = 0.0f;
    // Not owned. The editor's shell holds it and reads the scale from it when resized.
    EditorScaleState* scaleState;

    Tavorlane_Canvas canvas { valueTreeState, ProductConstants::zeroID, ProductConstants::feedbackID };
    Tavorlane_ShapeButton scaleDownButton, scaleUpButton;
    juce::Label titleLabel;
    // Adds its buttons to the panel during member initialisation, before the constructor's body
    // runs. They therefore lie beneath whatever the body adds.
    PresetController presetController { *this, audioProcessor.getPresetManager(), EditorScaleState::baseWidth };

    Tavorlane_Knob zeroKnob { valueTreeState, ProductConstants::zeroID };
    Tavorlane_Knob feedbackKnob { valueTreeState, ProductConstants::feedbackID };
    // Labelled "Output" on the panel.
    Tavorlane_Knob levelKnob { valueTreeState, ProductConstants::levelID };
    Tavorlane_Knob mixKnob { valueTreeState, ProductConstants::mixID };
    // Shares its slot with rateKnob; Sync decides which of the two is visible.
    Tavorlane_Knob frequencyKnob { valueTreeState, ProductConstants::frequencyID };
    Tavorlane_Knob depthKnob { valueTreeState, ProductConstants::depthID };
    Tavorlane_Knob waveformKnob { valueTreeState, ProductConstants::waveformID };
    Tavorlane_Knob stereoKnob { valueTreeState, ProductConstants::stereoID };
    // One knob for two parameters, the numerator and the denominator of the ratio.
    Tavorlane_RatioKnob rateKnob { valueTreeState, ProductConstants::rateNumeratorID,
                                   ProductConstants::rateDenominatorID };

    // Plain labels, bound to no parameter. Their text is set once in addColumn(), except for
    // tempoLabel, which sits in the value position of the rate column and is also written by
    // timerCallback().
    juce::Label zeroNameLabel, feedbackNameLabel, levelNameLabel, mixNameLabel, frequencyNameLabel, rateLabel,
        tempoLabel, depthNameLabel, waveformNameLabel, stereoNameLabel;

    // Bound to the same parameters as the knobs above. The ratio has no such label, since its
    // column shows the tempo there.
    Tavorlane_Label zeroValueLabel { valueTreeState, ProductConstants::zeroID };
    Tavorlane_Label feedbackValueLabel { valueTreeState, ProductConstants::feedbackID };
    Tavorlane_Label levelValueLabel { valueTreeState, ProductConstants::levelID };
    Tavorlane_Label mixValueLabel { valueTreeState, ProductConstants::mixID };
    Tavorlane_Label frequencyValueLabel { valueTreeState, ProductConstants::frequencyID };
    Tavorlane_Label depthValueLabel { valueTreeState, ProductConstants::depthID };
    Tavorlane_Label waveformValueLabel { valueTreeState, ProductConstants::waveformID };
    Tavorlane_Label stereoValueLabel { valueTreeState, ProductConstants::stereoID };

    Tavorlane_ToggleButton syncButton { valueTreeState, ProductConstants::syncID };
    // Lies under waveformKnob and reads the same parameter.
    Tavorlane_Waveform waveformDisplay { valueTreeState, ProductConstants::waveformID };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Tavorlane_Editor)
};
} // namespace tavorlane
