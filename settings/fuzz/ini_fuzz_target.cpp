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

void Require(bool holds, const char* what)
{
    if (holds)
        return;
    std::fprintf(stderr, "broken: %s\n", what);
    std::abort();
}

// Keys as the game reads them, a few spelled in other cases.
const char* const Keys[][2] = {
    {"Logic", "Delay"}, {"Logic", "Level"}, {"LOGIC", "fieldsize"}, {"Logic", "InitPos"},  {"View", "MoveHint"},
    {"view", "Left"},   {"Sound", "Sound"}, {"Sound", "WinFile"},   {"Color", "Computer"}, {"color", "FRAME"},
    {"", ""},           {"Logic", ""},
};

void CheckIntegerRule(const std::string& text)
{
    const auto value = parseIniInteger(text);
    if (!value)
        return;
    // A value that reads back as a number prints as a decimal that reads the same.
    Require(parseIniInteger(std::to_string(*value)) == value, "integer round trip");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string input(reinterpret_cast<const char*>(data), size);
    TIniFile ini("fuzz.ini");
    ini.LoadFromText(input);

    // 1. Every read gives at most 2047 characters, and integer reads obey the rule.
    for (const auto& key : Keys) {
        const std::string value = ini.ReadString(key[0], key[1], "");
        Require(value.size() <= TIniFile::MaxValueLength, "value length");
        CheckIntegerRule(value);
        ini.ReadInteger(key[0], key[1], 3);
        ini.ReadBool(key[0], key[1], true);
    }
    CheckIntegerRule(input.substr(0, 64));

    // 2. The text written back reads the same way and is a fixed point.
    const std::string text = ini.Text();
    TIniFile again("fuzz.ini");
    again.LoadFromText(text);
    Require(again.Text() == text, "text fixed point");
    for (const auto& key : Keys)
        Require(again.ReadString(key[0], key[1], "-") == ini.ReadString(key[0], key[1], "-"), "reread value");

    // 3. Writes read back, also after a reload, and leave the other keys alone.
    const std::string before = again.ReadString("Sound", "WinFile", "-");
    again.WriteInteger("Logic", "Level", 7);
    again.WriteString("View", "Note", input.substr(0, 40));
    again.WriteBool("Color", "Grid", true);
    TIniFile reloaded("fuzz.ini");
    reloaded.LoadFromText(again.Text());
    for (const TIniFile* file : {&again, &reloaded}) {
        Require(file->ReadInteger("Logic", "Level", 0) == 7, "written integer");
        Require(file->ReadBool("Color", "Grid", false), "written boolean");
        Require(file->ReadString("Sound", "WinFile", "-") == before, "untouched key");
    }
    return 0;
}
