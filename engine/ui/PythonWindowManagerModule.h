#pragma once

// The window script module "wndMgr" is split by aspect: module-wide switches, window
// registration and the methods of every window (PythonWindowManagerModule.cpp), the widget
// kinds (PythonWindowManagerModuleWidget.cpp) and the slot windows
// (PythonWindowManagerModuleSlot.cpp), joined into one table.

#include "script/PythonUtils.h"

#include <vector>

namespace wndscript
{
// Each group appends its methods (no terminator).
void AppendWindowMethods(std::vector<PyMethodDef>& methods);
void AppendWidgetMethods(std::vector<PyMethodDef>& methods);
void AppendSlotMethods(std::vector<PyMethodDef>& methods);
} // namespace wndscript
