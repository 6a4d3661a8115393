#pragma once

#include "tests/support/System.h"
#include "tests/support/TemporaryFolder.h"

namespace test
{
/** The plug-in's places in the tests' disposable profile, which start and end empty. */
struct UserFolders
{
    UserFolders() { clear(); }
    ~UserFolders() { clear(); }

    void clear() const
    {
        presetFolder.deleteRecursively();
        settingsFile.getParentDirectory().deleteRecursively();

        if (const auto common = system::commonSettingsFile())
            common->deleteFile();
    }

    static std::string settingsText (const std::string& scale)
    {
        return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n\r\n<PROPERTIES>\r\n"
               "  <VALUE name=\"EditorScale\" val=\""
               + scale + "\"/>\r\n</PROPERTIES>\r\n";
    }

    /** Writes a preset that sets only Mix, by which a test can tell that it was loaded. */
    juce::File writePreset (const juce::String& pathInPresetFolder, int mix) const
    {
        return writeFile (presetFolder.getChildFile (pathInPresetFolder),
                          R"(<Tavorlane product="Quenox v2"><Parameters><PARAM id="Mix" value=")" + std::to_string (mix)
                              + R"("/></Parameters></Tavorlane>)");
    }

    const juce::File presetFolder { system::presetFolderText() };
    const juce::File settingsFile = system::settingsFile();
};
} // namespace test
