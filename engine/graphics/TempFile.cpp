/*
 * Creates a file under a generated name at construction, and closes and removes it at destruction;
 * a failed creation is only logged.
 */
#include "graphics/TempFile.h"

#include "base/FilePath.h"
#include "base/LogFile.h"

#include <filesystem>
#include <system_error>

CTempFile::CTempFile(const char* prefix)
{
    const char* name = CreateTempFileName(prefix);
    m_tempFileName = name ? name : "";
    if (m_tempFileName.empty() || !Create(m_tempFileName.c_str(), FILEMODE_WRITE))
        TraceError("CTempFile::CTempFile cannot create temporary file. (filename: %s)", m_tempFileName.c_str());
}

CTempFile::~CTempFile()
{
    Destroy();
    if (!m_tempFileName.empty())
    {
        // With an error_code a failed removal cannot throw out of the destructor.
        std::error_code ignored;
        std::filesystem::remove(m_tempFileName, ignored);
    }
}
