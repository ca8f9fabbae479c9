/*
 * Checks how the binding templates turn plain C++ functions into methods that Python can call. The
 * small functions at the top are bound in different ways, and the tests call the result through
 * Call, with a tuple written as a Python expression, and compare the repr of the answer. Finders,
 * checks and the failure answer append to g_calls, so a test can tell which steps ran and in which
 * order. The fixture resets that shared state before each test.
 */
#include "ScriptTestInterpreter.h"

#include "script/PythonBinding.h"
#include "script/ScriptArguments.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace
{
// What the bound functions saw, in call order.
std::vector<std::string> g_calls;

struct CService
{
    std::string name;
};

CService g_first{"first"};
CService g_second{"second"};
bool g_secondExists = true;

CService* FindFirst()
{
    g_calls.push_back("find first");
    return &g_first;
}

// Sets the Python error before returning null, so that the bound method can answer null with an
// exception pending.
CService* FindSecond()
{
    g_calls.push_back("find second");
    if (!g_secondExists)
        PyErr_SetString(PyExc_RuntimeError, "no second service");
    return g_secondExists ? &g_second : nullptr;
}

// The answer to a bad argument in these tests. Raising with a null format clears the pending error
// and gives None, so the caller sees no exception.
PyObject* FailWithNone()
{
    g_calls.push_back("fail");
    return Py_RaiseRuntimeError(nullptr);
}

// Every parameter shows up in the text, so a misread argument is visible. The real is scaled by
// ten and cut to an int: 1.5 gives 15.
std::string Join(const std::string& text, int number, float real, std::optional<int> extra)
{
    return text + ":" + std::to_string(number) + ":" + std::to_string(int(real * 10)) + ":" +
           (extra ? std::to_string(*extra) : "none");
}

void OnServices(CService& first, CService& second, int value)
{
    g_calls.push_back(first.name + " " + second.name + " " + std::to_string(value));
}

int CountArgs(scriptbind::TArgs args)
{
    return int(PyTuple_Size(args.tuple));
}

bool IsSame(scriptbind::TObject a, scriptbind::TObject b)
{
    return a.object == b.object;
}

// Has the top bit set, so a result built as a signed 32-bit int would come back as -1.
uint32_t Largest()
{
    return 0xFFFFFFFFu;
}

int64_t Wide()
{
    return int64_t(1) << 40;
}

// A colour comes back as a signed 32-bit int.
scriptbind::TColor Opaque(scriptbind::TColor color)
{
    return {color.value | 0xFF000000u};
}

float Half(double value)
{
    return float(value / 2);
}

int SumOfFour(const scriptbind::TTupleOf<int, 4>& four)
{
    return four.values[0] + four.values[1] + four.values[2] + four.values[3];
}

int Strict(scriptbind::TStrictInt value)
{
    return value.value;
}

int ByteCount(const scriptbind::TBytes& bytes)
{
    return int(bytes.value.size());
}

// Puts the arguments in separate decimal places so that their order shows: 1 and 2 give 12,
// swapped they would give 21.
int Pair(int a, int b)
{
    return a * 10 + b;
}

bool g_ready = true;

bool Ready()
{
    g_calls.push_back("ready?");
    return g_ready;
}

// Calls the method with a tuple made from a Python expression; the result as its repr, or
// "<null>" when the call failed.
std::string Call(PyCFunction method, const char* expression)
{
    PyObject* args = Eval(expression);
    PyObject* result = method(nullptr, args);
    Py_DECREF(args);
    if (!result)
        return "<null>";
    PyObject* repr = PyObject_Repr(result);
    // The UTF-8 buffer belongs to repr, so the text is copied before repr is released.
    std::string text = PyUnicode_AsUTF8(repr);
    Py_DECREF(repr);
    Py_DECREF(result);
    return text;
}

// A lead of one or two arguments, as a position given as a cell or as a window and a cell: the
// call must have exactly one or two arguments more than the rest.
struct TCell
{
    int window = 0;
    int cell = 0;
};

// rest is the number of arguments after the lead; for AtCell it is 1, the text. Two arguments in
// all then mean a cell alone, with window left at 0, and three mean window and cell. Any other
// count fails before an argument is read. next receives the position where the remaining arguments
// start.
bool ReadCell(PyObject* args, int rest, TCell* out, int* next)
{
    const Py_ssize_t count = PyTuple_Size(args);
    g_calls.push_back("lead before " + std::to_string(rest));
    if (count == 1 + rest)
    {
        *next = 1;
        return PyTuple_GetInteger(args, 0, &out->cell);
    }
    *next = 2;
    return count == 2 + rest && PyTuple_GetInteger(args, 0, &out->window) && PyTuple_GetInteger(args, 1, &out->cell);
}

std::string AtCell(CService& service, TCell at, const std::string& what)
{
    return service.name + " " + std::to_string(at.window) + "/" + std::to_string(at.cell) + " " + what;
}

bool FlagValue(scriptbind::TFlag flag)
{
    return flag.value;
}

bool TruthValue(scriptbind::TTruth truth)
{
    return truth.value;
}

class PythonBindingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TestInterpreter();
        g_calls.clear();
        g_secondExists = true;
        g_ready = true;
    }
    // A test may end with the exception it expected still pending, which must not leak into the
    // next one.
    void TearDown() override { PyErr_Clear(); }
};

