// Where the program finds its data files, and how it reads them.
#pragma once

#include <cstddef>
#include <string>

// The installed data folder, with a trailing separator, for an installed
// program: the configured data folder when the program runs from the
// configured bin/ folder, else share/sternkarte beside the bin/ folder that
// holds it. Empty for a program anywhere else (in its build tree, say): it
// reads its data from the working folder alone.
std::string InstalledDataFolder();

struct DataFileState {
    std::string folder = InstalledDataFolder();  // where LocateDataFile looks second; empty: nowhere
};

extern DataFileState DataFiles;

// Where the data file NAME is: the name itself when there is such an entry
// in the working folder (or NAME is absolute), else the name in the
// installed data folder when there is one there. Throws MissingDataFile when
// it is in neither place, and StepError when the place it is in is one that
// others could change (see FolderOthersCanChange).
std::string LocateDataFile(const std::string& name);

// The whole data file NAME, located by LocateDataFile; at most maxBytes,
// also when the file grows while it is read. path receives where it was
// found. Only a regular file is taken: a folder, a device, a FIFO or a socket
// (or a link to one) is refused without waiting for it, and so is a file
// larger than maxBytes. Throws MissingDataFile as LocateDataFile does, and
// otherwise StepError: "Die Datei ... kann nicht gelesen werden: <Grund>",
// or that it is too large.
std::string ReadDataFile(const std::string& name, std::size_t maxBytes, std::string& path);

// Refuses a data file whose content cannot be what its kind holds (a cut
// table, a value outside what it measures): StepError "Die Datei <path> ist
// beschädigt: <reason>".
[[noreturn]] void RefuseDamagedDataFile(const std::string& path, const std::string& reason);
