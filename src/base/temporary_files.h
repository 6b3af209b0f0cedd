// The temporary files of this process: their names, the table of those that
// exist under a name right now (so that a signal ending the program can
// remove them first), and the removal of stale ones that a killed run left.
#pragma once

#include <string>

// "Grundblatt50nB.bmp.sternkarte-tmp-4711-0": the file it becomes, the
// process that owns it, and the attempt (0, 1, ...) within that process.
std::string TemporaryFileName(const std::string& fileName, long pid, int attempt);

// Enters a temporary file that now exists under name; returns its slot, or -1
// when the table is full or the name too long to keep.
int RegisterTemporaryFile(const std::string& name);

// Takes the file out of the table once it is renamed or removed.
void ForgetTemporaryFile(int slot);

// Removes every file in the table. Async-signal-safe: for the handler of a
// signal that ends the program.
void RemoveTemporaryFiles();

// Removes, in folder, the temporary files of our naming that a run ended by
// SIGKILL or a power loss left: regular files of ours whose owning process is
// gone, or that nothing has written to for an hour (the writing process's id
// then belongs to some other program). The files of live parallel runs stay.
void RemoveStaleTemporaryFiles(const std::string& folder);
