#pragma once

#include <string>
#include <vector>

// Folder listing and creation, existence tests and the program's own path. Engine names may
// carry "\\" separators; they are used as "/". Safe from any thread.
namespace platform
{
struct DirectoryEntry
{
    std::string name; // the entry's own name, without its folder
    bool isFolder = false;
};

// The entries of one folder (not recursive; "." and ".." are not listed), sorted by name.
// False when the folder cannot be opened; out is then empty.
bool ListDirectory(const char* path, std::vector<DirectoryEntry>& out);

// Creates one folder (its parent must exist). False when it could not be created, also when
// it exists already.
bool CreateFolder(const char* path);

// True when a file or folder of that name exists.
bool PathExists(const char* path);

// The full path of the running program file; empty when the system cannot tell.
std::string GetExecutableFilePath();
} // namespace platform
