/*
 * Supplies the tables from which the settings rows build keys and defaults for the colours and
 * sound events. They are tied together by position alone: an index into ColorItems also picks the
 * colour in either scheme and in TOptions::Colors, so reordering one table gives a key another
 * item's default.
 */
#include "settings_tables.h"

#include "default_sounds.h"
#include "text_translation.h"

const std::array<TColorItemInfo, ColorItemCount> ColorItems = {{
    {"Computer", REVERSI_TRANSLATABLE("Settings", "Computer piece")},
    {"Human", REVERSI_TRANSLATABLE("Settings", "Human piece")},
    {"ChipBorder", REVERSI_TRANSLATABLE("Settings", "Piece border")},
    {"Cell1", REVERSI_TRANSLATABLE("Settings", "Game field cell 1")},
    {"Cell2", REVERSI_TRANSLATABLE("Settings", "Game field cell 2")},
    {"Grid", REVERSI_TRANSLATABLE("Settings", "Game field grid")},
    {"Frame", REVERSI_TRANSLATABLE("Settings", "Game field frame")},
}};

// The order must follow the SoundEvent enum, whose values index this table.
const std::array<TSoundEventInfo, SoundEventCount> SoundEvents = {{
    {"ComputerMove", REVERSI_TRANSLATABLE("Settings", "Computer move"), ComputerMoveSoundFile},
    {"HumanMove", REVERSI_TRANSLATABLE("Settings", "Human move"), HumanMoveSoundFile},
    {"Error", REVERSI_TRANSLATABLE("Settings", "Error"), ErrorSoundFile},
    {"Win", REVERSI_TRANSLATABLE("Settings", "Winning"), WinSoundFile},
    {"Loss", REVERSI_TRANSLATABLE("Settings", "Loss"), LossSoundFile},
    {"Draw", REVERSI_TRANSLATABLE("Settings", "Draw game"), WinSoundFile},
    {"New", REVERSI_TRANSLATABLE("Settings", "New game"), ""},
}};

const TColorScheme ColorScheme8Bit = {
    0x000000FF, 0x00FF0000, 0x00000000, 0x00FFFFFF, 0x00C0C0C0, 0x00000000, 0x00C0C0C0,
};

const TColorScheme ColorScheme16Bit = {
    0x00C8C4B5, 0x00080824, 0x00000000, 0x00888800, 0x006A6A00, 0x00000000, 0x00535300,
};

const TColorScheme& defaultColorScheme(int bitsPerPixel)
{
    // The limit must match isDeepScreen in the settings rows, so that colours, lighting and grid
    // change together: 15 gives ColorScheme8Bit, 16 gives ColorScheme16Bit.
    return bitsPerPixel < 16 ? ColorScheme8Bit : ColorScheme16Bit;
}