TEST_F(PythonBindingTest, ArgumentsAreReadInOrderAndResultsBuiltFromTheReturnType)
{
    struct SCase
    {
        PyCFunction method;
        const char* args;
        const char* result;
    };
    // Join's fourth argument may be left out, and 7.9 is cut to 7 for an int. For the colours,
    // 0x00102030 becomes 0xFF102030, which as a signed 32-bit int is -15720400.
    const SCase cases[] = {
        {scriptbind::Bind<FailWithNone, Join>, "('a', 7, 1.5)", "'a:7:15:none'"},
        {scriptbind::Bind<FailWithNone, Join>, "('a', 7.9, 2, 3)", "'a:7:20:3'"},
        {scriptbind::Bind<FailWithNone, CountArgs>, "(1, 2, 3)", "3"},
        {scriptbind::Bind<FailWithNone, IsSame>, "(None, None)", "1"},
        {scriptbind::Bind<FailWithNone, IsSame>, "(None, 0)", "0"},
        {scriptbind::Bind<FailWithNone, Largest>, "()", "4294967295"},
        {scriptbind::Bind<FailWithNone, Wide>, "()", "1099511627776"},
        {scriptbind::Bind<FailWithNone, Opaque>, "(0x00102030,)", "-15720400"},
        {scriptbind::Bind<FailWithNone, Opaque>, "(-1,)", "-1"},
    };
    for (const SCase& c : cases)
    {
        EXPECT_EQ(Call(c.method, c.args), c.result) << c.args;
        EXPECT_EQ(PyErr_Occurred(), nullptr) << c.args;
    }
}

TEST_F(PythonBindingTest, AWrongOrMissingArgumentGivesTheFailureAnswerBeforeAnythingElse)
{
    // In turn: too few arguments, a number for the text, text for the number, and a bad optional
    // argument, which fails rather than counting as absent.
    const char* wrong[] = {"('a',)", "(1, 7, 1.5)", "('a', 'b', 1.5)", "('a', 7, 1.5, 'x')"};
    for (const char* args : wrong)
    {
        g_calls.clear();
        EXPECT_EQ(Call(scriptbind::Bind<FailWithNone, Join>, args), "None") << args;
        EXPECT_EQ(g_calls, std::vector<std::string>{"fail"}) << args;
    }
    g_calls.clear();
    // None alone proves nothing here, since a void function also answers None on success; the log
    // tells the two apart.
    EXPECT_EQ(Call(scriptbind::Bind<FailWithNone, OnServices, FindFirst, FindSecond>, "('x',)"), "None");
    EXPECT_EQ(g_calls, std::vector<std::string>{"fail"}); // no service was looked up
}

TEST_F(PythonBindingTest, ServicesAreFoundInOrderAfterTheArgumentsAndAMissingOneEndsTheCall)
{
    EXPECT_EQ(Call(scriptbind::Bind<FailWithNone, OnServices, FindFirst, FindSecond>, "(5,)"), "None");
    EXPECT_EQ(g_calls, (std::vector<std::string>{"find first", "find second", "first second 5"}));

    g_calls.clear();
    g_secondExists = false;
    // The finder's own error is passed on: the answer is null, not the None of a bad argument, and
    // OnServices does not run.
    EXPECT_EQ(Call(scriptbind::Bind<FailWithNone, OnServices, FindFirst, FindSecond>, "(5,)"), "<null>");
    EXPECT_EQ(g_calls, (std::vector<std::string>{"find first", "find second"}));
    EXPECT_TRUE(PyErr_ExceptionMatches(PyExc_RuntimeError));
}

