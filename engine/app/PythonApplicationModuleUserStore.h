#pragma once

#define PY_SSIZE_T_CLEAN
#include <Python.h>

#include <span>

// The app module's functions over the user's registry and the per-user protection of saved
// secrets (what the saved-account store and the saved camera choice use):
//   GetUserRegistryValue(keyPath, valueName) -> text, or None when the key or value is missing
//   SetUserRegistryValue(keyPath, valueName, text) -> True, or False when it cannot be stored
//   DeleteUserRegistryValue(keyPath, valueName) -> True, or False when the value was missing
//   ProtectUserData(text) -> the protected text, or None when no key can be had
//   UnprotectUserData(text) -> the restored text, or None when the text is no protected value
// Texts cross in the code page. A missing, extra or non-text argument raises TypeError. The
// table has no sentinel entry; the module joins it into its own.
std::span<const PyMethodDef> AppModuleUserStoreMethods();
