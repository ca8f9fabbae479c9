/*
 * Writes text blocks to a file that is opened, emptying it, only when the first block arrives.
 */
#include "app/GamePerformanceTrace.h"

#include "base/LogFile.h"

CGamePerformanceTrace::CGamePerformanceTrace(std::string fileName) : m_fileName(std::move(fileName)) {}

void CGamePerformanceTrace::WriteBlock(const std::string& block)
{
    if (!m_file && !m_failed)
    {
        m_file.reset(std::fopen(m_fileName.c_str(), "w"));
        // A failed open is remembered, so later blocks are dropped without a retry or another log
        // line.
        m_failed = !m_file;
        if (m_failed)
            TraceError("Performance trace: cannot open %s", m_fileName.c_str());
    }
    if (!m_file)
        return;
    static_cast<void>(std::fwrite(block.data(), 1, block.size(), m_file.get()));
    static_cast<void>(std::fflush(m_file.get()));
}
