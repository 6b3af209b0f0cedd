// The user's pictures folder, found as the desktop's XDG user directories
// name it, and the program's own folder of charts inside it.
#pragma once

#include <functional>
#include <optional>
#include <string>

// What the pictures folder is found from, gathered by UserPicturesFolder.
struct PicturesFolderSources {
    std::string home;                       // the home folder, absolute
    std::optional<std::string> userDirs;    // the text of user-dirs.dirs, when there is one
    std::string language;                   // the messages' locale, "de_DE.UTF-8"; may be empty
    std::function<bool(const std::string&)> isFolder;  // a folder of that absolute path is there
};

// The pictures folder: XDG_PICTURES_DIR of user-dirs.dirs ("$HOME/..." or an
// absolute path; the last assignment counts). Without a usable one, the
// folder that xdg-user-dirs would make: ~/Bilder or ~/Pictures, whichever
// is there (Bilder first), else the one of the language (Bilder in German).
std::string PicturesFolder(const PicturesFolderSources& sources);

// PicturesFolder from this user's environment: $HOME (else the password
// entry), $XDG_CONFIG_HOME/user-dirs.dirs (else ~/.config/...), and
// LC_ALL, LC_MESSAGES or LANG.
std::string UserPicturesFolder();

// The folder the desktop entry starts the window program in.
inline std::string ChartsInPictures(const std::string& picturesFolder) {
    return picturesFolder + (picturesFolder.ends_with('/') ? "" : "/") + "Sternkarten";
}
