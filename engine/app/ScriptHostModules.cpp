#include "app/ScriptHostModules.h"

#include "app/PythonLauncher.h"

bool RegisterScriptHostModules()
{
    return CPythonLauncher::AppendModule("pack", initpack) && CPythonLauncher::AppendModule("dbg", initdbg) && CPythonLauncher::AppendModule("systemSetting", initsystemSetting) &&
           CPythonLauncher::AppendModule("profiler", initprofiler) && CPythonLauncher::AppendModule("snd", initsnd) &&
           CPythonLauncher::AppendModule("rootlib", initrootlib) && CPythonLauncher::AppendModule("uiscriptlib", inituiscriptlib);
}
