#include "app/ScriptHostModules.h"

#include "app/PythonLauncher.h"
#include "net/NetModules.h"
#include "ui/script/GraphicScriptModules.h"
#include "ui/script/WindowManagerScriptModule.h"

bool RegisterScriptHostModules()
{
    if (!CPythonLauncher::AppendModule("wndMgr", initwndMgr))
        return false;
    return CPythonLauncher::AppendModule("pack", initpack) && CPythonLauncher::AppendModule("dbg", initdbg) && CPythonLauncher::AppendModule("systemSetting", initsystemSetting) &&
           CPythonLauncher::AppendModule("profiler", initprofiler) && CPythonLauncher::AppendModule("snd", initsnd) &&
           CPythonLauncher::AppendModule("net", initnet) && CPythonLauncher::AppendModule("ServerStateChecker", initServerStateChecker) &&
           CPythonLauncher::AppendModule("ime", initime) &&
           CPythonLauncher::AppendModule("rootlib", initrootlib) && CPythonLauncher::AppendModule("uiscriptlib", inituiscriptlib) &&
           CPythonLauncher::AppendModule("grp", initgrp) && CPythonLauncher::AppendModule("grpImage", initgrpImage) && CPythonLauncher::AppendModule("grpText", initgrpText) &&
           CPythonLauncher::AppendModule("app", initapp);
}
