// Compiled into every test program: a message box that a test did not ask for is written to
// the log and to nowhere else, instead of waiting on the test display for a click that never
// comes. A test that wants boxes recorded or shown sets CLIENT_MESSAGE_BOX_RECORD itself (the
// client-run tests hand the client a file of their own, or an empty value for the real box).
#include <cstdlib>

namespace
{
const bool s_boxesDoNotWait = [] {
    setenv("CLIENT_MESSAGE_BOX_RECORD", "/dev/null", 0);
    return true;
}();
} // namespace
