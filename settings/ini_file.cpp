#include "ini_file.h"

#include <fstream>
#include <iterator>
#include <sstream>
#include <sys/stat.h>

#include "atomic_write.h"

namespace {

constexpr std::string_view Utf8ByteOrderMark = "\xEF\xBB\xBF";

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

std::string_view trim(std::string_view text)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

bool sameName(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i]))
            return false;
    }
    return true;
}

// The name of a section line "[name]", or nothing for any other line.
std::optional<std::string_view> sectionName(std::string_view line)
{
    line = trim(line);
    if (line.empty() || line.front() != '[')
        return std::nullopt;
    line.remove_prefix(1);
    return trim(line.substr(0, line.find(']')));
}

// The key of a line "key=value", or nothing for a line without "=".
std::optional<std::string_view> keyName(std::string_view line)
{
    const auto equals = line.find('=');
    if (equals == std::string_view::npos)
        return std::nullopt;
    return trim(line.substr(0, equals));
}

std::string_view valueOf(std::string_view line)
{
    std::string_view value = trim(line.substr(line.find('=') + 1));
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
        value = value.substr(1, value.size() - 2);
    }
    return value.substr(0, TIniFile::MaxValueLength);
}

// A line break inside a written value would start a new line of the file.
std::string oneLine(std::string_view value)
{
    std::string line(value);
    for (char& c : line)
        if (c == '\r' || c == '\n')
            c = ' ';
    return line;
}

}  // namespace

TIniFile::TIniFile(std::string fileName) : m_fileName(std::move(fileName)) {}

// Loading and saving

bool TIniFile::Load()
{
    struct stat info {};
    std::string text;
    bool readable = true;
    if (stat(m_fileName.c_str(), &info) == 0) {
        // Only a regular file is opened: a pipe or device could block or never end.
        readable = S_ISREG(info.st_mode);
        std::ifstream file;
        if (readable)
            file.open(m_fileName, std::ios::binary);
        readable = readable && file.is_open();
        if (readable)
            text.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
        readable = readable && !file.bad();
    }
    LoadFromText(readable ? text : std::string());
    return readable;
}

void TIniFile::LoadFromText(std::string_view text)
{
    m_lines.clear();
    m_lineEnd = "\n";
    m_byteOrderMark = text.substr(0, Utf8ByteOrderMark.size()) == Utf8ByteOrderMark;
    if (m_byteOrderMark)
        text.remove_prefix(Utf8ByteOrderMark.size());

    // Lines end at CR LF, LF or a lone CR; the first line end found is the one
    // the file is written back with.
    bool lineEndSeen = false;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\n' && text[i] != '\r')
            continue;
        const std::size_t endLength = (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ? 2 : 1;
        if (!lineEndSeen)
            m_lineEnd = std::string(text.substr(i, endLength));
        lineEndSeen = true;
        m_lines.emplace_back(text.substr(start, i - start));
        i += endLength - 1;
        start = i + 1;
    }
    if (start < text.size())
        m_lines.emplace_back(text.substr(start));
}

std::string TIniFile::Text() const
{
    std::string text = m_byteOrderMark ? std::string(Utf8ByteOrderMark) : std::string();
    for (const std::string& line : m_lines)
        text += line + m_lineEnd;
    return text;
}

bool TIniFile::Save()
{
    return writeFileAtomically(m_fileName, Text());
}

// Finding sections and keys

std::optional<std::size_t> TIniFile::FindSection(std::string_view section) const
{
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        const auto name = sectionName(m_lines[i]);
        if (name && sameName(*name, section))
            return i;
    }
    return std::nullopt;
}

std::optional<std::size_t> TIniFile::FindKey(std::size_t sectionLine, std::string_view key) const
{
    for (std::size_t i = sectionLine + 1; i < m_lines.size() && !sectionName(m_lines[i]); ++i) {
        const auto name = keyName(m_lines[i]);
        if (name && sameName(*name, key))
            return i;
    }
    return std::nullopt;
}

// Reading

std::string TIniFile::ReadString(std::string_view section, std::string_view key, std::string_view defaultValue) const
{
    const auto sectionLine = FindSection(section);
    const auto keyLine = sectionLine ? FindKey(*sectionLine, key) : std::nullopt;
    return std::string(keyLine ? valueOf(m_lines[*keyLine]) : defaultValue.substr(0, MaxValueLength));
}

std::int32_t TIniFile::ReadInteger(std::string_view section, std::string_view key, std::int32_t defaultValue) const
{
    return parseIniInteger(ReadString(section, key, "")).value_or(defaultValue);
}

bool TIniFile::ReadBool(std::string_view section, std::string_view key, bool defaultValue) const
{
    return ReadInteger(section, key, defaultValue ? 1 : 0) != 0;
}

// Writing

void TIniFile::WriteString(std::string_view section, std::string_view key, std::string_view value)
{
    const std::string newValue = oneLine(value);

    // 1. A missing section goes to the end of the file, after a blank line.
    auto sectionLine = FindSection(section);
    if (!sectionLine) {
        if (!m_lines.empty() && !trim(m_lines.back()).empty())
            m_lines.emplace_back();
        m_lines.push_back("[" + std::string(section) + "]");
        m_lines.push_back(std::string(key) + "=" + newValue);
        return;
    }

    // 2. An existing key gets its new value in place, keeping its spelling.
    if (const auto keyLine = FindKey(*sectionLine, key)) {
        m_lines[*keyLine] = std::string(*keyName(m_lines[*keyLine])) + "=" + newValue;
        return;
    }

    // 3. A missing key goes after the last line of its section that is not blank.
    std::size_t last = *sectionLine;
    for (std::size_t i = last + 1; i < m_lines.size() && !sectionName(m_lines[i]); ++i)
        if (!trim(m_lines[i]).empty())
            last = i;
    m_lines.insert(m_lines.begin() + static_cast<std::ptrdiff_t>(last + 1), std::string(key) + "=" + newValue);
}

void TIniFile::WriteInteger(std::string_view section, std::string_view key, std::int32_t value)
{
    WriteString(section, key, std::to_string(value));
}

void TIniFile::WriteBool(std::string_view section, std::string_view key, bool value)
{
    WriteString(section, key, value ? "1" : "0");
}
