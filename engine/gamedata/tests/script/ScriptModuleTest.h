#pragma once

#include "PythonEnvironment.h"
#include "tables/tests/ItemTestSupport.h"

#include <string>

// The item tables' fixture with the embedded host started, one engine module imported and a
// script helper "_error(call)" that answers the exception a call raises ("no error" when none).
class CScriptModuleTest : public ItemTablesTest
{
protected:
    void ImportModule(const char* module)
    {
        TestLauncher();
        Run(std::string("import ") + module);
        Run("def _error(call):\n"
            "    try:\n"
            "        call()\n"
            "    except Exception as e:\n"
            "        return type(e).__name__ + ': ' + str(e)\n"
            "    return 'no error'\n");
    }

    void Run(const std::string& line) { ASSERT_TRUE(TestLauncher().RunLine(line.c_str())) << line; }

    // repr() of the expression's value.
    std::string Repr(const std::string& expression)
    {
        PyObject* value = Eval(("repr((" + expression + "))").c_str());
        if (!value)
            return "<error>";
        std::string text;
        Py_TextToBytes(value, &text);
        Py_DECREF(value);
        return text;
    }

    std::string Error(const std::string& expression) { return Repr("_error(lambda: " + expression + ")"); }
};
