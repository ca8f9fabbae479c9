#pragma once

// The timing lines of the game's update and render steps while the performance trace is on:
// one text file per step kind, truncated when the first block of the run is written, then kept
// open and flushed after every block so that a crash loses nothing already measured.

#include <cstdio>
#include <memory>
#include <string>

class CGamePerformanceTrace
{
public:
    explicit CGamePerformanceTrace(std::string fileName);

    // Appends one block; a file that cannot be opened is logged once and the block dropped.
    void WriteBlock(const std::string& block);

private:
    struct SFileCloser
    {
        void operator()(std::FILE* file) const { static_cast<void>(std::fclose(file)); }
    };

    std::string m_fileName;
    std::unique_ptr<std::FILE, SFileCloser> m_file;
    bool m_failed = false;
};
