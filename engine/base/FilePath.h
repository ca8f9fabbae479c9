#pragma once

#include <cstddef>
#include <string>

// File-name and path functions on zero-terminated 8-bit names. None of them logs.
//
// Two name normalisations exist and are never mixed: this one (pack names: lower case,
// "/" separators) and the resource cache's (lower case, "\\" separators).

// Appends to out the text after the last "." found scanning back from position length;
// nothing when a "/" or "\\" follows that dot or there is no dot.
void GetFileExtension(const char* name, std::size_t length, std::string& out);
// out = everything up to and including the last "/" or "\\"; empty when there is none.
void GetFileDirectory(const std::string& path, std::string& out);
// GetFileDirectory into one process-wide string, overwritten by the next call. Main thread.
const char* GetFileDirectoryStatic(const char* path);
// True when the path contains a ":".
bool IsAbsolutePath(const char* path);
// True when a file or folder of that name exists.
bool IsFileExist(const char* path);
// Creates every folder named by the text before each "/" or "\\" (a leading drive "X:" is
// skipped); the last component only when the path ends with a separator. Failures and
// folders that exist already are ignored.
void CreateDirectoryPath(const char* path);
// out = path with "A"-"Z" lower-cased and "\\" turned into "/".
void NormalizePath(const char* path, std::string& out);
void NormalizePathInPlace(std::string& path);
// When normalised base is a proper prefix of normalised path: out = the rest of path (as
// passed) and true; otherwise false and out is untouched.
bool StripBasePath(const std::string& base, const std::string& path, std::string& out);
// The full path of the program file.
void GetExecutablePath(std::string& out);
// Creates an empty, uniquely named file in the user's temporary folder, named after the first
// three characters of prefix, and returns its full name in a process-wide 260-byte buffer,
// overwritten by the next call; an empty name when no file could be made. Main thread.
const char* CreateTempFileName(const char* prefix = "lmb");
