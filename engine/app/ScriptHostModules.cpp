/*
 * Keeps a constant table that pairs script module names with their init functions, and hands the
 * pairs one at a time to CPythonLauncher. The row order is the registration order, so moving a row
 * changes it. A new module needs a row here and its init function declared in an included header.
 */
#include "app/ScriptHostModules.h"

#include "actor/ActorModules.h"
#include "app/PythonLauncher.h"
#include "gamedata/GameDataModules.h"
#include "net/NetModules.h"
#include "ui/UiModules.h"
#include "world/WorldModules.h"

namespace
{
struct SScriptHostModule
{
    // Points at a string literal, so it stays valid for the whole run.
    const char* name;
    CPythonLauncher::ModuleInit init;
};

// The start-up order of the engine modules.
constexpr SScriptHostModule kModules[] = {
    {"pack", initpack},
    {"dbg", initdbg},
    {"ime", initime},
    {"grp", initgrp},
    {"grpImage", initgrpImage},
    {"grpText", initgrpText},
    {"wndMgr", initwndMgr},
    {"app", initapp},
    {"systemSetting", initsystemSetting},
    {"chr", initchr},
    {"chrmgr", initchrmgr},
    {"player", initplayer},
    {"item", inititem},
    {"nonplayer", initnonplayer},
    {"exchange", initexchange},
    {"zubshop", initzubshop},
    {"chat", initchat},
    {"textTail", inittextTail},
    {"net", initnet},
    {"miniMap", initminiMap},
    {"profiler", initprofiler},
    {"event", initevent},
    {"effect", initeffect},
    {"fly", initfly},
    {"snd", initsnd},
    {"eventMgr", initeventMgr},
    {"shop", initshop},
    {"skill", initskill},
    {"quest", initquest},
    {"background", initbackground},
    {"messenger", initmessenger},
    {"acce", initacce},
    {"renderTarget", initrenderTarget},
    {"wikipedia", initwikipedia},
    {"cube_renewal", initcube_renewal},
    {"switchbot", initswitchbot},
    {"cpsm", initcpsm},
    {"safebox", initsafebox},
    {"guild", initguild},
    {"changelook", initchangelook},
    {"ServerStateChecker", initServerStateChecker},
    {"rootlib", initrootlib},
    {"uiscriptlib", inituiscriptlib},
};
} // namespace

bool RegisterScriptHostModules()
{
    // Stops at the first refusal and undoes nothing: if "ime", the third row, fails, "pack" and
    // "dbg" have already been accepted and "grp" onwards are not tried.
    for (const SScriptHostModule& module : kModules)
        if (!CPythonLauncher::AppendModule(module.name, module.init))
            return false;
    return true;
}
