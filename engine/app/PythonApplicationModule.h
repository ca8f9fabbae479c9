#pragma once

#include "script/PythonBinding.h"

#include <span>

// The app script module: the shell's own functions (window and main loop, times and frame
// statistics, keys, cursor and camera, locale and files, stage and display switches) and its
// 317 integer constants. Other parts of the engine contribute further functions as tables
// that AppModuleMethodTable joins in.
std::span<const PyMethodDef> AppModuleShellMethods();

// The complete function table (ending with the sentinel) built from the given parts, kept for
// the life of the process.
PyMethodDef* AppModuleMethodTable(std::initializer_list<std::span<const PyMethodDef>> parts);

// The integer constants, in the order the module defines them.
std::span<const scriptbind::SConstant> AppModuleConstants();

PyObject* initapp();
