#pragma once

#include "script/PythonUtils.h"

// Initialiser of the map's engine script module, registered by the script host.
PyObject* initbackground();
