#pragma once
// Replacing a file as a whole: the new content goes to a temporary file in
// the same folder, which is flushed to disk and then renamed over the old
// file. Readers see either the old file or the new one, never a part.

#include <string>
#include <string_view>

// Returns false, leaving the old file untouched, when the file is read-only,
// its folder cannot be written or the disk refuses the data. A symbolic link
// is followed, so the file it names is replaced and the link stays.
bool WriteFileAtomically(const std::string& FileName, std::string_view Content);
