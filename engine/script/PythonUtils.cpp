/*
 * Moves values and calls between engine code and the embedded interpreter. Arguments go through a
 * bounds-checked tuple lookup, then a shared integer, floating-point or text reader, and are
 * narrowed to the caller's type. Text in both directions uses the same code page choice, with a
 * shortcut for plain ASCII. Calls into scripts meet in one routine that consumes its references
 * and hands a raised exception to the reporting path, where the traceback is formatted, filtered
 * for repeats and written. The repeat filter keeps its state between calls, so its last flush has
 * to come while the interpreter still runs.
 */
#include "script/PythonUtils.h"

#include "base/FrameTimeShares.h"
#include "base/LogFile.h"
#include "base/RepeatedTextFilter.h"
#include "platform/text/CodePage.h"
#include "script/PythonExceptionSender.h"

#include <frameobject.h>

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

namespace
{
// The item at pos, or null when the position is outside the tuple or args is not a tuple.
PyObject* ItemAt(PyObject* args, int pos)
{
    if (!args || !PyTuple_Check(args) || pos < 0 || pos >= PyTuple_GET_SIZE(args))
        return nullptr;
    // Borrowed: the tuple keeps the item alive, so callers must not release it.
    return PyTuple_GET_ITEM(args, pos);
}

// The low 64 bits of an int, or a float truncated toward zero. Never leaves an error pending.
bool ReadIntegerBits(PyObject* item, uint64_t* out)
{
    if (!item)
        return false;
    if (PyLong_Check(item))
    {
        // The mask call wraps instead of raising on large ints. All bits set is also the proper
        // result for -1, so only a pending error tells a failure from that value.
        const unsigned long long bits = PyLong_AsUnsignedLongLongMask(item);
        if (bits == static_cast<unsigned long long>(-1) && PyErr_Occurred())
        {
            PyErr_Clear();
            return false;
        }
        *out = bits;
        return true;
    }
    if (PyFloat_Check(item))
    {
        // Negative values go through int64_t so that they wrap as ints do: -3.7 truncates to -3,
        // becomes 2^64 - 3, and reads as -3 again once narrowed to int.
        const double value = std::trunc(PyFloat_AS_DOUBLE(item));
        // Outside the 64-bit range the conversion would be undefined.
        if (!std::isfinite(value) || value < -9223372036854775808.0 || value >= 18446744073709551616.0)
            return false;
        *out = value < 0 ? static_cast<uint64_t>(static_cast<int64_t>(value)) : static_cast<uint64_t>(value);
        return true;
    }
    return false;
}

// Narrowing keeps the low bits of T without a range check: 300 read as uint8_t gives 44, and -1
// read as uint16_t gives 65535.
template <typename T>
bool GetIntegerAs(PyObject* args, int pos, T* out)
{
    uint64_t bits = 0;
    if (!ReadIntegerBits(ItemAt(args, pos), &bits))
        return false;
    *out = static_cast<T>(bits);
    return true;
}

// The locale's code page; a code page the converter does not know reads as UTF-8 rather than
// losing text.
int ScriptCodePage()
{
    const int codePage = platform::GetActiveCodePage();
    return platform::IsCodePageSupported(codePage) ? codePage : 65001;
}

// Takes over the references to attr and args and releases both on every path. A null attr means
// the lookup failed with an error pending, which is cleared here so that a missing hook stays
// silent.
bool CallMethodObject(PyObject* object, PyObject* attr, PyObject* args, PyObject** result)
{
    if (!attr)
    {
        PyErr_Clear();
        Py_XDECREF(args);
        return false;
    }
    if (!PyCallable_Check(attr))
    {
        Py_DECREF(attr);
        Py_XDECREF(args);
        return false;
    }
    PyObject* ret = nullptr;
    {
        // The inner block ends the time measurement right after the call, so printing an exception
        // is not counted as script time. Null args call the method without arguments.
        const CFrameTimeShares::CScope scriptTime(CFrameTimeShares::EShare::Script);
        ret = PyObject_CallObject(attr, args);
    }
    Py_DECREF(attr);
    Py_XDECREF(args);
    if (!ret)
    {
        PyReportPendingException();
        return false;
    }
    *result = ret;
    return true;
}
} // namespace

bool PyTuple_GetInteger(PyObject* args, int pos, int* out)
{
    return GetIntegerAs(args, pos, out);
}

