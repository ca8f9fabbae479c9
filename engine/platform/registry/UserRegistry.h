#pragma once

#include <optional>
#include <string>
#include <string_view>

// The current user's registry: named text values under key paths (such as "SOFTWARE\Varek2"),
// kept in the file "registry" of the user's configuration folder (UserConfigFolder). Key paths
// and value names are compared without regard to ASCII case, as the registry does. Every
// change rewrites the file whole and atomically, readable by the user alone. A file that
// cannot be read as a registry is never overwritten: reads find nothing and writes fail, with
// one line on the error stream. Main thread.
namespace platform
{
// The registry file's path; empty when there is no configuration folder.
std::string UserRegistryFile();

// The value's text; nothing when the key or the value does not exist or the file cannot be read.
std::optional<std::string> ReadUserRegistryValue(std::string_view keyPath, std::string_view valueName);

// Creates the key when it is missing and sets the value. False when the file cannot be
// written (nothing is changed then).
bool WriteUserRegistryValue(std::string_view keyPath, std::string_view valueName, std::string_view value);

// Creates the key when it is missing, then deletes the value. False when the value did not
// exist (the key is created all the same) or the file cannot be written.
bool DeleteUserRegistryValue(std::string_view keyPath, std::string_view valueName);
} // namespace platform
