#pragma once

// One line for the error log from the platform layer, which sits below the log itself: the
// layer hands its lines to the sink the log installs (stamped and counted there like every
// other line), or writes them to the standard error stream while no sink is installed.
namespace platform
{
// Gets one line without its newline. Must be safe from any thread.
using LogLineSink = void (*)(const char* line);

// Installs the sink (null: the standard error stream again). Any thread.
void SetLogLineSink(LogLineSink sink);

// Formats one line (a trailing newline in the format is dropped) and hands it on. Any thread.
void LogLine(const char* format, ...) __attribute__((format(printf, 1, 2)));
} // namespace platform
