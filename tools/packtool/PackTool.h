#pragma once

#include <cstdint>
#include <iosfwd>
#include <map>
#include <optional>
#include <string>
#include <vector>

// The pack tool: makes a pack from a folder (storage type per file or per extension), lists a
// pack and extracts one entry or all, through the pack writer and the pack manager.
//
//   packtool create <pack> <folder> [--type N] [--ext EXT=N]... [--file NAME=N]... [--prefix P]
//                   [--pack-key HEX64] [--keys FILE] [--secrets FILE]
//   packtool list <pack> [--pack-key HEX64] [--keys FILE] [--secrets FILE]
//   packtool extract <pack> <folder> [ENTRY]... [--pack-key HEX64] [--keys FILE] [--secrets FILE]
//
// <pack> is the pack file name without ".eix"/".qel". Entry names are the prefix followed by
// the file's path below the folder, "/"-separated and lower case. Types 4 and 5 keep their
// keys and held-back blocks in the hybrid-crypt info file (--keys, default <pack>.hci); type 3
// needs the 32-byte pack key, given as 64 hex digits.
struct SPackToolOptions
{
    std::string command;
    std::string pack;
    std::string folder;
    std::vector<std::string> entries;
    int defaultType = 0;
    std::map<std::string, int> extensionTypes; // lower-case extension without the dot
    std::map<std::string, int> fileTypes;      // entry name (as stored) -> type
    std::string prefix;
    std::optional<std::vector<uint8_t>> packKey;
    std::string keysFile;
    std::string secretsFile;
};

// Parses the arguments after the program name; false with a message in error.
bool ParsePackToolArguments(const std::vector<std::string>& args, SPackToolOptions& options, std::string& error);
// Runs a parsed command; the process exit code (0 success). Messages go to out and err.
int RunPackTool(const SPackToolOptions& options, std::ostream& out, std::ostream& err);
int PackToolMain(int argc, char** argv);
