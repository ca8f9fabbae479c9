#include "base/LogFile.h"

#include <filesystem>
#include <system_error>

// Program entry. For now the client starts, opens its error log and ends cleanly; the
// application shell grows here.
int main(int argc, char** argv)
{
    std::error_code ignored;
    std::filesystem::create_directories("Temp", ignored);
    SetTraceLevel(1);
    OpenLogFile(false);
    TraceError("client start");
    TraceError("client exit");
    return 0;
}
