#pragma once

#include "script/ScriptObject.h"

// Initialisers of the network's engine script modules, registered by the script host.
PyObject* initnet();
PyObject* initServerStateChecker();
PyObject* initzubshop();
