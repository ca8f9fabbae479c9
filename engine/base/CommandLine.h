#pragma once

#include <cstdlib>
#include <memory>

struct CommandLineBlockFree
{
    void operator()(char** block) const { std::free(block); }
};
// One memory block: the argument pointers (ending with a null pointer), then their
// characters. Freed as a whole when the holder goes.
using CommandLineArgs = std::unique_ptr<char*[], CommandLineBlockFree>;

// Splits a program command line into arguments. Blanks, tabs, carriage returns and line feeds
// separate arguments outside double quotes; a quoted run is copied without its quotes, and
// text directly after the closing quote continues the same argument. A quote that is never
// closed runs to the end. count receives the number of arguments. Empty on allocation failure
// (count 0).
CommandLineArgs SplitCommandLine(const char* text, int* count);
