#pragma once

// The requests to end that come as signals (SIGTERM from the system or a kill, SIGINT from
// Ctrl+C in the terminal, SIGQUIT from Ctrl+\). Once installed, the first such signal is only
// noted; the message queue then hands out WM_QUIT, so the main loop ends and the program shuts
// down in order. A second signal of the same kind ends the process at once, as without the
// handler, for a program that no longer answers.
namespace platform
{
// Installs the handlers (and keeps the window system from installing its own). Main thread,
// before the window system starts.
void InstallQuitSignalHandlers();
// The number of the first quit signal received, or 0. Any thread.
int ReceivedQuitSignal();
// Takes the pending quit request: true once per signal received. Main thread.
bool TakeQuitRequest();
} // namespace platform
