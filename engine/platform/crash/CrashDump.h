#pragma once

#include <cstdint>
#include <ctime>
#include <string>

namespace platform
{
// The crash-dump writer. Once installed, a fatal signal (SIGSEGV, SIGBUS, SIGFPE, SIGILL,
// SIGABRT) runs a handler on its own stack that writes a text report into the folder "logs"
// inside "Temp" (created when "Temp" exists): signal, fault address, time, and the stack of
// the crashing thread, first as raw addresses (written without any allocation), then with
// function names and source lines where they can be found. The process then ends with the
// signal's default action. No memory image is written. The working folder and the revision
// are fixed at installation.
//
// The file is "Temp/logs/varek2client_<revision>_<YYYYmmdd>_<HHMMSS>.txt" in local time.

// Installs the handler for the whole process; a second call replaces the revision.
// False when the alternate stack or a handler could not be installed.
bool InstallCrashDumpFilter(uint32_t revision);

// The report name for a crash at the given local time (for the start-up code and tests).
std::string CrashDumpFileName(uint32_t revision, const std::tm& localTime);
} // namespace platform
