#include "app/ScriptHostModules.h"

#include "app/PythonLauncher.h"
#include "gamedata/GameDataModules.h"
#include "net/NetModules.h"
#include "ui/script/GraphicScriptModules.h"
#include "ui/script/WindowManagerScriptModule.h"

PyObject* initfly();

namespace
{
struct SScriptHostModule
{
    const char* name;
    CPythonLauncher::ModuleInit init;
};

// The start-up order of the engine modules. Modules of subsystems not built yet take their
// place when they are: chr, chrmgr and player before item; exchange, zubshop, chat and textTail
// before net; miniMap before profiler; event before effect; fly before snd; eventMgr and shop
// before skill; quest, background, messenger, acce and renderTarget before wikipedia;
// cube_renewal, switchbot, cpsm, safebox, guild and changelook before ServerStateChecker.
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
    {"item", inititem},
    {"nonplayer", initnonplayer},
    {"exchange", initexchange},
    {"chat", initchat},
    {"net", initnet},
    {"miniMap", initminiMap},
    {"profiler", initprofiler},
    {"effect", initeffect},
    {"fly", initfly},
    {"snd", initsnd},
    {"shop", initshop},
    {"skill", initskill},
    {"messenger", initmessenger},
    {"wikipedia", initwikipedia},
    {"switchbot", initswitchbot},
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
    for (const SScriptHostModule& module : kModules)
        if (!CPythonLauncher::AppendModule(module.name, module.init))
            return false;
    return true;
}
