#pragma once

#include <string>

// The ".sub" text that makes a sub-image: pairs of key and value ("title subimage",
// "version", "image", "left", "top", "right", "bottom"), both lower-cased, the last of a key
// winning. The parent image's path is relative to the ".sub" file's folder for version "2.0"
// and to the process-wide folder prefix otherwise.
struct TSubImageFile
{
    std::string imagePath;
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// False for a line without exactly two tokens, a title other than "subimage", an image path
// of 256 characters or more, and an image value that would leave the data folders (absolute,
// with a drive letter or a ".." part), the last with a log line.
bool ParseSubImageFile(const void* data, int size, const std::string& subFileName, const std::string& rootPath,
                       TSubImageFile* out);
