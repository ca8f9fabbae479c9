#pragma once

#include "script/PythonUtils.h"

// Initialisers of the graphics script modules, registered in this order before wndMgr.
PyObject* initgrp();
PyObject* initgrpImage();
PyObject* initgrpText();
