/*
 * Puts shell scripts in place of the desktop programs that the framework starts, and talks to them
 * through files in the scratch home. The file dialog's script notes its process and arguments,
 * then waits for an answer file. This needs the PATH and HOME that `isolateProcess` sets, so that
 * has to come first. Clicks go through the X server as synthetic events.
 */
#include "tests/support/System.h"
#include "tests/support/TemporaryFolder.h"

#include <dlfcn.h>

// After the framework, whose names its macros would spoil.
#include <X11/Xlib.h>

namespace test::system
{
namespace
{
// The framework's native file dialog is this program, run in the folder where the dialog starts.
constexpr auto zenityStandIn = R"(#!/bin/sh
echo $$ >~/dialog.pid
printf '%s\n' "$@" >~/dialog.new && mv ~/dialog.new ~/dialog
while [ -d ~ ] && [ ! -e ~/answer ]; do sleep 0.01; done
cat ~/answer && rm ~/answer
)";

constexpr auto fileManagerStandIn = R"(#!/bin/sh
printf '[%s]' "$@" >>~/revealed
)";

/** Empty once the process has ended and its parent has noticed. */
juce::String statusOfFileDialog()
{
    const auto process = juce::File ("~/dialog.pid").loadFileAsString().trim();
    // An ended process keeps its entry, with state Z, until its parent waits for it.
    return process.isEmpty() ? "" : juce::File ("/proc/" + process + "/stat").loadFileAsString();
}

/** Without a window manager, the framework sets window properties that nobody has defined. */
int tolerateUndefinedProperties (Display*, XErrorEvent* error)
{
    // Other errors are printed and the tests go on; Xlib's default handler would end the process.
    if (error->error_code != BadAtom)
        std::cerr << "X error " << (int) error->error_code << " in request " << (int) error->request_code << "\n";

    return 0;
}
} // namespace

bool isolateProcess (const juce::File& scratchFolder)
{
    const auto programs = scratchFolder.getChildFile ("bin");
    writeFile (programs.getChildFile ("zenity"), zenityStandIn).setExecutePermission (true);
    writeFile (programs.getChildFile ("xdg-open"), fileManagerStandIn).setExecutePermission (true);

    // The scripts come first, so they win over installed programs of the same name.
    const auto searchPath = programs.getFullPathName() + ":" + juce::SystemStats::getEnvironmentVariable ("PATH", {});
    setenv ("PATH", searchPath.toRawUTF8(), true);
    // In a KDE session the framework may choose another dialog program than zenity.
    unsetenv ("KDE_FULL_SESSION");

    XSetErrorHandler (tolerateUndefinedProperties);

    // The key to the display stays in the real home.
    setenv ("XAUTHORITY", juce::File ("~/.Xauthority").getFullPathName().toRawUTF8(), false);
    // Last, because `~` means the real home until here and the scratch folder afterwards.
    return setenv ("HOME", scratchFolder.getFullPathName().toRawUTF8(), true) == 0;
}

juce::String presetFolderText()
{
    return "~/.local/share/Tavorlane/Quenox v2/Presets";
}

juce::File settingsFile()
{
    return juce::File ("~/.config/Tavorlane/Quenox v2/Quenox v2.settings");
}

std::optional<juce::File> commonSettingsFile()
{
    // It lies under /var, which is not the tests' to change.
    return {};
}

bool isLoaded (const juce::File& library)
{
    auto* handle = dlopen (library.getFullPathName().toRawUTF8(), RTLD_LAZY | RTLD_NOLOAD);

    // RTLD_NOLOAD loads nothing, but a handle that it finds counts as one more reference, which
    // has to be given back.
    if (handle != nullptr)
        dlclose (handle);

    return handle != nullptr;
}

void clickInHostedEditor (juce::Component& editor, juce::Point<int> place)
{
    auto* display = XOpenDisplay (nullptr);
    XEvent event {};
    auto& click = event.xbutton;
    click.window = (Window) editor.getWindowHandle();
    click.x = place.x;
    click.y = place.y;
    click.button = Button1;

    // Goes down one window per turn, converting the point to that window's coordinates, until no
    // child lies under it. The first turn converts the editor's window to itself, just to find its
    // child.
    for (auto inner = click.window; inner != None;)
    {
        const auto outer = std::exchange (click.window, inner);
        XTranslateCoordinates (display, outer, click.window, click.x, click.y, &click.x, &click.y, &inner);
    }

    for (const auto type : { ButtonPress, ButtonRelease })
    {
        event.type = type;
        XSendEvent (display, click.window, False, NoEventMask, &event);
    }

    XCloseDisplay (display);
}

std::optional<juce::String> dismissMessageBox()
{
    auto* box = dynamic_cast<juce::AlertWindow*> (juce::Component::getCurrentlyModalComponent());

    if (box == nullptr)
        return {};

    box->exitModalState (0);
    return box->getDescription();
}

bool fileDialogIsOpen()
{
    const auto status = statusOfFileDialog();

    // A dialog that ended without an answer leaves its file behind. The script writes its process
    // number before that file, so the status belongs to the same dialog.
    if (status.isEmpty() || status.contains (") Z "))
        juce::File ("~/dialog").deleteFile();

    return juce::File ("~/dialog").exists();
}

bool fileDialogHasReported()
{
    return statusOfFileDialog().isEmpty();
}

std::optional<juce::String> answerFileDialog (const juce::String& typedName)
{
    const juce::File dialog { "~/dialog" };

    if (! dialog.exists())
        return {};

    // The script writes one argument per line, so a value ends at the line break.
    const auto option = [arguments = dialog.loadFileAsString()] (const char* name)
    { return arguments.fromFirstOccurrenceOf (name, false, false).upToFirstOccurrenceOf ("\n", false, false); };

    // Removed before the answer is written: the script may end as soon as it sees that, and a
    // later dialog would write this file anew.
    dialog.deleteFile();
    juce::File ("~/answer").replaceWithText (typedName + "\n", false, false, "\n");
    return option ("--title=") + ": " + option ("--filename=");
}
} // namespace test::system
