#pragma once

// The window script module "wndMgr": module-wide switches, window registration and the
// methods of every window, and the method groups of the widget kinds, joined into one table.

#include "script/PythonUtils.h"

#include <vector>

namespace wndscript
{
// Each group appends its methods (no terminator).
void AppendWindowMethods(std::vector<PyMethodDef>& methods);
void AppendWidgetMethods(std::vector<PyMethodDef>& methods);
void AppendSlotMethods(std::vector<PyMethodDef>& methods);
} // namespace wndscript

PyObject* initwndMgr();
