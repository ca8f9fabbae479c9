#pragma once

// The boundary between engine code and the embedded interpreter, shared by every engine
// script module and every engine-to-script call. Main thread only, with the interpreter
// running.
//
// Text rule: engine text is bytes in the active code page (the locale's). A script str
// handed to the engine is encoded with that code page, a byte string handed to a script is
// decoded with it; bytes the code page cannot decode travel as escapes, so no byte is lost.
// Binary data crosses as bytes. These helpers are the only place that converts.
//
// Error rule: argument readers report a missing or unusable argument through their result and
// never leave a script error pending; module functions then return Py_RaiseRuntimeError(nullptr)
// (None, error cleared) or Py_BadArgument(). Call helpers never let a script exception reach
// the engine.

#define PY_SSIZE_T_CLEAN
#include <Python.h>

#include <cstdint>
#include <string>
#include <string_view>

// Argument readers: (argument tuple, position, out) -> true and out set, or false and out
// untouched. Integers take the low bits of the value (2^32 + 1 reads as 1); a float is accepted
// where an integer is expected and truncated toward zero, since old scripts passed the results
// of divisions there. Anything else (a str, None, a NaN) is refused.
bool PyTuple_GetInteger(PyObject* args, int pos, int* out);
bool PyTuple_GetLong(PyObject* args, int pos, long* out);
bool PyTuple_GetUnsignedInteger(PyObject* args, int pos, unsigned int* out);
bool PyTuple_GetUnsignedLong(PyObject* args, int pos, unsigned long* out);
bool PyTuple_GetLongLong(PyObject* args, int pos, long long* out);
bool PyTuple_GetWord(PyObject* args, int pos, uint16_t* out);
bool PyTuple_GetByte(PyObject* args, int pos, uint8_t* out);
bool PyTuple_GetUnsignedByte(PyObject* args, int pos, uint8_t* out);
bool PyTuple_GetBoolean(PyObject* args, int pos, bool* out);
// Accepts int and float.
bool PyTuple_GetFloat(PyObject* args, int pos, float* out);
bool PyTuple_GetDouble(PyObject* args, int pos, double* out);
// Accepts str and its subclasses only; out receives the text in the active code page.
bool PyTuple_GetString(PyObject* args, int pos, std::string* out);
// A borrowed reference to the item itself.
bool PyTuple_GetObject(PyObject* args, int pos, PyObject** out);

// Text conversion by the rule above, for results and for script values met elsewhere.
// Py_BuildText returns a new str (null with an error set only when memory ran out).
PyObject* Py_BuildText(std::string_view bytes);
// A str (or subclass) to code-page bytes; false for anything else, with no error pending.
bool Py_TextToBytes(PyObject* object, std::string* out);

// Result helpers.
PyObject* Py_BuildNone();
// Raises TypeError "bad argument type for built-in operation" and returns null.
PyObject* Py_BadArgument();
// With a format: raises RuntimeError with the formatted text (cut at 512 characters) and
// returns null, so the script call fails with it (a result is never returned with an error
// pending). With nullptr: clears any pending error and returns None.
PyObject* Py_RaiseRuntimeError(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Call helpers. Each takes ownership of args (a tuple or null, released on every path).
// A null object or a missing or non-callable attribute is skipped silently (false). A raised
// exception is printed to the error output and reported to the registered exception sender
// (false); nothing stays pending.
bool PyCallObjectMethod(PyObject* object, const char* method, PyObject* args, PyObject** result);
bool PyCallObjectMethodVoid(PyObject* object, const char* method, PyObject* args);
// True when the method returned a number; out = its low 32 bits. A non-number result is false.
bool PyCallObjectMethodLong(PyObject* object, const char* method, PyObject* args, long* out);
// True when the method returned; out is false only for a number equal to 0.
bool PyCallObjectMethodBool(PyObject* object, const char* method, PyObject* args, bool* out);
bool PyCallObjectMethodByAttr(PyObject* object, PyObject* method, PyObject* args, PyObject** result);
bool PyCallObjectMethodByAttrVoid(PyObject* object, PyObject* method, PyObject* args);

// Prints the pending exception (if any) the way the call helpers do: sender cleared, printed,
// sent. For engine code that calls into scripts without the helpers above.
void PyReportPendingException();
// Prints the pending exception with its traceback to the script error output and clears it.
// Unlike the runtime's own printing, a SystemExit is printed too and never ends the process.
// A traceback identical to the one printed before is only counted (the count is printed when
// another comes, at each power of ten and by PyFlushRepeatedExceptions).
void PyPrintPendingException();
// Writes the running script frames, innermost first, to the error log ("filename=..., name=...,
// line=..."); nothing when the interpreter is not running.
void PyLogScriptCallStack();

// Prints the count of the repeats not yet reported; before the interpreter ends.
void PyFlushRepeatedExceptions();
