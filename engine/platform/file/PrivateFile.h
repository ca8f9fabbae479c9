#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Files that belong to the current user alone (saved settings, keys): folders made with mode
// 0700, files written with mode 0600, every write whole or not at all. Main thread.
namespace platform
{
// The client's folder in the user's configuration folder: $XDG_CONFIG_HOME/sorel105 (when it
// is an absolute path), else $HOME/.config/sorel105; empty when neither is set.
std::string UserConfigFolder();

// Creates the folder and its missing parents, each new one with mode 0700. True when the
// folder exists afterwards.
bool CreatePrivateFolder(const std::string& folder);

// The whole file, or nothing when it is missing, unreadable, not a regular file or larger
// than maxSize bytes. missing (when given) tells apart a file that does not exist.
std::optional<std::string> ReadPrivateFile(const std::string& path, std::size_t maxSize, bool* missing = nullptr);

// Replaces the file with data: written to a new file beside it (mode 0600), flushed to disk
// and renamed over the old one, so a reader sees the old or the new content, never a part.
bool WritePrivateFileAtomically(const std::string& path, std::string_view data);

// Writes the file only when it does not exist yet, whole or not at all (mode 0600). False
// when it exists already or cannot be written.
bool CreatePrivateFileExclusively(const std::string& path, std::string_view data);
} // namespace platform
