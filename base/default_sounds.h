#pragma once
// The sound files the game brings along, looked for beside the executable.
// The build synthesises exactly these (data/CMakeLists.txt reads the names
// from this file); the settings give them to the events as their defaults.

inline constexpr const char* ComputerMoveSoundFile = "Click1.wav";
inline constexpr const char* HumanMoveSoundFile = "Click2.wav";
inline constexpr const char* ErrorSoundFile = "Error2.wav";
inline constexpr const char* WinSoundFile = "Win.wav";
inline constexpr const char* LossSoundFile = "Loss.wav";
