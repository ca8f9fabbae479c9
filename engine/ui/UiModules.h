#pragma once

#include "script/PythonUtils.h"

// Initialisers of the window toolkit's engine script modules, registered by the script host in
// this order: the graphics modules, then wndMgr.
PyObject* initgrp();
PyObject* initgrpImage();
PyObject* initgrpText();
PyObject* initwndMgr();
