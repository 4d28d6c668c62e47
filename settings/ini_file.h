#pragma once
// TIniFile: the game's settings file, read and written the way the Windows
// profile functions treat an INI file, because users know that format and
// edit the file by hand.
//
// The file is held in memory as its lines, exactly as read. A line of the
// form "[name]" opens a section; a line "key=value" inside a section is a
// key; every other line (comments, blank lines, junk, keys before the first
// section) is kept as it stands and is never looked at again. Sections and
// keys are matched without regard to ASCII letter case and the first match
// wins, so a duplicate section or key further down is kept but not used.
// Names and values are taken without the blanks around them, a value
// enclosed in matching single or double quotes loses them, and a value is
// read up to 2047 characters, as through a 2048-byte buffer.
//
// A write replaces the value of the first matching key in place, appends a
// missing key after the last key line of its section and appends a missing
// section at the end of the file; nothing else moves. Save() writes all
// lines to a temporary file in the same folder and then renames it over the
// INI file, so a save that fails or is interrupted leaves the old file whole.
//
// Bad input is normal: a file that is not text, has NUL bytes, lines of any
// length, CR-only or mixed line ends or a UTF-8 byte-order mark loads without
// complaint; what cannot be read gives the caller's default.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class TIniFile {
public:
    // Longest value that a read returns.
    static constexpr std::size_t MaxValueLength = 2047;

    explicit TIniFile(std::string fileName);

    // Loading and saving
    // Reads the whole file; a missing file reads as empty. Returns false, and
    // reads as empty, when the file exists but cannot be read.
    bool Load();
    // Parses text as the file's content (used by Load and by the fuzz target).
    void LoadFromText(std::string_view text);
    // Writes the lines atomically. On failure returns false and leaves the old
    // file as it was.
    bool Save();
    // The lines as Save writes them.
    std::string Text() const;
    const std::string& FileName() const { return m_fileName; }

    // Reading: the key's value, or the default when the section or key is
    // missing or the value cannot be read.
    std::string ReadString(std::string_view section, std::string_view key, std::string_view defaultValue) const;
    std::int32_t ReadInteger(std::string_view section, std::string_view key, std::int32_t defaultValue) const;
    bool ReadBool(std::string_view section, std::string_view key, bool defaultValue) const;

    // Writing, in memory until Save.
    void WriteString(std::string_view section, std::string_view key, std::string_view value);
    void WriteInteger(std::string_view section, std::string_view key, std::int32_t value);
    void WriteBool(std::string_view section, std::string_view key, bool value);

private:
    std::optional<std::size_t> FindSection(std::string_view section) const;
    std::optional<std::size_t> FindKey(std::size_t sectionLine, std::string_view key) const;

    std::string m_fileName;
    std::vector<std::string> m_lines;
    std::string m_lineEnd = "\n";
    bool m_byteOrderMark = false;
};

// The integer reading rule of the settings file: an optional sign, then a
// decimal number, or a hexadecimal one behind "$", "0x", "0X", "x" or "X".
// Anything else (an empty text, trailing characters, a number beyond 32 bits)
// gives no value.
std::optional<std::int32_t> parseIniInteger(std::string_view text);
