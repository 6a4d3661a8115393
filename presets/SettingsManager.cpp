/*
 * Keeps numbers under keys in an XML settings file of the framework. The constructor merely
 * describes where the file belongs; reading and writing both go through getUsableFile, whose null
 * result turns a write into nothing and a read into the default.
 */
#include "presets/SettingsManager.h"

#include "engine/ProductConstants.h"
#include "platform/Platform.h"

SettingsManager::SettingsManager()
{
    using namespace ProductConstants;

    juce::PropertiesFile::Options options;
    options.applicationName = productName;
    options.filenameSuffix = ".settings";
    // On Linux this gives ".config/", then the maker's folder and the product's folder inside it.
    options.folderName = tavorlane::platform::settingsFolderPrefix() + makerName + "/" + productName + "/";
    options.osxLibrarySubFolder = "Application Support";
    options.storageFormat = juce::PropertiesFile::storeAsXML;
    appProperties.setStorageParameters (options);
}

void SettingsManager::setValue (const juce::String& key, double value)
{
    if (auto* file = getUsableFile())
    {
        file->setValue (key, value);
        // Writes at once, so the value is on disk even if the process ends abruptly later. Setting
        // a key to the value it already has causes no write.
        file->saveIfNeeded();
    }
}

double SettingsManager::getValue (const juce::String& key, double defaultValue)
{
    const auto* file = getUsableFile();
    return file != nullptr ? file->getDoubleValue (key, defaultValue) : defaultValue;
}

juce::PropertiesFile* SettingsManager::getUsableFile()
{
    auto* file = appProperties.getUserSettings();
    return file != nullptr && file->isValidFile() ? file : nullptr;
}