bool PyTuple_GetLong(PyObject* args, int pos, long* out)
{
    // Low 32 bits, as the old runtime's long was.
    int value = 0;
    if (!GetIntegerAs(args, pos, &value))
        return false;
    *out = value;
    return true;
}

bool PyTuple_GetUnsignedInteger(PyObject* args, int pos, unsigned int* out)
{
    return GetIntegerAs(args, pos, out);
}

bool PyTuple_GetUnsignedLong(PyObject* args, int pos, unsigned long* out)
{
    // Going through 32 bits keeps the result the same where unsigned long is wider: -1 reads as
    // 4294967295.
    unsigned int value = 0;
    if (!GetIntegerAs(args, pos, &value))
        return false;
    *out = value;
    return true;
}

bool PyTuple_GetLongLong(PyObject* args, int pos, long long* out)
{
    return GetIntegerAs(args, pos, out);
}

bool PyTuple_GetWord(PyObject* args, int pos, uint16_t* out)
{
    return GetIntegerAs(args, pos, out);
}

bool PyTuple_GetByte(PyObject* args, int pos, uint8_t* out)
{
    return GetIntegerAs(args, pos, out);
}

bool PyTuple_GetUnsignedByte(PyObject* args, int pos, uint8_t* out)
{
    return GetIntegerAs(args, pos, out);
}

bool PyTuple_GetBoolean(PyObject* args, int pos, bool* out)
{
    // The value is truncated before the test, so 0.5 reads as false. PyCallObjectMethodBool tests
    // the number itself and takes 0.5 as true.
    uint64_t bits = 0;
    if (!ReadIntegerBits(ItemAt(args, pos), &bits))
        return false;
    *out = bits != 0;
    return true;
}

bool PyTuple_GetDouble(PyObject* args, int pos, double* out)
{
    PyObject* item = ItemAt(args, pos);
    // The type check comes first because PyFloat_AsDouble would also accept other objects that
    // define __float__. A script bool passes, being a kind of int.
    if (!item || !(PyFloat_Check(item) || PyLong_Check(item)))
        return false;
    const double value = PyFloat_AsDouble(item);
    if (value == -1.0 && PyErr_Occurred())
    {
        PyErr_Clear(); // an int too large for a double
        return false;
    }
    *out = value;
    return true;
}

bool PyTuple_GetFloat(PyObject* args, int pos, float* out)
{
    double value = 0.0;
    if (!PyTuple_GetDouble(args, pos, &value))
        return false;
    *out = static_cast<float>(value);
    return true;
}

bool PyTuple_GetString(PyObject* args, int pos, std::string* out)
{
    return Py_TextToBytes(ItemAt(args, pos), out);
}

bool PyTuple_GetObject(PyObject* args, int pos, PyObject** out)
{
    PyObject* item = ItemAt(args, pos);
    if (!item)
        return false;
    *out = item;
    return true;
}

namespace
{
bool IsAscii(std::string_view bytes)
{
    return std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}
} // namespace

// ASCII is the same bytes in the engine's code pages (each checked once): the window toolkit's
// names, image paths and most texts cross without a conversion.
PyObject* Py_BuildText(std::string_view bytes)
{
    const int codePage = ScriptCodePage();
    if (IsAscii(bytes) && platform::IsAsciiCompatible(codePage))
        return PyUnicode_FromKindAndData(PyUnicode_1BYTE_KIND, bytes.data(), static_cast<Py_ssize_t>(bytes.size()));
    // Other text is widened to one unit per character, the layout the 4-byte kind expects. The
    // runtime copies it into its own storage, so the local buffer may go afterwards.
    std::u32string wide;
    platform::CodePageToUtf32(codePage, bytes, wide);
    return PyUnicode_FromKindAndData(PyUnicode_4BYTE_KIND, wide.data(), static_cast<Py_ssize_t>(wide.size()));
}

