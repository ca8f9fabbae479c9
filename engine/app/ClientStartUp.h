#pragma once

#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

class CPythonLauncher;

// Program entry and start-up order. ClientMain limits the number of running clients, reads
// the locale settings, handles the command-line options and runs Main; Main prepares the
// process (random seed, error log, packs), verifies the script library, creates the
// application object and the script host and runs the bootstrap script, then shuts the
// process down in a fixed order. Main thread only.

// The process entry: args are the words after the program's name. Returns the exit status.
int ClientMain(const std::vector<std::string>& args);

// Exit statuses. A refused fourth client and an option that did its work end with success.
constexpr int kExitSuccess = 0;
// The start failed, the bootstrap script failed, the scripts aborted the run, the pack list
// could not be read or the command line was invalid; the error log says why and one box names it.
constexpr int kExitStartUpFailed = 1;
// The X display went away while the client ran.
constexpr int kExitDisplayLost = 2;
// A quit signal ended the run in order: this plus the signal's number, as a shell reports it.
constexpr int kExitAfterSignal = 128;

// What the command-line walk decided.
enum class EStartOption
{
    Continue,
    Exit,            // an option did its work; the program ends before Main
    InvalidArguments // "--force-set-locale" without its two words
};
EStartOption HandleCommandLineOptions(const std::vector<std::string>& words);

// The seed of the process's random numbers: the clock's seconds less one. Test builds
// (CLIENT_TEST_RANDOM_SEED) take a whole number from the environment variable
// CLIENT_RANDOM_SEED instead, so that a run through the windows that choose at random (the
// creation's first race, the empire) shows the same choice every time; other builds ignore it.
int32_t StartRandomSeed(const char* setting, std::time_t now);

// The main routine: false when the start failed, the bootstrap line failed, the scripts aborted
// the run (app.Abort) or the pack list could not be read.
bool Main(const std::string& commandLine);

// Mounts the packs the folder's "Index" lists (see the log lines for the failures). True when
// the folder is missing (files come from disk) or the list cannot be opened; listUnreadable
// then tells the second case.
bool PackInitialize(const char* folder, bool* listUnreadable = nullptr);
// The script-library files that exist must have their recorded size and CRC-32.
bool CheckPyLibFiles();

// The value of __COMMAND_LINE__ for the scripts.
std::string BuildScriptCommandLine(const std::string& commandLine);
// Registers the engine script modules, publishes the builtins and runs the bootstrap line.
bool RunMain(CPythonLauncher& launcher, const std::string& commandLine);

// The command line as one text: the words joined with blanks, a word holding a blank quoted.
std::string JoinCommandLine(const std::vector<std::string>& args);

// Name format and count of the instance locks, and the box shown when all are taken.
constexpr const char* kInstanceLockFormat = "SOREL105_Dravenholt_%d";
constexpr int kMaxInstances = 3;
constexpr const char* kTooManyInstancesText = "Aynı bilgisayarda en fazla 3 oyun açılabilir.";
constexpr const char* kTooManyInstancesCaption = "SOREL105";
