#include "widgets/Tavorlane_ParameterAttachment.h"

namespace tavorlane
{
Tavorlane_ParameterAttachment::Tavorlane_ParameterAttachment (juce::AudioProcessorValueTreeState& valueTreeState,
                                                              const juce::String& parameterID)
    : parameter (valueTreeState.getParameter (parameterID))
{
    if (parameter != nullptr)
        attachment = std::make_unique<juce::ParameterAttachment> (*parameter,
                                                                  [this] (float value) { attachmentCallback (value); });
}

Tavorlane_ParameterAttachment::~Tavorlane_ParameterAttachment()
{
    // The control is half destroyed by now, and a host may answer the end of a gesture with a value.
    listener = nullptr;
    endGesture();
}

void Tavorlane_ParameterAttachment::setListener (Tavorlane_ParameterListener* newListener)
{
    listener = newListener;

    if (attachment != nullptr && listener != nullptr)
        attachment->sendInitialUpdate();
}

void Tavorlane_ParameterAttachment::beginGesture()
{
    if (attachment != nullptr && ! std::exchange (gestureIsOpen, true))
        attachment->beginGesture();
}

void Tavorlane_ParameterAttachment::endGesture()
{
    if (std::exchange (gestureIsOpen, false))
        attachment->endGesture();
}

void Tavorlane_ParameterAttachment::setNormalisedValue (float normalisedValue)
{
    if (attachment != nullptr)
        attachment->setValueAsPartOfGesture (parameter->convertFrom0to1 (normalisedValue));
}

void Tavorlane_ParameterAttachment::resetToDefault()
{
    if (parameter != nullptr)
        setNormalisedValue (parameter->getDefaultValue());
}

void Tavorlane_ParameterAttachment::attachmentCallback (float value)
{
    // A knob that took a NaN from the host could not be dragged out of it.
    if (listener != nullptr && ! std::isnan (value))
        listener->parameterChanged (parameter, value);
}
} // namespace tavorlane
