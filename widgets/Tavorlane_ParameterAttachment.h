#pragma once

#include "widgets/Tavorlane_ParameterListener.h"

namespace tavorlane
{
/** Binds one parameter to one control: the control's only way to see or change it. Message thread only.

    A change made on the message thread reaches the listener at once, the control's own included. Changes made on
    other threads arrive later, merged into the latest. If the ID names no parameter, every operation does nothing.
*/
class Tavorlane_ParameterAttachment
{
public:
    Tavorlane_ParameterAttachment (juce::AudioProcessorValueTreeState& valueTreeState, const juce::String& parameterID);

    /** Ends a gesture that is still open, as when the editor closes during a drag. */
    ~Tavorlane_ParameterAttachment();

    /** Hands the current value to the new listener, which may be null. */
    void setListener (Tavorlane_ParameterListener*);

    /** Hosts record automation between these two. A call that would leave them unpaired is ignored. */
    void beginGesture();
    void endGesture();

    /** Clamps to 0..1 and snaps to a legal value. */
    void setNormalisedValue (float);
    void resetToDefault();

    juce::String getParameterID() const { return parameter != nullptr ? parameter->paramID : juce::String(); }

private:
    void attachmentCallback (float value);

    juce::RangedAudioParameter* const parameter;
    std::unique_ptr<juce::ParameterAttachment> attachment;
    Tavorlane_ParameterListener* listener = nullptr;
    bool gestureIsOpen = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Tavorlane_ParameterAttachment)
};
} // namespace tavorlane