TEST_F(PythonBindingTest, MoreArgumentKinds)
{
    struct SCase
    {
        PyCFunction method;
        const char* args;
        const char* result;
    };
    // The four integers must come as a tuple: a list of four is refused, and so is a tuple of
    // three. The strict int takes True, which is an int in Python, but refuses a float and 2 **
    // 31, one more than the largest 32-bit int.
    const SCase cases[] = {
        {scriptbind::Bind<FailWithNone, Half>, "(3,)", "1.5"},
        {scriptbind::Bind<FailWithNone, Half>, "('3',)", "None"},
        {scriptbind::Bind<FailWithNone, SumOfFour>, "((1, 2, 3, 4),)", "10"},
        {scriptbind::Bind<FailWithNone, SumOfFour>, "((1, 2, 3),)", "None"},
        {scriptbind::Bind<FailWithNone, SumOfFour>, "((1, 2, 3, 'x'),)", "None"},
        {scriptbind::Bind<FailWithNone, SumOfFour>, "([1, 2, 3, 4],)", "None"},
        {scriptbind::Bind<FailWithNone, Strict>, "(-7,)", "-7"},
        {scriptbind::Bind<FailWithNone, Strict>, "(True,)", "1"},
        {scriptbind::Bind<FailWithNone, Strict>, "(7.0,)", "None"},
        {scriptbind::Bind<FailWithNone, Strict>, "(2 ** 31,)", "None"},
        {scriptbind::Bind<FailWithNone, ByteCount>, "(b'abc',)", "3"},
        {scriptbind::Bind<FailWithNone, ByteCount>, "('abc',)", "None"},
    };
    for (const SCase& c : cases)
    {
        EXPECT_EQ(Call(c.method, c.args), c.result) << c.args;
        EXPECT_EQ(PyErr_Occurred(), nullptr) << c.args;
    }
}

TEST_F(PythonBindingTest, BindExactRefusesArgumentsBeyondTheFunctionsOwn)
{
    const std::pair<const char*, const char*> cases[] = {{"(1, 2)", "12"}, {"(1, 2, 3)", "None"}, {"(1,)", "None"}};
    for (const auto& [args, result] : cases)
        EXPECT_EQ(Call(scriptbind::BindExact<FailWithNone, Pair>, args), result) << args;
    EXPECT_EQ(Call(scriptbind::Bind<FailWithNone, Pair>, "(1, 2, 3)"), "12") << "Bind ignores extra arguments";
}

TEST_F(PythonBindingTest, BindWhenReadyAsksBeforeReadingAnyArgument)
{
    EXPECT_EQ(Call(scriptbind::BindWhenReady<Ready, FailWithNone, Pair>, "(1, 2)"), "12");
    EXPECT_EQ(g_calls, std::vector<std::string>{"ready?"});

    g_calls.clear();
    // The arguments stay good, so the None that follows comes from Ready alone.
    g_ready = false;
    EXPECT_EQ(Call(scriptbind::BindWhenReady<Ready, FailWithNone, Pair>, "(1, 2)"), "None");
    EXPECT_EQ(g_calls, (std::vector<std::string>{"ready?", "fail"}));
}
TEST_F(PythonBindingTest, BindLeadingReadsTheLeadKnowingHowManyArgumentsFollow)
{
    constexpr PyCFunction method = scriptbind::BindLeading<ReadCell, FailWithNone, AtCell, FindFirst>;
    // With one argument after the lead, (7,) is too short and (1, 2, 7, 'x') too long. In (7, 8)
    // the lead reads well, but 8 is no text for AtCell.
    const std::pair<const char*, const char*> cases[] = {
        {"(7, 'x')", "'first 0/7 x'"},
        {"(2, 7, 'x')", "'first 2/7 x'"},
        {"(7,)", "None"},
        {"(1, 2, 7, 'x')", "None"},
        {"(7, 8)", "None"},
        {"('a', 'x')", "None"},
    };
    for (const auto& [args, result] : cases)
        EXPECT_EQ(Call(method, args), result) << args;

    g_calls.clear();
    EXPECT_EQ(Call(method, "(7, 'x')"), "'first 0/7 x'");
    EXPECT_EQ(g_calls, (std::vector<std::string>{"lead before 1", "find first"}));
    g_calls.clear();
    EXPECT_EQ(Call(method, "(7, 8)"), "None");
    EXPECT_EQ(g_calls, (std::vector<std::string>{"lead before 1", "fail"}))
        << "the service is found after every argument";
}

TEST_F(PythonBindingTest, FlagsReadANumberAndTruthsReadAnyObject)
{
    constexpr PyCFunction readFlag = scriptbind::Bind<FailWithNone, FlagValue>;
    constexpr PyCFunction readTruth = scriptbind::Bind<FailWithNone, TruthValue>;
    // Each row holds the arguments, the repr as a flag and the repr as a truth. A bool result
    // comes back as 1 or 0, not True or False. Objects that are no number fail as a flag but still
    // have a truth.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"(0,)", "0", "0"},      {"(2,)", "1", "1"},       {"(True,)", "1", "1"},   {"('',)", "None", "0"},
        {"('x',)", "None", "1"}, {"(None,)", "None", "0"}, {"([1],)", "None", "1"},
    };
    for (const auto& [args, asFlag, asTruth] : cases)
    {
        EXPECT_EQ(Call(readFlag, args), asFlag) << args;
        EXPECT_EQ(Call(readTruth, args), asTruth) << args;
    }
}
} // namespace
