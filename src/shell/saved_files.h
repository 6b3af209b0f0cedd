// The files a set of sheets leaves: each saved sheet is kept for the print
// kit and named to whoever lists the files; a complete set adds the kit.
#pragma once

#include <string>

// Export's hook for every sheet saved, while the sheet's phase is running.
void NoteSavedSheet(const std::string& fileName);

// After the cover's phase: writes the kit when the set is complete and names
// it in the caption, with a word on the paper when there is one. A failure
// throws StepError, as a sheet's does.
void WriteKitWhenComplete();

// "Grundblatt50nB.bmp gespeichert in /home/...": the caption after a save.
std::string SavedInFolder(const std::string& fileName);
