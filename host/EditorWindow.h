#pragma once

#include "host/HostedPlugin.h"

namespace host
{
/** A window around the plug-in's editor that follows its size. It prints that size, and each edit as a host sees it. */
class EditorWindow : public juce::DocumentWindow, private juce::AudioProcessorParameter::Listener
{
public:
    /** Call this before the framework starts. */
    static void prepareProcess();

    /** Shows the editor until the user closes it. Throws HostError if there is no display. */
    static void run (HostedPlugin&);

    ~EditorWindow() override;

private:
    explicit EditorWindow (juce::AudioPluginInstance&);

    void closeButtonPressed() override;
    void childBoundsChanged (juce::Component*) override;
    void printEditorBounds() const;

    void parameterValueChanged (int, float) override {}
    void parameterGestureChanged (int parameterIndex, bool gestureIsStarting) override;

    juce::AudioPluginInstance& plugin;
};
} // namespace host