bool Py_TextToBytes(PyObject* object, std::string* out)
{
    if (!object || !PyUnicode_Check(object))
        return false;
    const int codePage = ScriptCodePage();
    if (PyUnicode_READY(object) == 0 && PyUnicode_IS_ASCII(object) && platform::IsAsciiCompatible(codePage))
    {
        out->assign(reinterpret_cast<const char*>(PyUnicode_1BYTE_DATA(object)),
                    static_cast<std::size_t>(PyUnicode_GET_LENGTH(object)));
        return true;
    }
    // A newly allocated copy that this function must free. The view below points into it, so the
    // conversion has to finish before PyMem_Free.
    Py_UCS4* wide = PyUnicode_AsUCS4Copy(object);
    if (!wide)
    {
        PyErr_Clear();
        return false;
    }
    const std::u32string_view text(reinterpret_cast<const char32_t*>(wide),
                                   static_cast<std::size_t>(PyUnicode_GET_LENGTH(object)));
    std::string bytes;
    // A character the code page cannot hold arrives as '?', as the old runtime's conversion did.
    platform::Utf32ToCodePage(codePage, text, bytes);
    PyMem_Free(wide);
    *out = std::move(bytes);
    return true;
}

PyObject* Py_BuildNone()
{
    Py_RETURN_NONE;
}

PyObject* Py_BadArgument()
{
    PyErr_BadArgument();
    return nullptr;
}

PyObject* Py_RaiseRuntimeError(const char* format, ...)
{
    if (!format)
    {
        PyErr_Clear();
        Py_RETURN_NONE;
    }
    char buf[513];
    va_list args;
    va_start(args, format);
    std::vsnprintf(buf, sizeof(buf), format, args);
    va_end(args);
    // The message is engine text, so it is decoded with the code page; PyErr_SetString would read
    // it as UTF-8. If building it fails, that error stays pending and still accompanies the null
    // result.
    PyObject* message = Py_BuildText(buf);
    if (message)
    {
        PyErr_SetObject(PyExc_RuntimeError, message);
        Py_DECREF(message);
    }
    return nullptr;
}

void PyReportPendingException()
{
    if (!PyErr_Occurred())
        return;
    IPythonExceptionSender* sender = GetExceptionSender();
    if (sender)
        sender->Clear();
    PyPrintPendingException();
    if (sender)
        sender->Send();
}

namespace
{
// A script hook that fails every frame would write the same traceback sixty times a second.
CRepeatedTextFilter& RepeatedExceptions()
{
    // Created on first use and shared by printing and flushing, so both work on the same repeat
    // count.
    static CRepeatedTextFilter filter("script error");
    return filter;
}

// The traceback as the runtime prints it, or false when it cannot be formatted.
bool FormatException(PyObject* type, PyObject* value, PyObject* traceback, std::string& text)
{
    // Each step runs only if the one before it succeeded, and every reference is dropped whether
    // or not the chain completed. An error raised along the way is cleared at the end, leaving the
    // false result as the only sign of failure.
    PyObject* module = PyImport_ImportModule("traceback");
    PyObject* lines = module ? PyObject_CallMethod(module, "format_exception", "OOO", type, value ? value : Py_None,
                                                   traceback ? traceback : Py_None)
                             : nullptr;
    Py_XDECREF(module);
    PyObject* empty = lines ? PyUnicode_FromString("") : nullptr;
    PyObject* joined = empty ? PyUnicode_Join(empty, lines) : nullptr;
    Py_XDECREF(empty);
    Py_XDECREF(lines);
    const char* utf8 = joined ? PyUnicode_AsUTF8(joined) : nullptr;
    if (utf8)
        text = utf8;
    Py_XDECREF(joined);
    PyErr_Clear();
    return utf8 != nullptr;
}

// Writes to the script error output (sys.stderr, the error log unless a script replaced it).
void WriteScriptErrorOutput(const std::string& text)
{
    if (text.empty())
        return;
    // A borrowed reference, null when sys.stderr has been deleted. If the stream is absent, None
    // or fails to write, the text goes to the C stderr instead.
    PyObject* stream = PySys_GetObject("stderr");
    if (!stream || stream == Py_None || PyFile_WriteString(text.c_str(), stream) != 0)
    {
        PyErr_Clear();
        std::fputs(text.c_str(), stderr);
    }
    // A failed flush, or a stream without that method, only sets an error that is cleared below.
    PyObject* flushed = stream && stream != Py_None ? PyObject_CallMethod(stream, "flush", nullptr) : nullptr;
    Py_XDECREF(flushed);
    PyErr_Clear();
}
void WriteScriptErrorOutputs(const std::vector<std::string>& texts)
{
    for (const std::string& text : texts)
        WriteScriptErrorOutput(text);
}
} // namespace

