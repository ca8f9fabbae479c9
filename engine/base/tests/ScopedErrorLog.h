#pragma once

#include "base/LogFile.h"

#include <cstdio>

#include <unistd.h>

// The error log of one test, opened as the client opens it (OpenLogFile: "Temp/syserr.txt" of the
// working folder becomes the standard error stream, and its repeated lines are counted) and given
// back at the end of the test: the counting ends and the standard error stream is the one from
// before. The tests of one program run in one process; without this, the tests after it would log
// into this test's file, and a line they log would be taken for a repeat of this test's last one.
class ScopedErrorLog
{
public:
    explicit ScopedErrorLog(bool openTraceLog = false) : m_saved(::dup(fileno(stderr))) { OpenLogFile(openTraceLog); }
    ~ScopedErrorLog()
    {
        CloseLogFile();
        static_cast<void>(std::fflush(stderr));
        if (m_saved < 0)
            return;
        static_cast<void>(::dup2(m_saved, fileno(stderr)));
        static_cast<void>(::close(m_saved));
    }
    ScopedErrorLog(const ScopedErrorLog&) = delete;
    ScopedErrorLog& operator=(const ScopedErrorLog&) = delete;

private:
    int m_saved;
};
