#pragma once

#include "script/PythonUtils.h"

// Engine script modules of the player state and game data tables, registered by the script host.
PyObject* initplayer();
PyObject* inititem();
PyObject* initwikipedia();
PyObject* initnonplayer();
PyObject* initskill();
PyObject* initexchange();
PyObject* initshop();
PyObject* initswitchbot();
PyObject* initchangelook();
PyObject* initevent();
PyObject* initquest();
PyObject* initacce();
PyObject* initcube_renewal();
PyObject* initchat();
PyObject* inittextTail();
PyObject* initguild();
PyObject* initsafebox();
PyObject* initmessenger();
PyObject* initminiMap();
PyObject* initeventMgr();

// Drops the script objects the player module holds (the game window), before the interpreter
// ends.
void ReleasePlayerModuleScriptObjects();
