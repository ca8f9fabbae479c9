#pragma once

#include "base/Singleton.h"
#include "platform/window/WindowHandle.h"

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

// The trace log "Temp/log.txt". Exists for the whole run; opens a stream only when trace
// output is switched on at start-up.
class CLogFile : public CSingleton<CLogFile>
{
public:
    CLogFile() = default;
    ~CLogFile() override;

    bool Open(const char* fileName);
    void Close();
    // Writes one time-stamped entry and flushes; nothing when no stream is open.
    void Write(const char* text);

private:
    FILE* m_fp = nullptr;
};

// Builds "MMDD hh:mm:ccccc :: " for now into buf (at least 32 bytes); returns buf.
const char* LogTimeStamp(char* buf, std::size_t size);

// Redirects the standard error stream to "Temp/syserr.txt" (truncated). A client sharing the
// folder with running ones takes "Temp/syserr-2.txt" (and so on); when "Temp" cannot take a log
// the log goes to the user's state folder ($XDG_STATE_HOME/sorel105), else the error stream
// stays as inherited; either way one line (on the inherited stream and in the log) says where.
// With openTraceLog, also switches trace output on and opens "Temp/log.txt".
void OpenLogFile(bool openTraceLog = true);
// Ends what OpenLogFile began, for a caller that gives the standard error stream back to where it
// was (a test): the counts of repeated lines not yet written are written, the lines after it pass
// uncounted, trace output is switched off and "Temp/log.txt" closed, the error log is named "the
// standard error stream" again and boxes are shown as other programs show them (the client run's
// boxes of UseClientRunBoxes end). The error stream itself is left as it is.
void CloseLogFile();
// The absolute path of the error log, or "the standard error stream" before OpenLogFile or
// when it found no file.
const std::string& GetErrorLogName();
void SetTraceLevel(uint32_t level);

namespace trace_detail
{
extern std::atomic<bool> g_traceEnabled;
} // namespace trace_detail

// Inline: a trace line written per record asks it first, so with tracing off the record costs a
// load and a branch, not a call.
inline bool IsTraceEnabled()
{
    return trace_detail::g_traceEnabled.load(std::memory_order_relaxed);
}

void LogFileWrite(const char* text);
void Trace(const char* text);
void Tracen(const char* text);
void Tracef(const char* format, ...) __attribute__((format(printf, 1, 2)));
void Tracenf(const char* format, ...) __attribute__((format(printf, 1, 2)));
void TracenAtLevel(uint32_t level, const char* text);
void TracenfAtLevel(uint32_t level, const char* format, ...) __attribute__((format(printf, 2, 3)));

// Writes one stamped line to the error log (and to the trace log, prefixed "SYSERR: ", when
// trace output is on). A message too long for the 1,016-character budget is written empty.
// Safe from any thread: each entry is one stdio write plus a flush.
void TraceError(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Text from outside (a name or command a server sent) as it may stand inside one log line:
// control characters, a line break among them, are written as "\xNN".
std::string LogSafeText(std::string_view text);

// Shows a modal box (caption "LOG" when none), then traces the text.
void LogBox(const char* text, const char* caption = nullptr, HWND owner = nullptr);
void LogBoxf(const char* format, ...) __attribute__((format(printf, 1, 2)));
