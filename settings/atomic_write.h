#pragma once
// Replacing a file as a whole: the new content goes to a temporary file in
// the same folder, which is flushed to disk and then renamed over the old
// file. Readers see either the old file or the new one, never a part.
//
// The temporary has a short name of its own (".velmo-reversi." and six
// letters or digits), so a target whose name is as long as the system allows
// can still be saved. A save that is killed on its way leaves its temporary
// behind; the next save into that folder removes it. A save in progress holds
// a lock on its temporary, so no other save, in this process or another,
// takes it for a leftover.

#include <string>
#include <string_view>

// Returns false, leaving the old file untouched, when the file is read-only,
// its folder cannot be written or the disk refuses the data. Symbolic links
// are followed, so the file they name is replaced and the links stay; a link
// to a file that does not exist yet creates that file.
bool writeFileAtomically(const std::string& fileName, std::string_view content);
