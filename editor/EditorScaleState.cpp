/*
 * Applies a zoom to the editor, storing the scale before the resize because the editor's resized()
 * reads it.
 */
#include "editor/EditorScaleState.h"

void EditorScaleState::setScale (float newScale)
{
    scale = std::isnan (newScale) ? defaultScale : juce::jlimit (minScale, maxScale, newScale);

    editor->setVisible (false);
    editor->setSize ((int) ((float) baseWidth * scale), (int) ((float) baseHeight * scale));
    editor->setVisible (true);
}
