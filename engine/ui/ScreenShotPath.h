#pragma once

#include <ctime>
#include <string>

// Where script screenshots go: the user's pictures folder ($XDG_PICTURES_DIR when it names an
// absolute folder, else ~/Pictures). Names a script gives stay inside that folder.
class CScreenShotPath
{
public:
    static constexpr size_t kMaxPathLength = 515;

    // The pictures folder with a trailing slash; false when neither variable names one.
    static bool GetPicturesFolder(std::string* folder);
    // The pictures folder's "VAREK2/" subfolder, created when missing; false (with the log line
    // "Failed to create directory [...]") when it cannot be.
    static bool GetScreenShotFolder(std::string* folder);
    // "MMDD_hhmmss.jpg" of a local time.
    static std::string MakeFileName(const std::tm& time);
    // The pictures folder, then the prefix (its backslashes read as slashes), then the file name.
    // False, with a log line, for an absolute prefix, a ".." step or a path over 515 characters.
    static bool MakePrefixedPath(const std::string& prefix, const std::tm& time, std::string* path);
};
