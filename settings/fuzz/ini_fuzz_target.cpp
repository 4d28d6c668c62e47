// Fuzz target of the settings file reader. Every input is loaded as an INI
// file, read key by key as the game reads its settings, written to and read
// back; the checks abort on any broken promise of TIniFile.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "ini_file.h"
#include "settings_tables.h"

namespace {

void Require(bool Holds, const char* What)
{
    if (Holds)
        return;
    std::fprintf(stderr, "broken: %s\n", What);
    std::abort();
}

// Keys as the game reads them, a few spelled in other cases.
const char* const Keys[][2] = {
    {"Logic", "Delay"}, {"Logic", "Level"}, {"LOGIC", "fieldsize"}, {"Logic", "InitPos"},  {"View", "MoveHint"},
    {"view", "Left"},   {"Sound", "Sound"}, {"Sound", "WinFile"},   {"Color", "Computer"}, {"color", "FRAME"},
    {"", ""},           {"Logic", ""},
};

void CheckIntegerRule(const std::string& Text)
{
    const auto Value = ParseIniInteger(Text);
    if (!Value)
        return;
    // A value that reads back as a number prints as a decimal that reads the same.
    Require(ParseIniInteger(std::to_string(*Value)) == Value, "integer round trip");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    const std::string Input(reinterpret_cast<const char*>(Data), Size);
    TIniFile Ini("fuzz.ini");
    Ini.LoadFromText(Input);

    // 1. Every read gives at most 2047 characters, and integer reads obey the rule.
    for (const auto& Key : Keys) {
        const std::string Value = Ini.ReadString(Key[0], Key[1], "");
        Require(Value.size() <= TIniFile::MaxValueLength, "value length");
        CheckIntegerRule(Value);
        Ini.ReadInteger(Key[0], Key[1], 3);
        Ini.ReadBool(Key[0], Key[1], true);
    }
    CheckIntegerRule(Input.substr(0, 64));

    // 2. The text written back reads the same way and is a fixed point.
    const std::string Text = Ini.Text();
    TIniFile Again("fuzz.ini");
    Again.LoadFromText(Text);
    Require(Again.Text() == Text, "text fixed point");
    for (const auto& Key : Keys)
        Require(Again.ReadString(Key[0], Key[1], "-") == Ini.ReadString(Key[0], Key[1], "-"), "reread value");

    // 3. Writes read back, also after a reload, and leave the other keys alone.
    const std::string Before = Again.ReadString("Sound", "WinFile", "-");
    Again.WriteInteger("Logic", "Level", 7);
    Again.WriteString("View", "Note", Input.substr(0, 40));
    Again.WriteBool("Color", "Grid", true);
    TIniFile Reloaded("fuzz.ini");
    Reloaded.LoadFromText(Again.Text());
    for (const TIniFile* File : {&Again, &Reloaded}) {
        Require(File->ReadInteger("Logic", "Level", 0) == 7, "written integer");
        Require(File->ReadBool("Color", "Grid", false), "written boolean");
        Require(File->ReadString("Sound", "WinFile", "-") == Before, "untouched key");
    }
    return 0;
}
