/*
 * Gives a test its own working folder, so code that opens relative paths reads and writes there.
 * The working folder belongs to the whole process, so two of these may only be nested, not overlap
 * otherwise.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <system_error>

// A fresh, empty working folder for one test: created and entered on construction, left and
// removed on destruction.
class TestFolder
{
public:
    TestFolder()
    {
        std::random_device random;
        // Remembered before the switch, since the destructor has to return here.
        m_previous = std::filesystem::current_path();
        m_path = std::filesystem::temp_directory_path() / ("client-app-test-" + std::to_string(random()));
        // Creates the folder itself and the Temp folder in it, where the error log is opened.
        std::filesystem::create_directories(m_path / "Temp");
        std::filesystem::current_path(m_path);
    }
    ~TestFolder()
    {
        // The error codes keep a failed cleanup from throwing out of the destructor.
        std::error_code ignored;
        // Leave first, so the folder being removed is no longer the working one.
        std::filesystem::current_path(m_previous, ignored);
        std::filesystem::remove_all(m_path, ignored);
    }
    TestFolder(const TestFolder&) = delete;
    TestFolder& operator=(const TestFolder&) = delete;

    const std::filesystem::path& path() const { return m_path; }

    // A relative name lands in the current working folder; missing parent folders are made and an
    // existing file is replaced.
    static void Write(const std::filesystem::path& name, const std::string& bytes)
    {
        if (name.has_parent_path())
            std::filesystem::create_directories(name.parent_path());
        std::ofstream(name, std::ios::binary) << bytes;
    }

    // A file that cannot be opened reads as an empty string.
    static std::string Read(const std::filesystem::path& name)
    {
        std::ifstream file(name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }

private:
    std::filesystem::path m_previous;
    std::filesystem::path m_path;
};
