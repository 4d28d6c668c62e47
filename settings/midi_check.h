#pragma once
// A check of a Standard MIDI File's chunk structure. The MIDI synthesiser
// reads a file only when it starts to play it and then fails in silence, so
// the player checks the structure itself when it opens the file.

#include <string_view>

// True when Content is a header chunk "MThd" of at least six bytes with a
// non-zero time division, followed by chunks that fit the file, at least one
// of them a track chunk "MTrk".
bool isStandardMidi(std::string_view content);
