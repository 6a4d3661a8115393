#pragma once

#include <juce_data_structures/juce_data_structures.h>

/** The user's settings, which live in a file of their own outside any project.

    Message thread only. The file is read once, at the first use, and written whenever a value changes.
    A file that exists but cannot be read is never overwritten: values are then not stored, and reads give the default.
*/
class SettingsManager
{
public:
    SettingsManager();

    void setValue (const juce::String& key, double value);

    /** A key that the user's file lacks is looked up in the file common to all users. */
    double getValue (const juce::String& key, double defaultValue);

private:
    /** Null if the file could not be read. */
    juce::PropertiesFile* getUsableFile();

    /** Its destructor tries once more to write what could not be written before. */
    juce::ApplicationProperties appProperties;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SettingsManager)
};
