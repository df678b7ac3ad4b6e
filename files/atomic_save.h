// Replacing a file so that it is always either the complete old file or the complete new one, and
// clearing away what an interrupted save left behind.
#pragma once

#include <string>

#include "files/file_status.h"

namespace orvane {

// Writes bytes to a new temporary file of a unique name beside the file (created exclusively,
// never through a link), gives it the old file's permissions through its descriptor, flushes it
// to disk, renames it over the file and flushes the folder. A file that is a symbolic link is
// written through to the file it points at. A read-only file is not replaced. On failure the file
// is untouched, the temporary file is removed and the status says why.
FileStatus ReplaceFileAtomically(const std::string& path, const std::string& bytes);
// What ReplaceFileAtomically would surely refuse, found without writing: a file that is not a
// regular file or is read-only, a folder that is not there or cannot be written.
FileStatus CheckReplaceable(const std::string& path);

// Removes the temporary files an interrupted save of this file left beside it in its own folder (and
// the fixed-name "<file>.tmp" of earlier versions). A file that is a symbolic link is not followed:
// nothing beside the file it points at is touched. What cannot be removed is left; it never blocks a
// save. (A lock file left behind is ClearLeftoverLock's, files/file_lock.h.)
void RemoveLeftoverSaves(const std::string& path);

// True for a name ReplaceFileAtomically gives its temporary files for this file name.
bool IsTemporaryNameOf(const std::string& candidate, const std::string& fileName);

}  // namespace orvane
