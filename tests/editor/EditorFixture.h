/*
 * Opens the plug-in's editor for a test and finds its parts by what they show. The editor comes
 * from the processor in the base classes, and the mouse is bound to that editor. The label lookups
 * search the panel's direct children, so they need an open editor, and they skip hidden labels,
 * which lets a test see which controls are swapped in.
 */
#pragma once

#include "tests/support/Instance.h"
#include "tests/support/MessageLoop.h"
#include "tests/support/Mouse.h"
#include "tests/support/Picture.h"
#include "tests/support/UserFolders.h"

#include <gtest/gtest.h>

namespace test
{
/** The whole editor in a window. */
struct EditorFixture : testing::Test, UserFolders, Instance
{
    static constexpr juce::uint32 blue = 0xff52b4eb, red = 0xffe65758, yellow = 0xffd9e360, dark = 0xff2a2a2a,
                                  grey = 0xff808080, light = 0xffdcdcdc;

    void open()
    {
        // The new editor is created before reset deletes the old one, so without this call two
        // editors would exist for a moment.
        close();
        editor.reset (processor.createEditor());
        mouse.emplace (*editor);
    }

    void close()
    {
        // The mouse was made from a reference to the editor, so it goes first.
        mouse.reset();
        editor.reset();
    }

    juce::Component& panel() const
    {
        // The panel is taken to be the first child with children of its own. The editor must have
        // one, as the result of the search is used directly.
        return **std::find_if (editor->getChildren().begin(), editor->getChildren().end(),
                               [] (auto* child) { return child->getNumChildComponents() > 0; });
    }

    std::vector<juce::Label*> visibleLabels() const
    {
        std::vector<juce::Label*> labels;

        for (auto* child : panel().getChildren())
            if (auto* label = dynamic_cast<juce::Label*> (child); label != nullptr && label->isVisible())
                labels.push_back (label);

        return labels;
    }

    /** The visible label with this text, or null. */
    juce::Label* labelShowing (const juce::String& text) const
    {
        for (auto* label : visibleLabels())
            if (label->getText() == text)
                return label;

        return nullptr;
    }

    bool shows (const juce::String& text) const { return labelShowing (text) != nullptr; }

    // Destruction runs backwards: the mouse, then the editor, then the base classes with the
    // processor. A test that does not call close() still takes things down in the right order.
    std::unique_ptr<juce::AudioProcessorEditor> editor;
    std::optional<Mouse> mouse;
};
} // namespace test
