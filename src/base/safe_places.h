// Whether a file lies where only we (or the system) can change it.
#pragma once

#include <optional>
#include <string>

// The first folder on the way to the file at `path` that someone else could
// change, so that they could put a file of their own under that name; none
// when the way is safe. Safe means: every folder on the way belongs to us or
// to root, and is not writable by others. A folder others may write to is
// passed only when it is sticky (like /tmp) and the next step belongs to us
// or to root; the folder holding the file itself passes so only when it is
// ours. The way is the one the open takes: every symbolic link on it, to the
// file or to a folder, is judged where it lies, and the way goes on from
// where it points.
std::optional<std::string> FolderOthersCanChange(const std::string& path);
