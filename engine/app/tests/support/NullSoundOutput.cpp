// OpenAL Soft chooses its output backends once, at its first call in the process: the application
// tests create the real sound manager long before the sound tests run, so the choice is made here,
// before any test, and every test of the program plays to the null output rather than to whatever
// sound card the machine has. A developer can still name another backend.
#include <cstdlib>

namespace
{
const bool g_nullSoundOutput = setenv("ALSOFT_DRIVERS", "null", 0) == 0;
} // namespace
