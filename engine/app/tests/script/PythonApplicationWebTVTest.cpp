// The app module's web page, world TV and logo functions, called from a script through a
// module made of their table.

#include "PythonEnvironment.h"

#include "app/MovieMan.h"
#include "app/PythonApplicationModuleWebTV.h"
#include "app/WebBrowser.h"
#include "app/WebPageMode.h"
#include "app/WorldTV.h"
#include "base/tests/TestFolder.h"
#include "platform/shell/ShellOpen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace
{
class AppWebTVFunctions : public testing::Test
{
protected:
    void SetUp() override
    {
        // Comes first because the Python calls below need a running interpreter.
        TestLauncher();
        // Python's function objects keep pointers into this table, so it must outlive each module
        // made from it. Being static and filled once, it is not reallocated under functions that
        // an earlier test created.
        static std::vector<PyMethodDef> table;
        if (table.empty())
        {
            const auto methods = AppModuleWebAndTVMethods();
            table.assign(methods.begin(), methods.end());
            // PyModule_AddFunctions takes no length and stops at the entry whose name is null.
            table.push_back(PyMethodDef{nullptr, nullptr, 0, nullptr});
        }
        PyObject* module = PyModule_New("webtv");
        ASSERT_NE(module, nullptr);
        ASSERT_EQ(PyModule_AddFunctions(module, table.data()), 0);
        ASSERT_EQ(PyObject_SetAttrString(PyImport_AddModule("__main__"), "app", module), 0);
        // SetAttrString took its own reference, so __main__ keeps the module alive after this one
        // is dropped.
        Py_DECREF(module);

        SorelWorldTV::SSettings settings;
        settings.allowedHosts = {"live.example.tv"};
        SorelWorldTV::SetSettings(settings);
        // The standard command true takes any arguments and exits with success, so an accepted
        // address counts as opened without a browser appearing.
        platform::SetBrowserOpener("true");
    }

    // World TV settings and the browser opener are global, not fixture members, and would
    // otherwise last into the next test.
    void TearDown() override
    {
        SorelWorldTV::Close();
        SorelWorldTV::SetSettings({});
        platform::SetBrowserOpener("xdg-open");
    }

    // Runs statements in __main__; false when they raised.
    static bool Run(const std::string& code)
    {
        // The same dictionary serves as globals and locals, so a name assigned here, such as
        // raised, can be read later through Repr.
        PyObject* main = PyModule_GetDict(PyImport_AddModule("__main__"));
        PyObject* result = PyRun_String(code.c_str(), Py_file_input, main, main);
        if (!result)
        {
            // Printing also clears the pending error, which would otherwise disturb the next
            // Python call.
            PyErr_Print();
            return false;
        }
        Py_DECREF(result);
        return true;
    }

    // Evaluates an expression and gives its repr, so tests compare Python results as text: a str
    // keeps its quotes and None reads as None. An expression that fails gives "<error>", which
    // matches no expected value.
    static std::string Repr(const char* expression)
    {
        PyObject* value = Eval(expression);
        if (!value)
            return "<error>";
        PyObject* repr = PyObject_Repr(value);
        // AsUTF8 returns a buffer owned by the repr object, so the text is copied before that
        // object is released.
        std::string text = PyUnicode_AsUTF8(repr);
        Py_DECREF(repr);
        Py_DECREF(value);
        return text;
    }

    TestFolder m_folder;
};

TEST_F(AppWebTVFunctions, WorldTVFunctions)
{
    EXPECT_EQ(Repr("app.OpenWorldTV('https://live.example.tv/p', 1.5, 2, 3, 90)"), "True");
    float x = 0, y = 0, z = 0;
    SorelWorldTV::GetPosition(x, y, z);
    EXPECT_FLOAT_EQ(x, 1.5f);
    EXPECT_FLOAT_EQ(y, -2.0f) << "the script's y is negated";
    EXPECT_FLOAT_EQ(z, 3.0f);
    EXPECT_EQ(Repr("app.GetWorldTVStatus()"), "4");
    EXPECT_EQ(Repr("app.GetWorldTVLinks()"), "'[]'");
    EXPECT_EQ(Repr("app.SetWorldTVControls(0, 60, 2)"), "None");
    // The script asks for 60 but the pitch reads back as 45 degrees in radians, 45 * pi / 180 =
    // 0.7854.
    EXPECT_NEAR(SorelWorldTV::GetPitch(), 45.0f * 3.1415927f / 180.0f, 1e-6f);
    EXPECT_EQ(Repr("app.SelectWorldTVLink(3)"), "None");
    EXPECT_EQ(Repr("app.SetWorldTVAsset('sorel_hls.js', b'var a = 1;')"), "None");
    EXPECT_EQ(SorelWorldTV::GetAsset("sorel_hls.js"), "var a = 1;");
    // Refused addresses and positions answer False instead of raising: here http in place of
    // https, then a zero byte inside the string, then a position that is not a number. The doubled
    // backslash leaves the escape for Python to decode; a real zero byte in the C string would end
    // the statement early.
    EXPECT_EQ(Repr("app.OpenWorldTV('http://live.example.tv/p', 0, 0, 0, 0)"), "False");
    EXPECT_EQ(Repr("app.OpenWorldTV('https://live.example.tv/\\x00x', 0, 0, 0, 0)"), "False");
    EXPECT_EQ(Repr("app.OpenWorldTV('https://live.example.tv/p', float('nan'), 0, 0, 0)"), "False");
    EXPECT_EQ(Repr("app.CloseWorldTV()"), "None");
    EXPECT_EQ(Repr("app.GetWorldTVStatus()"), "0");
}

TEST_F(AppWebTVFunctions, WorldTVArgumentsRaiseTheUsualErrors)
{
    // Covers bytes for str and str for bytes, too few arguments, a wrong type, and an argument
    // given to functions that take none.
    const char* calls[] = {
        "app.OpenWorldTV(b'https://live.example.tv/p', 0, 0, 0, 0)",
        "app.OpenWorldTV('https://live.example.tv/p', 0, 0, 0)",
        "app.OpenWorldTV('https://live.example.tv/p', 'x', 0, 0, 0)",
        "app.SetWorldTVControls(1, 2)",
        "app.SelectWorldTVLink('1')",
        "app.SetWorldTVAsset('sorel_hls.js', 'text, not bytes')",
        "app.GetWorldTVStatus(1)",
        "app.CloseWorldTV(1)",
    };
    for (const char* call : calls)
    {
        // Only TypeError is caught. Another exception escapes the statement and makes Run return
        // false, while a call that raises nothing leaves raised as False.
        EXPECT_TRUE(
            Run(std::string("try:\n    ") + call + "\n    raised = False\nexcept TypeError:\n    raised = True\n"))
            << call;
        EXPECT_EQ(Repr("raised"), "True") << call;
    }
    EXPECT_FALSE(SorelWorldTV::IsOpen());
}

TEST_F(AppWebTVFunctions, WebPageFunctions)
{
    // Without the application's page mode object the functions do nothing.
    EXPECT_EQ(Repr("app.ShowWebPage('https://shop.example/', (0, 0, 10, 10))"), "None");
    EXPECT_EQ(Repr("app.IsWebPageMode()"), "0");

    // Constructing the object is enough: the script functions find it without being handed it.
    CWebPageMode mode;
    // Unlike the world TV functions, these answer None to bad arguments. The mode still reading 0
    // afterwards shows that none of the three calls opened a page.
    EXPECT_EQ(Repr("app.ShowWebPage('https://shop.example/')"), "None") << "no rectangle: nothing";
    EXPECT_EQ(Repr("app.ShowWebPage('https://shop.example/', (1, 2, 3))"), "None");
    EXPECT_EQ(Repr("app.ShowWebPage(5, (1, 2, 3, 4))"), "None");
    EXPECT_EQ(Repr("app.IsWebPageMode()"), "0");

    EXPECT_EQ(Repr("app.ShowWebPage('https://shop.example/', (10, 20, 300, 400))"), "None");
    EXPECT_EQ(Repr("app.IsWebPageMode()"), "1");
    EXPECT_EQ(Repr("app.MoveWebPage((11, 21, 301, 401))"), "None");
    // The tuple is left, top, right, bottom, so 401 is the lower edge and not a height.
    EXPECT_EQ(GetWebPageRect().left, 11);
    EXPECT_EQ(GetWebPageRect().bottom, 401);
    // A bad rectangle leaves the last good one in place.
    EXPECT_EQ(Repr("app.MoveWebPage('x')"), "None");
    EXPECT_EQ(GetWebPageRect().left, 11);
    EXPECT_EQ(Repr("app.HideWebPage()"), "None");
    EXPECT_EQ(Repr("app.IsWebPageMode()"), "0");
}

TEST_F(AppWebTVFunctions, WebAddressesGoToTheBrowserOnlyWhenTheyAreSafe)
{
    EXPECT_EQ(Repr("app.OpenWebAddress('https://example.net/news')"), "1");
    EXPECT_EQ(Repr("app.OpenWebAddress('https://example.net/a b')"), "0");
    // The part before the zero byte would be accepted on its own, so a 0 here shows the whole
    // string is judged.
    EXPECT_EQ(Repr("app.OpenWebAddress('https://example.net/\\x00x')"), "0");
    EXPECT_EQ(Repr("app.OpenWebAddress('file:///etc/passwd')"), "0");
    // A leading dash could be read as an option by the opener program.
    EXPECT_EQ(Repr("app.OpenWebAddress('-https://example.net')"), "0");
    EXPECT_TRUE(Run("try:\n    app.OpenWebAddress(5)\n    raised = False\nexcept TypeError:\n    raised = True\n"));
    EXPECT_EQ(Repr("raised"), "True");
    // The address that answered 1 above now answers 0, because the opener cannot be started.
    platform::SetBrowserOpener("/nonexistent/opener-program");
    EXPECT_EQ(Repr("app.OpenWebAddress('https://example.net/news')"), "0");
}

TEST_F(AppWebTVFunctions, LogoFunctions)
{
    CMovieMan movies;
    // Answering 1 lets a script carry on as if the movie had opened, while the update below
    // answers 0 as nothing is playing.
    EXPECT_EQ(Repr("app.OnLogoOpen('missing.avi')"), "1") << "a missing movie is skipped";
    EXPECT_EQ(Repr("app.OnLogoOpen()"), "None");
    EXPECT_EQ(Repr("app.OnLogoUpdate()"), "0");
    EXPECT_EQ(Repr("app.OnLogoRender()"), "None");
    EXPECT_EQ(Repr("app.OnLogoClose()"), "None");
}
} // namespace
