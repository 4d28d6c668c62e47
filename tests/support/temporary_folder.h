#pragma once
// A fresh folder under the system's temporary folder, removed with the
// object: the home of a test's INI and sound files.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

#include <stdlib.h>

class TemporaryFolder {
public:
    TemporaryFolder()
    {
        std::string Pattern = (std::filesystem::temp_directory_path() / "reversi-test-XXXXXX").string();
        if (!mkdtemp(Pattern.data()))
            throw std::runtime_error("mkdtemp failed");
        FPath = Pattern;
    }
    ~TemporaryFolder()
    {
        std::error_code Error;
        std::filesystem::permissions(FPath, std::filesystem::perms::owner_all, std::filesystem::perm_options::add,
                                     Error);
        std::filesystem::remove_all(FPath, Error);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return FPath; }
    std::string File(const std::string& Name) const { return (FPath / Name).string(); }

    // Writes Content to the named file and returns its full path.
    std::string Write(const std::string& Name, const std::string& Content) const
    {
        std::ofstream(File(Name), std::ios::binary) << Content;
        return File(Name);
    }
    std::string Read(const std::string& Name) const
    {
        std::ifstream In(File(Name), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(In), std::istreambuf_iterator<char>());
    }

private:
    std::filesystem::path FPath;
};
