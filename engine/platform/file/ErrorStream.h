#pragma once

#include <string>

// The process's standard error stream as the error log. A log file is held with an exclusive
// lock for as long as it is the error stream, so that clients sharing one folder each find a
// log of their own instead of truncating another's. Main thread, at start-up.
namespace platform
{
// Opens path for writing (created when missing, not yet truncated) and locks it. -1 on failure,
// with error set: EWOULDBLOCK when another process (or another open of this one) holds it.
int OpenExclusiveLog(const std::string& path, int& error);
// Whether the log can take a line: one byte is written at its start and cut off again (a full
// disk takes the file but refuses the first write). False with error set, and the descriptor
// closed, when it cannot.
bool ProbeLogWrite(int logFd, int& error);
// Empties the locked log and makes it the standard error stream; the lock stays with the
// stream. False (the stream unchanged, the descriptor closed) when that fails.
bool ReplaceErrorStream(int logFd);
// Lets go of the lock the current error stream holds, if any, so that this process may open
// the same log again.
void UnlockErrorStream();
// Writes one line to the standard error stream as it is now (before a replacement: the
// terminal or whatever the caller gave the program).
void WriteErrorStreamLine(const std::string& line);

// The user's state folder: $XDG_STATE_HOME, else $HOME/.local/state; empty when neither is set.
std::string UserStateFolder();
} // namespace platform
