/*
 * Shows the plug-in's own editor in a desktop window and reports size changes and finished edits
 * on standard output. run() starts the plug-in, opens the window and then blocks in the message
 * loop until the close button stops it. The window listens to the parameters for as long as it
 * lives, so the plug-in must outlive it.
 */
#include "host/EditorWindow.h"

#include "host/HostError.h"
#include "host/ParameterText.h"

#include <iostream>

namespace host
{
void EditorWindow::prepareProcess()
{
    // The framework takes this as the mark of an application. It then survives the errors that X reports when
    // there is no window manager, and ends the message loop at Ctrl-C.
    juce::JUCEApplicationBase::createInstance = []() -> juce::JUCEApplicationBase* { return nullptr; };
}

void EditorWindow::run (HostedPlugin& plugin)
{
    if (juce::Desktop::getInstance().isHeadless())
        throw HostError ("there is no display to open the editor on");

    // One block carries the settings and the tempo to the plug-in.
    juce::AudioBuffer<float> silence { 2, HostedPlugin::blockSize };
    silence.clear();
    plugin.start (48000.0);
    plugin.process (silence);

    const EditorWindow window { *plugin };
    juce::MessageManager::getInstance()->runDispatchLoop();
}

EditorWindow::EditorWindow (juce::AudioPluginInstance& instance)
    : juce::DocumentWindow (instance.getName(), juce::Colours::black, closeButton),
      plugin (instance)
{
    auto* editor = plugin.createEditorIfNeeded();

    // This check comes before the listeners are added, because a constructor that throws runs no
    // destructor to remove them.
    if (editor == nullptr)
        throw HostError ("the plug-in opened no editor");

    for (auto* parameter : plugin.getParameters())
        parameter->addListener (this);

    // The window owns the editor from here on; `true` makes it follow the editor's size.
    setContentOwned (editor, true);
    setTopLeftPosition (60, 60);
    setVisible (true);
    printEditorBounds();
}

EditorWindow::~EditorWindow()
{
    // Deletes the editor while the window is still whole, rather than later in the base class's
    // destructor.
    clearContentComponent();

    for (auto* parameter : plugin.getParameters())
        parameter->removeListener (this);
}

void EditorWindow::closeButtonPressed()
{
    // Lets runDispatchLoop() in run() return, after which the window is destroyed.
    juce::MessageManager::getInstance()->stopDispatchLoop();
}

void EditorWindow::childBoundsChanged (juce::Component* child)
{
    juce::DocumentWindow::childBoundsChanged (child);

    // A size change while the window is still hidden prints nothing; the constructor reports the
    // first bounds itself.
    if (isVisible() && child == getContentComponent())
        printEditorBounds();
}

void EditorWindow::printEditorBounds() const
{
    const auto bounds = getContentComponent()->getScreenBounds();
    std::cout << "Editor: " << bounds.getWidth() << " x " << bounds.getHeight() << " at " << bounds.getX() << " "
              << bounds.getY() << std::endl;
}

void EditorWindow::parameterGestureChanged (int parameterIndex, bool gestureIsStarting)
{
    const auto& parameter = *plugin.getParameters()[parameterIndex];

    // Printing at the end of a gesture gives one line per drag, with its final value.
    if (! gestureIsStarting)
        std::cout << parameter.getName (maximumTextLength) << ": " << parameter.getCurrentValueAsText() << std::endl;
}
} // namespace host
