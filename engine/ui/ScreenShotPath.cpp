/*
 * Builds the paths that screenshots are written to, from environment variables, a caller's prefix
 * and a given time. Both path builders start from GetPicturesFolder, whose trailing slash lets
 * them append by plain concatenation. Only GetScreenShotFolder touches the disk; a prefixed path
 * is checked as text and its folders are not created.
 */
#include "ui/ScreenShotPath.h"

#include "base/LogFile.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

bool CScreenShotPath::GetPicturesFolder(std::string* folder)
{
    const char* pictures = std::getenv("XDG_PICTURES_DIR");
    // An unset, empty or relative value falls through to HOME, so the result does not depend on
    // the working directory.
    if (pictures && *pictures && fs::path(pictures).is_absolute())
    {
        *folder = pictures;
    }
    else
    {
        const char* home = std::getenv("HOME");
        if (!home || !*home || !fs::path(home).is_absolute())
            return false;
        *folder = (fs::path(home) / "Pictures").string();
    }
    if (folder->back() != '/')
        folder->push_back('/');
    return true;
}

bool CScreenShotPath::GetScreenShotFolder(std::string* folder)
{
    std::string pictures;
    if (!GetPicturesFolder(&pictures))
    {
        TraceError("Failed to create directory [%s]\n", "");
        return false;
    }
    *folder = pictures + "VAREK2/";
    std::error_code error;
    fs::create_directories(*folder, error);
    // This test decides, not the error above, so a folder that already exists counts as success.
    if (!fs::is_directory(*folder, error))
    {
        TraceError("Failed to create directory [%s]\n", folder->c_str());
        return false;
    }
    return true;
}

std::string CScreenShotPath::MakeFileName(const std::tm& time)
{
    char name[80];
    // tm_mon counts from 0, so 5 March at 14:07:09 gives 0305_140709.jpg.
    std::snprintf(name, sizeof(name), "%02d%02d_%02d%02d%02d.jpg", time.tm_mon + 1, time.tm_mday, time.tm_hour,
                  time.tm_min, time.tm_sec);
    return name;
}

bool CScreenShotPath::MakePrefixedPath(const std::string& prefix, const std::tm& time, std::string* path)
{
    std::string relative = prefix;
    for (char& c : relative)
        if (c == '\\')
            c = '/';
    const fs::path prefixPath(relative);
    bool escapes = prefixPath.is_absolute() || prefixPath.has_root_name() || relative.find('\0') != std::string::npos;
    // Steps are compared whole, so "a/../b" is refused while "a..b/" passes.
    for (const fs::path& step : prefixPath)
        escapes = escapes || step == "..";
    if (escapes)
    {
        TraceError("grp.SaveScreenShotToPath(%s) - the path must stay inside the pictures folder", prefix.c_str());
        return false;
    }
    std::string pictures;
    if (!GetPicturesFolder(&pictures))
    {
        TraceError("grp.SaveScreenShotToPath(%s) - no pictures folder", prefix.c_str());
        return false;
    }
    *path = pictures + relative + MakeFileName(time);
    if (path->size() > kMaxPathLength)
    {
        TraceError("grp.SaveScreenShotToPath(%s) - the path is longer than %zu characters", prefix.c_str(),
                   kMaxPathLength);
        path->clear();
        return false;
    }
    return true;
}
