#pragma once
// The sounds of the game's events: which file an event plays and how a
// failure to play it switches the event off.

#include <string>

class TOptions;
class TMediaPlayer;

// The full name of a stored sound file: a name holding a "/" is used as it
// stands; a bare name stands for a file in ExeFolder (the executable's
// folder, with or without its closing "/"). An empty name stays empty.
std::string soundFileFullName(const std::string& stored, const std::string& exeFolder);

// Plays the sound of Event (0..6, see SoundEvent) and returns at once. Does
// nothing while sound is off or the event is off; an event whose file cannot
// be opened or played is switched off in Options, without a message.
void PlayEventSound(TOptions& options, TMediaPlayer& player, const std::string& exeFolder, int Event);
