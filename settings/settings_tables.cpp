#include "settings_tables.h"

#include "default_sounds.h"

const std::array<TColorItemInfo, ColorItemCount> ColorItems = {{
    {"Computer", "Computer piece"},
    {"Human", "Human piece"},
    {"ChipBorder", "Piece border"},
    {"Cell1", "Game field cell 1"},
    {"Cell2", "Game field cell 2"},
    {"Grid", "Game field grid"},
    {"Frame", "Game field frame"},
}};

const std::array<TSoundEventInfo, SoundEventCount> SoundEvents = {{
    {"ComputerMove", "Computer move", ComputerMoveSoundFile},
    {"HumanMove", "Human move", HumanMoveSoundFile},
    {"Error", "Error", ErrorSoundFile},
    {"Win", "Winning", WinSoundFile},
    {"Loss", "Loss", LossSoundFile},
    {"Draw", "Draw game", WinSoundFile},
    {"New", "New game", ""},
}};

const TColorScheme ColorScheme8Bit = {
    0x000000FF, 0x00FF0000, 0x00000000, 0x00FFFFFF, 0x00C0C0C0, 0x00000000, 0x00C0C0C0,
};

const TColorScheme ColorScheme16Bit = {
    0x00C8C4B5, 0x00080824, 0x00000000, 0x00888800, 0x006A6A00, 0x00000000, 0x00535300,
};

const TColorScheme& defaultColorScheme(int bitsPerPixel)
{
    return bitsPerPixel < 16 ? ColorScheme8Bit : ColorScheme16Bit;
}
