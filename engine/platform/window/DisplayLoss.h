#pragma once

#include <functional>

// The end of the program when its X display goes away (the X server ended or was killed). The
// window system would otherwise print its own line and end the process through exit(), whose
// clean-up (static destructors, library finalisers) then talks to the dead connection and
// aborts. Instead the handler given here runs, and the process ends at once with the status.
namespace platform
{
// handler may only write files (a log line, the settings): the display is gone and whatever
// was running when the connection broke has not finished. Main thread, before the window opens.
void EndProcessOnDisplayLoss(std::function<void()> handler, int exitStatus);
} // namespace platform
