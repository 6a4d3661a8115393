#pragma once

#include <juce_core/juce_core.h>

namespace test
{
/** A new, empty folder that is deleted with everything in it. */
class TemporaryFolder
{
public:
    TemporaryFolder() { root.createDirectory(); }
    ~TemporaryFolder() { root.deleteRecursively(); }

    juce::File operator/ (const juce::String& name) const { return root.getChildFile (name); }

    const juce::File root =
        juce::File::getSpecialLocation (juce::File::tempDirectory).getChildFile ("quenox-" + juce::Uuid().toString());

    JUCE_DECLARE_NON_COPYABLE (TemporaryFolder)
};

/** Writes the text byte for byte, creating the folders on the way. */
inline juce::File writeFile (const juce::File& file, const std::string& text)
{
    file.deleteFile();
    file.create();
    file.appendData (text.data(), text.size());
    return file;
}

inline std::string readFile (const juce::File& file)
{
    juce::MemoryBlock data;
    file.loadFileAsData (data);
    return { data.begin(), data.end() };
}
} // namespace test
