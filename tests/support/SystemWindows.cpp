/*
 * Works the system's native dialogs with window messages. `openDialog` finds a visible dialog of
 * this process, and the functions for message boxes and file dialogs start from it without telling
 * the two apart, so the caller has to know which kind it expects. Texts are read before the answer
 * is posted, since the dialog may close on it.
 */
#include "tests/support/System.h"

#include <windows.h>

namespace test::system
{
namespace
{
constexpr auto dialogClass = L"#32770";

juce::String textOf (HWND window)
{
    // Zeroed, so the result is empty if there is no such window. Longer text is cut to 1023
    // characters.
    wchar_t text[1024] {};
    SendMessageW (window, WM_GETTEXT, std::size (text), reinterpret_cast<LPARAM> (text));
    return text;
}

HWND openDialog()
{
    // Each search goes on behind the window found last, passing over hidden dialogs and those of
    // other processes.
    for (HWND window = nullptr; (window = FindWindowExW (nullptr, window, dialogClass, nullptr)) != nullptr;)
    {
        DWORD process = 0;
        GetWindowThreadProcessId (window, &process);

        if (process == GetCurrentProcessId() && IsWindowVisible (window))
            return window;
    }

    return nullptr;
}

juce::File settingsBelow (juce::File::SpecialLocationType folder)
{
    return juce::File::getSpecialLocation (folder).getChildFile ("Tavorlane/Quenox v2/Quenox v2.settings");
}
} // namespace

bool isolateProcess (const juce::File&)
{
    // The plug-in's folders are fixed on Windows, so the whole profile has to be disposable. scripts/wine sees to it.
    return juce::SystemStats::getEnvironmentVariable ("QUENOX_DISPOSABLE_PROFILE", {}).isNotEmpty();
}

juce::String presetFolderText()
{
    return "C:/Program Files/Common Files/Tavorlane/Quenox v2/Presets";
}

juce::File settingsFile()
{
    return settingsBelow (juce::File::userApplicationDataDirectory);
}

std::optional<juce::File> commonSettingsFile()
{
    return settingsBelow (juce::File::commonApplicationDataDirectory);
}

bool isLoaded (const juce::File& library)
{
    // This call does not add a reference, so there is nothing to release.
    return GetModuleHandleW (library.getFullPathName().toWideCharPointer()) != nullptr;
}

void clickInHostedEditor (juce::Component& editor, juce::Point<int> place)
{
    auto window = static_cast<HWND> (editor.getWindowHandle());

    // The point is not converted on the way down, so it counts from the corner of the innermost
    // window.
    while (const auto inner = GetWindow (window, GW_CHILD))
        window = inner;

    PostMessageW (window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM (place.x, place.y));
    PostMessageW (window, WM_LBUTTONUP, 0, MAKELPARAM (place.x, place.y));
}

std::optional<juce::String> dismissMessageBox()
{
    const auto box = openDialog();

    if (box == nullptr)
        return {};

    auto wording = textOf (box) + ". ";

    for (HWND label = nullptr; (label = FindWindowExW (box, label, L"Static", nullptr)) != nullptr;)
        wording += textOf (label);

    PostMessageW (FindWindowExW (box, nullptr, L"Button", nullptr), BM_CLICK, 0, 0);
    return wording;
}

bool fileDialogIsOpen()
{
    return openDialog() != nullptr;
}

bool fileDialogHasReported()
{
    // The framework keeps an invisible modal component for as long as the dialog runs.
    return juce::Component::getCurrentlyModalComponent() == nullptr;
}

std::optional<juce::String> answerFileDialog (const juce::String& typedName)
{
    const auto dialog = openDialog();

    if (dialog == nullptr)
        return {};

    const auto nameField = FindWindowExW (dialog, nullptr, L"Edit", nullptr);
    const auto proposal = textOf (dialog) + ": " + textOf (nameField);

    // Sent, so that the name is in the field before the command arrives. The command is posted, so
    // this returns without waiting for the dialog to close.
    SendMessageW (nameField, WM_SETTEXT, 0, reinterpret_cast<LPARAM> (typedName.toWideCharPointer()));
    PostMessageW (dialog, WM_COMMAND, typedName.isEmpty() ? IDCANCEL : IDOK, 0);
    return proposal;
}
} // namespace test::system
