/*
 * Sorts the arguments into options in one pass and collects the file names until their number is
 * known. The first file is the input and the second the output, both resolved against the current
 * directory.
 */
#include "host/Options.h"

#include "host/HostError.h"
#include "host/ParameterText.h"

namespace host
{
namespace
{
Options::Setting parseSetting (const juce::String& text)
{
    if (! text.containsChar ('='))
        throw HostError ("--set needs NAME=VALUE, such as Feedback=-80");

    // Only the first "=" splits: "A=b=c" gives the name "A" and the value "b=c".
    return { text.upToFirstOccurrenceOf ("=", false, false), text.fromFirstOccurrenceOf ("=", false, false) };
}

double parseTempo (const juce::String& text)
{
    const auto bpm = parseNumber (text);

    if (! bpm || *bpm <= 0.0)
        throw HostError ("--bpm needs a positive number, not " + text.quoted());

    return *bpm;
}
} // namespace

Options::Options (const juce::StringArray& arguments)
{
    const auto here = juce::File::getCurrentWorkingDirectory();
    std::vector<juce::File> files;

    for (auto i = 0; i < arguments.size(); ++i)
    {
        const auto& argument = arguments[i];

        // `++i` consumes the option's value. Past the end, StringArray yields an empty string,
        // which both parsers refuse.
        if (argument == "--set")
            settings.push_back (parseSetting (arguments[++i]));
        else if (argument == "--bpm")
            bpm = parseTempo (arguments[++i]);
        else if (argument == "--editor")
            editor = true;
        else if (argument.startsWithChar ('-') || files.size() == 2)
            throw HostError ("unexpected argument " + argument.quoted() + "; see scripts/run --help");
        else
            files.push_back (here.getChildFile (argument));
    }

    if (editor && ! files.empty())
        throw HostError ("--editor takes no file");

    if (! files.empty())
        input = files.front();

    const auto inputName = input ? input->getFileNameWithoutExtension() : "demo";
    // The default lands in the current directory, not beside the input. The "./" keeps a name that
    // starts with "~" from being taken for an absolute path.
    output = files.size() == 2 ? files.back() : here.getChildFile ("./" + inputName + "-flanged.wav");
}
} // namespace host
