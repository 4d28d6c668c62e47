#pragma once
// SDL audio and the mixer, started for the first media player and ended
// with the last one.

#include <string>

// Starts audio when no player holds it yet. Falls back to SDL's silent
// driver when no audio device can be opened. Returns false with a reason
// only when not even that works.
bool acquireAudio(std::string& errorText);
void releaseAudio();
