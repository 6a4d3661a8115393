/*
 * Reads the command line, loads the plug-in, applies tempo and settings, and then either opens the
 * editor or renders a file. Failures arrive as exceptions and end in one line on standard error
 * and exit code 1.
 */
#include "host/EditorWindow.h"
#include "host/FileRenderer.h"
#include "host/Options.h"

#include <iostream>

int main (int argc, char* argv[])
{
    try
    {
        juce::StringArray arguments;

        for (auto i = 1; i < argc; ++i)
            arguments.add (juce::String::createStringFromData (argv[i], (int) std::strlen (argv[i])));

        const host::Options options { arguments };

        // Constructing HostedPlugin starts the framework, so this has to happen before `plugin`
        // exists.
        if (options.editor)
            host::EditorWindow::prepareProcess();

        host::HostedPlugin plugin;
        plugin.transport.bpm = options.bpm;

        // Applied in command-line order, so the last of several settings for one parameter holds.
        for (const auto& setting : options.settings)
            plugin.set (setting.name, setting.value);

        if (options.editor)
        {
            host::EditorWindow::run (plugin);
            return 0;
        }

        host::renderFile (plugin, options.input, options.output);
        std::cout << "Wrote " << options.output.getFullPathName() << std::endl;
        return 0;
    }
    catch (const std::exception& error)
    {
        std::cerr << "error: " << error.what() << std::endl;
        return 1;
    }
}
