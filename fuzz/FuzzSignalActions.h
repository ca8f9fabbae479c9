#pragma once

#include <csignal>

// The signal actions a script-host start changes: the engine's crash report takes the fatal
// signals and the interpreter takes the interrupt. libFuzzer installs its own handler for a
// signal only where none is set, and only its handler writes the input of a failed run as a
// "crash-*" file: the host puts back what was there before it started.
class CFuzzSignalActions
{
public:
    CFuzzSignalActions()
    {
        for (int i = 0; i < kCount; ++i)
            sigaction(kSignals[i], nullptr, &m_saved[i]);
    }

    void Restore() const
    {
        for (int i = 0; i < kCount; ++i)
            sigaction(kSignals[i], &m_saved[i], nullptr);
    }

private:
    static constexpr int kSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGINT, SIGTERM, SIGXFSZ};
    static constexpr int kCount = sizeof(kSignals) / sizeof(kSignals[0]);
    struct sigaction m_saved[kCount] = {};
};
