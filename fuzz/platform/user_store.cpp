// Arbitrary bytes as the user's registry file and as the per-user key and protected values of
// the saved accounts. The first byte picks the reader: the registry (the rest is the file; a
// value is read, written and deleted, and a file that cannot be read is never overwritten), or
// the data protection (the next byte splits the rest into the key file and a stored value, which
// is opened, and a value is sealed and opened again under that key when it is one).
#include "FuzzScratch.h"
#include "platform/protect/UserDataProtection.h"
#include "platform/registry/UserRegistry.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace
{
void Check(bool condition)
{
    if (!condition)
        std::abort();
}

std::string ReadAll(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

void WriteFile(const std::string& path, std::string_view bytes)
{
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), std::streamsize(bytes.size()));
    std::filesystem::permissions(path, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

void FuzzRegistry(std::string_view file)
{
    const std::string path = platform::UserRegistryFile();
    WriteFile(path, file);
    const std::optional<std::string> value = platform::ReadUserRegistryValue("SOFTWARE\\Varek2", "slot00_pwd");
    if (platform::WriteUserRegistryValue("SOFTWARE\\Varek2", "slot01_id", "fuzz"))
    {
        // A registry that took the write reads it back, and the value read before is kept.
        Check(platform::ReadUserRegistryValue("software\\varek2", "SLOT01_ID") == std::string("fuzz"));
        Check(platform::ReadUserRegistryValue("SOFTWARE\\Varek2", "slot00_pwd") == value);
        platform::DeleteUserRegistryValue("SOFTWARE\\Varek2", "slot01_id");
    }
    else
    {
        // One that could not be read is left as it was.
        Check(ReadAll(path) == file);
    }
}

void FuzzProtection(std::string_view key, std::string_view stored)
{
    WriteFile(platform::UserProtectionKeyFile(), key);
    const std::optional<std::string> opened = platform::UnprotectUserData(stored);
    if (opened)
        Check(platform::HasProtectedForm(stored));
    if (const std::optional<std::string> sealed = platform::ProtectUserData(stored))
        Check(platform::UnprotectUserData(*sealed) == std::string(stored));
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    if (FILE* sink = std::fopen("/dev/null", "w"))
        stderr = sink;
    setenv("XDG_CONFIG_HOME", CFuzzScratch::Path("config/x").parent_path().c_str(), 1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    const std::string_view bytes(reinterpret_cast<const char*>(data + 2), size - 2);
    if (data[0] % 2 == 0)
    {
        FuzzRegistry(bytes);
        return 0;
    }
    const std::size_t split = std::min<std::size_t>(data[1], bytes.size());
    FuzzProtection(bytes.substr(0, split), bytes.substr(split));
    return 0;
}
