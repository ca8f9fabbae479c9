/*
 * The handler only stores into two atomics, which the program reads later from its normal flow.
 * The first signal number is kept for good, while the pending flag is cleared when it is taken.
 */
#include "platform/process/QuitSignals.h"

#include <SDL.h>

#include <atomic>
#include <csignal>

namespace platform
{
namespace
{
std::atomic<int> s_firstSignal{0};
std::atomic<bool> s_requestPending{false};

void OnQuitSignal(int signalNumber)
{
    int none = 0;
    // Succeeds only while the value is still 0: SIGINT (2) after SIGTERM (15) leaves 15.
    s_firstSignal.compare_exchange_strong(none, signalNumber);
    s_requestPending = true;
}
} // namespace

void InstallQuitSignalHandlers()
{
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    struct sigaction action
    {
    };
    action.sa_handler = OnQuitSignal;
    sigemptyset(&action.sa_mask);
    // One-shot: the next signal of the kind finds the default action again.
    action.sa_flags = SA_RESETHAND | SA_RESTART;
    for (const int signalNumber : {SIGTERM, SIGINT, SIGQUIT})
        sigaction(signalNumber, &action, nullptr);
}

int ReceivedQuitSignal()
{
    return s_firstSignal;
}

bool TakeQuitRequest()
{
    // Reads and clears in one step, so a signal that arrives in between is not lost.
    return s_requestPending.exchange(false);
}
} // namespace platform
