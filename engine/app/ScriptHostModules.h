#pragma once

#include "script/PythonUtils.h"

// Initialisers of the engine script modules the script host serves itself.
PyObject* initpack();
PyObject* initdbg();
PyObject* initrootlib();
PyObject* inituiscriptlib();
PyObject* initsystemSetting();
PyObject* initsnd();
PyObject* initprofiler();
PyObject* initapp();
PyObject* initime();
PyObject* initeffect();

// Registers the modules above with CPythonLauncher in start-up order. Before Create only.
bool RegisterScriptHostModules();
