// Where the program finds its data files.
#pragma once

#include <fstream>
#include <string>

// The installed data folder, with a trailing separator: share/sternkarte
// beside the program's bin/ folder, else the one the build was made for.
std::string InstalledDataFolder();

struct DataFileState {
    std::string folder = InstalledDataFolder();  // where FindDataFile looks second
};

extern DataFileState DataFiles;

// The name itself when that file can be opened in the working folder,
// otherwise the same name in the installed data folder when it exists there,
// otherwise the name unchanged (so that the caller's existence test fails).
std::string FindDataFile(const std::string& name);

// Where the data file NAME is (as FindDataFile finds it); throws
// MissingDataFile when it is in neither folder.
std::string RequireDataFile(const std::string& name);

// The data file NAME, found and opened for reading; throws MissingDataFile
// when it is in neither folder, and StepError when it cannot be opened.
std::ifstream OpenDataFile(const std::string& name);
