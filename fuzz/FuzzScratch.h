#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

// The one folder a fuzz process may write to: made on first use under $TMPDIR (the fuzz script
// points it into its own work folder) or the system's temporary folder, named after nothing
// but the process, and removed with everything in it when the process ends normally. A run
// that dies leaves it inside the script's work folder, which the script removes.
class CFuzzScratch
{
public:
    static const std::filesystem::path& Folder() { return Instance().m_folder; }

    // A path inside the folder; name may hold sub-folders, which are made.
    static std::filesystem::path Path(const std::string& name)
    {
        const std::filesystem::path path = Folder() / name;
        std::error_code ignored;
        std::filesystem::create_directories(path.parent_path(), ignored);
        return path;
    }

    // Writes the bytes to the named file in the folder, replacing what was there.
    static std::string Write(const std::string& name, const uint8_t* data, std::size_t size)
    {
        const std::string path = Path(name).string();
        std::ofstream(path, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
        return path;
    }

    // Makes the folder the working folder, for readers that take names relative to it.
    static void Enter() { std::filesystem::current_path(Folder()); }

private:
    CFuzzScratch()
    {
        const char* base = std::getenv("TMPDIR");
        std::string pattern =
            ((base && *base) ? std::filesystem::path(base) : std::filesystem::temp_directory_path()) / "fuzz_XXXXXX";
        if (char* made = mkdtemp(pattern.data()))
            m_folder = made;
        else
            std::abort();
    }

    ~CFuzzScratch()
    {
        std::error_code ignored;
        // Leaving it first, so the removal also works for a process that entered it.
        if (std::filesystem::current_path(ignored) == m_folder)
            std::filesystem::current_path(m_folder.parent_path(), ignored);
        std::filesystem::remove_all(m_folder, ignored);
    }

    static CFuzzScratch& Instance()
    {
        static CFuzzScratch scratch;
        return scratch;
    }

    std::filesystem::path m_folder;
};
