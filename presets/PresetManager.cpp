/*
 * Saves, loads and steps through preset files and builds the state for the host, while
 * ParameterXml moves the values. The current path ties these together: it is kept as text, turned
 * into a file whenever one is needed, and its folder is where stepping looks for neighbours.
 * Loading and saving set the path last, after the values have been applied or written, so a
 * failure leaves the old preset current.
 */
#include "presets/PresetManager.h"

#include "engine/ProductConstants.h"
#include "platform/Platform.h"
#include "presets/ParameterXml.h"
#include "presets/XmlCheck.h"

using namespace ProductConstants;

namespace tavorlane
{
namespace
{
constexpr auto presetPathAttribute = "presetPath";
constexpr auto productAttribute = "product";
constexpr auto versionAttribute = "version";

/** Ignores case on every platform. Where names can differ in case alone, it then decides their order. */
bool comesBefore (const juce::File& a, const juce::File& b)
{
    const auto order = a.getFullPathName().compareIgnoreCase (b.getFullPathName());
    return order != 0 ? order < 0 : a < b;
}

/** The exact match, or else the first that differs only in case; -1 for none. */
int indexOfPreset (const juce::Array<juce::File>& files, const juce::File& preset)
{
    // The exact match has to win. With "A" and "a" both in the folder, a search that ignores case
    // would find index 0 for "a", and a step forward from there would land on "a" again.
    if (const auto exact = files.indexOf (preset); exact >= 0)
        return exact;

    for (auto i = 0; i < files.size(); ++i)
        if (files[i].getFullPathName().equalsIgnoreCase (preset.getFullPathName()))
            return i;

    return -1;
}
} // namespace

PresetManager::PresetManager (juce::AudioProcessorValueTreeState& tree)
    : valueTreeState (tree),
      currentPresetPath (defaultPresetPath)
{
}

void PresetManager::setCurrentPresetPath (juce::String path)
{
    currentPresetPath = std::move (path);
    sendChangeMessage();
}

juce::File PresetManager::getCurrentPresetFile() const
{
    return platform::fileFromStoredPath (currentPresetPath);
}

juce::XmlElement PresetManager::getStateXml() const
{
    juce::XmlElement document { makerName };
    // The path can be any text. A character that no reference may stand for would make XmlCheck
    // refuse the whole document when the host hands it back.
    document.setAttribute (presetPathAttribute, XmlCheck::withLegalCharacters (currentPresetPath));
    ParameterXml::write (valueTreeState, document);
    return document;
}

void PresetManager::setStateFromXml (const juce::XmlElement* document)
{
    if (document == nullptr || document->getTagName() != makerName)
        return;

    // A document without parameters still gets as far as its path. One that is too large stops
    // here, so the path never changes without the values that belong to it.
    if (ParameterXml::read (valueTreeState, *document) == ParameterXml::Result::tooLarge)
        return;

    // A missing or empty path leaves the current one in place.
    if (const auto path = document->getStringAttribute (presetPathAttribute); path.isNotEmpty())
        setCurrentPresetPath (path);
}

void PresetManager::savePreset (const juce::File& file)
{
    juce::XmlElement document { makerName };
    // loadPreset compares the tag and the product with these same constants. It does not look at
    // the version.
    document.setAttribute (productAttribute, productName);
    document.setAttribute (versionAttribute, versionString);
    ParameterXml::write (valueTreeState, document);

    // The framework's way of replacing a file would also replace a folder, or a file that is write-protected.
    if (! file.isDirectory() && ! platform::isWriteProtected (file) && document.writeTo (file))
        setCurrentPresetPath (file.getFullPathName());
}

void PresetManager::loadPreset (const juce::File& file)
{
    // Decoded first, so that the check sees the very text that the parser gets.
    const auto text = file.loadFileAsString();
    // The pointer is null both for text that fails the check and for text that does not parse. A
    // file that does not exist reads as empty text and ends the same way, without a message.
    const auto document = XmlCheck::accepts (text.toRawUTF8()) ? juce::parseXML (text) : nullptr;

    if (document == nullptr)
        return;

    // The warning is for XML of another maker or product. If the tag and product match but the
    // parameters are absent or too large, nothing changes and nothing is shown.
    if (document->getTagName() != makerName || document->getStringAttribute (productAttribute) != productName)
        showIncompatiblePresetWarning (file.getFileNameWithoutExtension());
    else if (ParameterXml::read (valueTreeState, *document) == ParameterXml::Result::applied)
        setCurrentPresetPath (file.getFullPathName());
}

juce::Array<juce::File> PresetManager::getPresetFiles() const
{
    auto files = getCurrentPresetFolder().findChildFiles (juce::File::findFiles, false);
    // The match ignores case, so an extension in capitals counts as well.
    files.removeIf ([] (const juce::File& file)
                    { return ! file.getFileName().matchesWildcard (presetWildcard, true); });
    return files;
}

void PresetManager::stepPreset (int direction)
{
    auto files = getPresetFiles();
    // The folder search promises no order, and without a fixed one the next and previous presets
    // would have no meaning.
    std::sort (files.begin(), files.end(), comesBefore);

    if (const auto index = indexOfPreset (files, getCurrentPresetFile()); index >= 0)
        loadPreset (files[juce::negativeAwareModulo (index + direction, files.size())]);
    else
        loadPreset (juce::File (defaultPresetPath));
}

void PresetManager::showIncompatiblePresetWarning (const juce::String& presetName)
{
    const auto options = juce::MessageBoxOptions()
                             .withIconType (juce::MessageBoxIconType::WarningIcon)
                             .withTitle (makerName + " " + productName)
                             .withMessage ("Unable to read data from preset \"" + presetName
                                           + "\": incompatible format. Please remove this file from the preset folder.")
                             .withButton (juce::translate ("OK"));

    // This has to come before showAsync, which returns while the box is still open.
    platform::keepModuleLoadedForMessageBox();
    juce::NativeMessageBox::showAsync (options, nullptr);
}
} // namespace tavorlane
