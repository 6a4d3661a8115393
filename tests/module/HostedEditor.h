#pragma once

#include "host/HostedPlugin.h"
#include "tests/support/MessageLoop.h"

namespace test
{
/** Opens the module's editor in a window. Throws if there is none. */
inline std::unique_ptr<juce::Component> openEditor (const host::HostedPlugin& plugin)
{
    std::unique_ptr<juce::Component> editor { plugin->createEditorIfNeeded() };

    if (editor == nullptr)
        throw std::runtime_error ("the plug-in opened no editor");

    editor->setVisible (false);
    editor->addToDesktop (0);
    editor->setVisible (true);
    deliverMessages();
    return editor;
}
} // namespace test