void PyPrintPendingException()
{
    PyObject* type = nullptr;
    PyObject* value = nullptr;
    PyObject* traceback = nullptr;
    // Fetching moves the three references here and clears the error indicator. Formatting runs
    // Python code, which must not start with an exception pending.
    PyErr_Fetch(&type, &value, &traceback);
    if (!type)
        return;
    // The value may still be null or a bare argument until this turns it into an exception
    // instance. Only then can the traceback be attached to it.
    PyErr_NormalizeException(&type, &value, &traceback);
    if (traceback && value)
        PyException_SetTraceback(value, traceback);
    std::string text;
    // The filter decides which texts come out for this traceback. One that could not be formatted
    // bypasses it and is displayed by the runtime directly.
    if (FormatException(type, value, traceback, text))
        WriteScriptErrorOutputs(RepeatedExceptions().Submit(text));
    else
        PyErr_Display(type, value, traceback);
    Py_XDECREF(type);
    Py_XDECREF(value);
    Py_XDECREF(traceback);
    PyErr_Clear();
}

void PyFlushRepeatedExceptions()
{
    if (Py_IsInitialized())
        WriteScriptErrorOutputs(RepeatedExceptions().Flush());
}

bool PyCallObjectMethod(PyObject* object, const char* method, PyObject* args, PyObject** result)
{
    if (!object || !method)
    {
        // CallMethodObject is not reached on this path, so args must be released here to keep the
        // ownership rule.
        Py_XDECREF(args);
        return false;
    }
    return CallMethodObject(object, PyObject_GetAttrString(object, method), args, result);
}

bool PyCallObjectMethodByAttr(PyObject* object, PyObject* method, PyObject* args, PyObject** result)
{
    if (!object || !method)
    {
        Py_XDECREF(args);
        return false;
    }
    return CallMethodObject(object, PyObject_GetAttr(object, method), args, result);
}

bool PyCallObjectMethodVoid(PyObject* object, const char* method, PyObject* args)
{
    PyObject* result = nullptr;
    if (!PyCallObjectMethod(object, method, args, &result))
        return false;
    Py_DECREF(result);
    return true;
}

bool PyCallObjectMethodByAttrVoid(PyObject* object, PyObject* method, PyObject* args)
{
    PyObject* result = nullptr;
    if (!PyCallObjectMethodByAttr(object, method, args, &result))
        return false;
    Py_DECREF(result);
    return true;
}

bool PyCallObjectMethodLong(PyObject* object, const char* method, PyObject* args, long* out)
{
    PyObject* result = nullptr;
    if (!PyCallObjectMethod(object, method, args, &result))
        return false;
    uint64_t bits = 0;
    const bool ok = ReadIntegerBits(result, &bits);
    Py_DECREF(result);
    // The cast to int keeps the sign of the low 32 bits: 2^32 + 5 gives 5, and 4294967295 gives
    // -1. On a non-number out is left untouched.
    if (ok)
        *out = static_cast<int>(bits);
    return ok;
}

bool PyCallObjectMethodBool(PyObject* object, const char* method, PyObject* args, bool* out)
{
    PyObject* result = nullptr;
    if (!PyCallObjectMethod(object, method, args, &result))
        return false;
    *out = true;
    // Script bools count as ints, so False gives false. None, an empty str or an empty list leaves
    // the true set above.
    if (PyLong_Check(result) || PyFloat_Check(result))
        *out = PyObject_IsTrue(result) == 1;
    Py_DECREF(result);
    return true;
}

void PyLogScriptCallStack()
{
    if (!Py_IsInitialized())
        return;
    PyThreadState* state = PyThreadState_Get();
    // A new reference, as is each outer frame fetched below. The outer frame is taken before the
    // current one is released, so the walk never reads a frame it has let go.
    PyFrameObject* frame = state ? PyThreadState_GetFrame(state) : nullptr;
    while (frame)
    {
        PyCodeObject* code = PyFrame_GetCode(frame);
        std::string fileName;
        std::string name;
        // A frame whose names cannot be converted is left out of the log, but the walk goes on to
        // its caller.
        const bool ok = code && Py_TextToBytes(code->co_filename, &fileName) && Py_TextToBytes(code->co_name, &name);
        if (ok)
            TraceError("filename=%s, name=%s, line=%d", fileName.c_str(), name.c_str(), PyFrame_GetLineNumber(frame));
        Py_XDECREF(code);
        PyFrameObject* outer = PyFrame_GetBack(frame);
        Py_DECREF(frame);
        frame = outer;
    }
}
