#include "platform/Platform.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tavorlane::platform
{
const char* presetRoot()
{
    return "~/.local/share/";
}

const char* settingsFolderPrefix()
{
    // The framework starts from the home folder.
    return ".config/";
}

juce::File fileFromStoredPath (const juce::String& path)
{
    // In a Linux path a backslash is part of a name; in one from Windows it is a separator.
    const auto nativePath = path.startsWithChar ('/') ? path : path.replaceCharacter ('\\', '/');
    return juce::File::getCurrentWorkingDirectory().getChildFile (nativePath);
}

bool isWriteProtected (const juce::File& file)
{
    struct stat status;

    // Root has access to every file, so the permissions count by themselves too.
    return stat (file.getFullPathName().toRawUTF8(), &status) == 0
           && (! file.hasWriteAccess() || (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0);
}

void keepModuleLoadedForMessageBox()
{
    // Here the box is a component, and no call into the module waits for its answer.
}

void revealInFileManager (const juce::File& file)
{
    // File::revealToUser would put the path into a shell command, or run it.
    const auto folder = file.isDirectory() ? file : file.getParentDirectory();

    if (! folder.isDirectory())
        return;

    const auto path = folder.getFullPathName().toStdString();

    // Forking twice makes the file manager nobody's child, so the host need not wait for it.
    const auto child = fork();

    if (child == 0)
    {
        if (fork() == 0)
        {
            setsid();
            execlp ("xdg-open", "xdg-open", path.c_str(), nullptr);
        }

        _exit (0);
    }

    if (child > 0)
        waitpid (child, nullptr, 0);
}
} // namespace tavorlane::platform
