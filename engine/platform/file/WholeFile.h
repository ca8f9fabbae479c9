#pragma once

#include <string>

// Reading a whole file into memory. Failure comes back in the result, never as an exception:
// a folder, a device or a file that cannot be read is an error the caller logs and gets past.
namespace platform
{
class WholeFile
{
public:
    // Reads the regular file at path (engine names may carry "\\" separators). Any thread.
    static WholeFile Read(const std::string& path);

    bool IsRead() const { return m_error == 0; }
    // The file does not exist (callers that treat a missing file as "use the defaults" skip
    // their log line then).
    bool IsMissing() const;
    // Why the file could not be read, for a log line: "does not exist", "is a folder",
    // "is not a regular file" or the system's text for the error.
    std::string Reason() const;

    const std::string& Bytes() const { return m_bytes; }
    std::string TakeBytes() { return std::move(m_bytes); }

private:
    std::string m_bytes;
    int m_error = 0; // errno of the failure; kNotRegular for a device, pipe or socket
};
} // namespace platform
