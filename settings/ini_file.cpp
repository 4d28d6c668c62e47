#include "ini_file.h"

#include <fstream>
#include <iterator>
#include <sstream>
#include <sys/stat.h>

#include "atomic_write.h"

namespace {

constexpr std::string_view Utf8ByteOrderMark = "\xEF\xBB\xBF";

bool IsBlank(char C)
{
    return C == ' ' || C == '\t';
}

std::string_view Trim(std::string_view Text)
{
    while (!Text.empty() && IsBlank(Text.front()))
        Text.remove_prefix(1);
    while (!Text.empty() && IsBlank(Text.back()))
        Text.remove_suffix(1);
    return Text;
}

bool SameName(std::string_view A, std::string_view B)
{
    if (A.size() != B.size())
        return false;
    for (std::size_t I = 0; I < A.size(); ++I) {
        auto Lower = [](char C) { return (C >= 'A' && C <= 'Z') ? char(C - 'A' + 'a') : C; };
        if (Lower(A[I]) != Lower(B[I]))
            return false;
    }
    return true;
}

// The name of a section line "[name]", or nothing for any other line.
std::optional<std::string_view> SectionName(std::string_view Line)
{
    Line = Trim(Line);
    if (Line.empty() || Line.front() != '[')
        return std::nullopt;
    Line.remove_prefix(1);
    return Trim(Line.substr(0, Line.find(']')));
}

// The key of a line "key=value", or nothing for a line without "=".
std::optional<std::string_view> KeyName(std::string_view Line)
{
    const auto Equals = Line.find('=');
    if (Equals == std::string_view::npos)
        return std::nullopt;
    return Trim(Line.substr(0, Equals));
}

std::string_view ValueOf(std::string_view Line)
{
    std::string_view Value = Trim(Line.substr(Line.find('=') + 1));
    if (Value.size() >= 2 && (Value.front() == '"' || Value.front() == '\'') && Value.back() == Value.front()) {
        Value = Value.substr(1, Value.size() - 2);
    }
    return Value.substr(0, TIniFile::MaxValueLength);
}

// A line break inside a written value would start a new line of the file.
std::string OneLine(std::string_view Value)
{
    std::string Line(Value);
    for (char& C : Line)
        if (C == '\r' || C == '\n')
            C = ' ';
    return Line;
}

}  // namespace

TIniFile::TIniFile(std::string FileName) : FFileName(std::move(FileName)) {}

// Loading and saving

bool TIniFile::Load()
{
    struct stat Info {};
    std::string Text;
    bool Readable = true;
    if (stat(FFileName.c_str(), &Info) == 0) {
        // Only a regular file is opened: a pipe or device could block or never end.
        Readable = S_ISREG(Info.st_mode);
        std::ifstream File;
        if (Readable)
            File.open(FFileName, std::ios::binary);
        Readable = Readable && File.is_open();
        if (Readable)
            Text.assign(std::istreambuf_iterator<char>(File), std::istreambuf_iterator<char>());
        Readable = Readable && !File.bad();
    }
    LoadFromText(Readable ? Text : std::string());
    return Readable;
}

void TIniFile::LoadFromText(std::string_view Text)
{
    FLines.clear();
    FLineEnd = "\n";
    FByteOrderMark = Text.substr(0, Utf8ByteOrderMark.size()) == Utf8ByteOrderMark;
    if (FByteOrderMark)
        Text.remove_prefix(Utf8ByteOrderMark.size());

    // Lines end at CR LF, LF or a lone CR; the first line end found is the one
    // the file is written back with.
    bool LineEndSeen = false;
    std::size_t Start = 0;
    for (std::size_t I = 0; I < Text.size(); ++I) {
        if (Text[I] != '\n' && Text[I] != '\r')
            continue;
        const std::size_t EndLength = (Text[I] == '\r' && I + 1 < Text.size() && Text[I + 1] == '\n') ? 2 : 1;
        if (!LineEndSeen)
            FLineEnd = std::string(Text.substr(I, EndLength));
        LineEndSeen = true;
        FLines.emplace_back(Text.substr(Start, I - Start));
        I += EndLength - 1;
        Start = I + 1;
    }
    if (Start < Text.size())
        FLines.emplace_back(Text.substr(Start));
}

std::string TIniFile::Text() const
{
    std::string Text = FByteOrderMark ? std::string(Utf8ByteOrderMark) : std::string();
    for (const std::string& Line : FLines)
        Text += Line + FLineEnd;
    return Text;
}

bool TIniFile::Save()
{
    return WriteFileAtomically(FFileName, Text());
}

// Finding sections and keys

std::optional<std::size_t> TIniFile::FindSection(std::string_view Section) const
{
    for (std::size_t I = 0; I < FLines.size(); ++I) {
        const auto Name = SectionName(FLines[I]);
        if (Name && SameName(*Name, Section))
            return I;
    }
    return std::nullopt;
}

std::optional<std::size_t> TIniFile::FindKey(std::size_t SectionLine, std::string_view Key) const
{
    for (std::size_t I = SectionLine + 1; I < FLines.size() && !SectionName(FLines[I]); ++I) {
        const auto Name = KeyName(FLines[I]);
        if (Name && SameName(*Name, Key))
            return I;
    }
    return std::nullopt;
}

// Reading

std::string TIniFile::ReadString(std::string_view Section, std::string_view Key, std::string_view Default) const
{
    const auto SectionLine = FindSection(Section);
    const auto KeyLine = SectionLine ? FindKey(*SectionLine, Key) : std::nullopt;
    return std::string(KeyLine ? ValueOf(FLines[*KeyLine]) : Default.substr(0, MaxValueLength));
}

std::int32_t TIniFile::ReadInteger(std::string_view Section, std::string_view Key, std::int32_t Default) const
{
    return ParseIniInteger(ReadString(Section, Key, "")).value_or(Default);
}

bool TIniFile::ReadBool(std::string_view Section, std::string_view Key, bool Default) const
{
    return ReadInteger(Section, Key, Default ? 1 : 0) != 0;
}

// Writing

void TIniFile::WriteString(std::string_view Section, std::string_view Key, std::string_view Value)
{
    const std::string NewValue = OneLine(Value);

    // 1. A missing section goes to the end of the file, after a blank line.
    auto SectionLine = FindSection(Section);
    if (!SectionLine) {
        if (!FLines.empty() && !Trim(FLines.back()).empty())
            FLines.emplace_back();
        FLines.push_back("[" + std::string(Section) + "]");
        FLines.push_back(std::string(Key) + "=" + NewValue);
        return;
    }

    // 2. An existing key gets its new value in place, keeping its spelling.
    if (const auto KeyLine = FindKey(*SectionLine, Key)) {
        FLines[*KeyLine] = std::string(*KeyName(FLines[*KeyLine])) + "=" + NewValue;
        return;
    }

    // 3. A missing key goes after the last line of its section that is not blank.
    std::size_t Last = *SectionLine;
    for (std::size_t I = Last + 1; I < FLines.size() && !SectionName(FLines[I]); ++I)
        if (!Trim(FLines[I]).empty())
            Last = I;
    FLines.insert(FLines.begin() + static_cast<std::ptrdiff_t>(Last + 1), std::string(Key) + "=" + NewValue);
}

void TIniFile::WriteInteger(std::string_view Section, std::string_view Key, std::int32_t Value)
{
    WriteString(Section, Key, std::to_string(Value));
}

void TIniFile::WriteBool(std::string_view Section, std::string_view Key, bool Value)
{
    WriteString(Section, Key, Value ? "1" : "0");
}
