/*
 * Checks the helpers that carry values between Python and C++. The argument tests build tuples
 * from Python expressions, read them with the PyTuple_Get functions and look at the success flag,
 * the value and, in several tests, whether an error stays pending. The text tests convert in both
 * directions under a chosen code page. The CallHelpers tests call methods of a Python object made
 * by the fixture, with a counting sender installed to show which failures are reported.
 */
#include "ScriptTestInterpreter.h"

#include "platform/text/CodePage.h"
#include "script/PythonExceptionSender.h"
#include "script/PythonUtils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace
{
// A one-item argument tuple made from a Python expression.
class Args
{
public:
    // The trailing comma makes a single value a tuple; without it the parentheses would only
    // group.
    explicit Args(const std::string& expression) : m_tuple(Eval(("(" + expression + ",)").c_str())) {}
    ~Args() { Py_XDECREF(m_tuple); }
    PyObject* get() const { return m_tuple; }

private:
    PyObject* m_tuple;
};

struct IntegerCase
{
    const char* expression;
    bool ok;
    int value;
};

class IntegerArgument : public ::testing::TestWithParam<IntegerCase>
{
};

TEST_P(IntegerArgument, ReadsLowBitsAndTruncatesFloats)
{
    TestInterpreter();
    const IntegerCase& c = GetParam();
    Args args(c.expression);
    // A value that no case produces, so a refused argument is seen to leave the output untouched.
    int value = 12345;
    EXPECT_EQ(PyTuple_GetInteger(args.get(), 0, &value), c.ok) << c.expression;
    EXPECT_EQ(value, c.ok ? c.value : 12345) << c.expression;
    EXPECT_EQ(PyErr_Occurred(), nullptr);
}

// Large integers keep their low 32 bits: 2**32 + 1 gives 1 and 2**70 + 3 gives 3. Floats are cut
// toward zero, so -7.9 gives -7 and 9 / 2, which is 4.5, gives 4. Strings, bytes, None, NaN and a
// float far beyond the int range are refused.
INSTANTIATE_TEST_SUITE_P(Cases, IntegerArgument,
                         ::testing::Values(IntegerCase{"7", true, 7}, IntegerCase{"-7", true, -7},
                                           IntegerCase{"2**32 + 1", true, 1}, IntegerCase{"2**70 + 3", true, 3},
                                           IntegerCase{"True", true, 1}, IntegerCase{"7.9", true, 7},
                                           IntegerCase{"-7.9", true, -7}, IntegerCase{"9 / 2", true, 4},
                                           IntegerCase{"'5'", false, 0}, IntegerCase{"None", false, 0},
                                           IntegerCase{"float('nan')", false, 0}, IntegerCase{"1e300", false, 0},
                                           IntegerCase{"b'5'", false, 0}));

TEST(ArgumentHelpers, PositionOutsideTheTupleIsRefused)
{
    TestInterpreter();
    // Positions count from 0, so 2 is one past the end of this pair. A negative position does not
    // count from the end as it would in Python, and a null tuple is refused too.
    PyObject* pair = Eval("(1, 2)");
    int value = 0;
    EXPECT_FALSE(PyTuple_GetInteger(pair, 2, &value));
    EXPECT_FALSE(PyTuple_GetInteger(pair, -1, &value));
    EXPECT_TRUE(PyTuple_GetInteger(pair, 1, &value));
    EXPECT_EQ(value, 2);
    EXPECT_FALSE(PyTuple_GetInteger(nullptr, 0, &value));
    Py_DECREF(pair);
}

TEST(ArgumentHelpers, NarrowIntegersKeepTheirLowBits)
{
    TestInterpreter();
    Args args("0x12345678");
    uint16_t word = 0;
    uint8_t byte = 0;
    long long wide = 0;
    bool flag = false;
    ASSERT_TRUE(PyTuple_GetWord(args.get(), 0, &word));
    ASSERT_TRUE(PyTuple_GetByte(args.get(), 0, &byte));
    ASSERT_TRUE(PyTuple_GetLongLong(args.get(), 0, &wide));
    ASSERT_TRUE(PyTuple_GetBoolean(args.get(), 0, &flag));
    EXPECT_EQ(word, 0x5678);
    EXPECT_EQ(byte, 0x78);
    EXPECT_EQ(wide, 0x12345678);
    EXPECT_TRUE(flag);

    // The low 32 bits of 2**40 are all 0, so a truth value read through a 32-bit int would be
    // false.
    Args big("2**40");
    ASSERT_TRUE(PyTuple_GetLongLong(big.get(), 0, &wide));
    EXPECT_EQ(wide, 1LL << 40);
    ASSERT_TRUE(PyTuple_GetBoolean(big.get(), 0, &flag)); // all 64 bits count
    EXPECT_TRUE(flag);
}

TEST(ArgumentHelpers, FloatAcceptsIntegersAndFloats)
{
    TestInterpreter();
    const struct
    {
        const char* expression;
        bool ok;
        float value;
    } cases[] = {{"3", true, 3.0f},
                 {"2.5", true, 2.5f},
                 {"'2.5'", false, 0.0f},
                 {"None", false, 0.0f},
                 {"10**400", false, 0.0f}};
    // 10**400 is too large for a double, which makes Python raise an OverflowError; the helper
    // must answer false and leave no error behind.
    for (const auto& c : cases)
    {
        Args args(c.expression);
        float value = 0.0f;
        EXPECT_EQ(PyTuple_GetFloat(args.get(), 0, &value), c.ok) << c.expression;
        if (c.ok)
        {
            EXPECT_FLOAT_EQ(value, c.value) << c.expression;
        }
        EXPECT_EQ(PyErr_Occurred(), nullptr) << c.expression;
    }
}

TEST(ArgumentHelpers, StringAcceptsStrAndSubclassesOnly)
{
    TestInterpreter();
    // exec defines the subclass in __main__ for the expressions below. It returns None, so the
    // whole expression gives 0.
    ASSERT_NE(Eval("exec('class Name(str): pass') or 0"), nullptr);
    const struct
    {
        const char* expression;
        bool ok;
        const char* bytes;
    } cases[] = {{"'plain'", true, "plain"},
                 {"Name('sub')", true, "sub"},
                 {"b'bytes'", false, ""},
                 {"5", false, ""},
                 {"''", true, ""}};
    for (const auto& c : cases)
    {
        Args args(c.expression);
        std::string text = "untouched";
        EXPECT_EQ(PyTuple_GetString(args.get(), 0, &text), c.ok) << c.expression;
        EXPECT_EQ(text, c.ok ? c.bytes : "untouched") << c.expression;
    }
}

TEST(ArgumentHelpers, TextCrossesInTheLocaleCodePageWithoutLosingBytes)
{
    TestInterpreter();
    // Text crosses in the code page the locale made active; the locale's own default is the
    // settings' concern.
    const int previous = platform::GetActiveCodePage();
    platform::SetActiveCodePage(949);
    // B0 A1 is a Hangul syllable in 949; FF is no valid byte there and must survive.
    const std::string bytes = "a\xB0\xA1z\xFF";
    PyObject* text = Py_BuildText(bytes);
    ASSERT_NE(text, nullptr);
    // Five bytes make four characters: a, the two-byte syllable U+AC00, z, and one that stands for
    // the invalid FF.
    EXPECT_EQ(PyUnicode_GET_LENGTH(text), 4);
    EXPECT_EQ(PyUnicode_READ_CHAR(text, 1), 0xAC00u);
    std::string back;
    EXPECT_TRUE(Py_TextToBytes(text, &back));
    EXPECT_EQ(back, bytes);
    Py_DECREF(text);

    std::string zero;
    // The length is given because a plain literal would end at the zero byte.
    PyObject* withZero = Py_BuildText(std::string("x\0y", 3));
    ASSERT_TRUE(Py_TextToBytes(withZero, &zero));
    EXPECT_EQ(zero, std::string("x\0y", 3));
    Py_DECREF(withZero);
    // The active code page outlives the test, so the earlier one is put back for those that
    // follow.
    platform::SetActiveCodePage(previous);
}

TEST(ArgumentHelpers, AsciiTextIsConvertedWhereTheCodePageGivesItOtherBytes)
{
    TestInterpreter();
    const int previous = platform::GetActiveCodePage();
    // The same ASCII text in a code page that keeps ASCII and in EBCDIC, which does not.
    const struct
    {
        int codePage;
        std::string bytes;
    } cases[] = {{1252, "ab1"}, {500, "\x81\x82\xF1"}};
    // In code page 500 the letters a and b are 0x81 and 0x82 and the digit 1 is 0xF1, so a
    // shortcut that passed ASCII through unchanged would fail there.
    for (const auto& c : cases)
    {
        platform::SetActiveCodePage(c.codePage);
        PyObject* text = Py_BuildText(c.bytes);
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(PyUnicode_CompareWithASCIIString(text, "ab1"), 0) << c.codePage;
        std::string back;
        EXPECT_TRUE(Py_TextToBytes(text, &back));
        EXPECT_EQ(back, c.bytes) << c.codePage;
        Py_DECREF(text);
    }
    platform::SetActiveCodePage(previous);
}

TEST(ResultHelpers, RuntimeErrorWithoutFormatClearsTheError)
{
    TestInterpreter();
    // An error is left pending on purpose: a null format must clear it and answer None, while a
    // real format raises and answers null.
    PyErr_SetString(PyExc_ValueError, "pending");
    PyObject* none = Py_RaiseRuntimeError(nullptr);
    EXPECT_EQ(none, Py_None);
    EXPECT_EQ(PyErr_Occurred(), nullptr);
    Py_DECREF(none);

    EXPECT_EQ(Py_RaiseRuntimeError("bad value %d", 7), nullptr);
    EXPECT_TRUE(PyErr_ExceptionMatches(PyExc_RuntimeError));
    PyErr_Clear();

    EXPECT_EQ(Py_BadArgument(), nullptr);
    EXPECT_TRUE(PyErr_ExceptionMatches(PyExc_TypeError));
    PyErr_Clear();
}

// Counts the reports, so that a test can tell a failure that was sent from one that stayed silent.
class CountingSender : public IPythonExceptionSender
{
public:
    void Send() override
    {
        ++sends;
        lastText = m_exceptionText;
    }
    int sends = 0;
    std::string lastText;
};

class CallHelpers : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TestInterpreter();
        // Each method gives one kind of outcome: None, 0, a number that depends on the arguments,
        // text, an ordinary exception or a request to exit. notcallable exists as an attribute but
        // cannot be called.
        ASSERT_TRUE(TestInterpreter().RunLine("class Handler:\n"
                                              "    notcallable = 3\n"
                                              "    def none(self): pass\n"
                                              "    def zero(self): return 0\n"
                                              "    def five(self, a=0, b=0): return 5 + a + b\n"
                                              "    def text(self): return 'x'\n"
                                              "    def boom(self): raise ValueError('boom')\n"
                                              "    def leave(self): raise SystemExit(3)\n"
                                              "handler = Handler()\n"));
        m_handler = Eval("handler");
        SetExceptionSender(&m_sender);
    }
    void TearDown() override
    {
        // The sender is a member of the fixture, so it is taken out before the fixture is
        // destroyed and the pointer would dangle.
        SetExceptionSender(nullptr);
        Py_XDECREF(m_handler);
    }

    PyObject* m_handler = nullptr;
    CountingSender m_sender;
};

TEST_F(CallHelpers, BoolReportsTheHandlersAnswer)
{
    // None counts as true; of the methods that answer, zero alone gives false. A method that
    // raises, is missing or cannot be called counts as not called, and its answer is not compared.
    const struct
    {
        const char* method;
        bool called;
        bool answer;
    } cases[] = {{"none", true, true},   {"zero", true, false},     {"five", true, true},         {"text", true, true},
                 {"boom", false, false}, {"missing", false, false}, {"notcallable", false, false}};
    for (const auto& c : cases)
    {
        bool answer = false;
        EXPECT_EQ(PyCallObjectMethodBool(m_handler, c.method, nullptr, &answer), c.called) << c.method;
        if (c.called)
        {
            EXPECT_EQ(answer, c.answer) << c.method;
        }
        EXPECT_EQ(PyErr_Occurred(), nullptr) << c.method;
    }
}

TEST_F(CallHelpers, LongNeedsANumber)
{
    long value = 0;
    // five(1, 2) returns 5 + 1 + 2 = 8. The text answer below is no number, so that call fails and
    // leaves the 8 in place.
    EXPECT_TRUE(PyCallObjectMethodLong(m_handler, "five", Py_BuildValue("(ii)", 1, 2), &value));
    EXPECT_EQ(value, 8);
    EXPECT_FALSE(PyCallObjectMethodLong(m_handler, "text", nullptr, &value));
    EXPECT_EQ(value, 8);
}

TEST_F(CallHelpers, RaisedExceptionIsPrintedAndSentNeverPending)
{
    EXPECT_FALSE(PyCallObjectMethodVoid(m_handler, "boom", nullptr));
    EXPECT_EQ(PyErr_Occurred(), nullptr);
    EXPECT_EQ(m_sender.sends, 1);

    // A script that asks to leave does not end the program from inside a callback.
    EXPECT_FALSE(PyCallObjectMethodVoid(m_handler, "leave", nullptr));
    EXPECT_EQ(PyErr_Occurred(), nullptr);
    // PyErr_Print would end the process on a SystemExit. Here it is sent like the ValueError
    // before it, which takes the count from 1 to 2.
    EXPECT_EQ(m_sender.sends, 2);
}

TEST_F(CallHelpers, MissingMethodIsSilentAndArgumentsAreReleased)
{
    // The call takes over one reference to args. Py_INCREF raises the count from 1 to 2, so a
    // count of 1 afterwards shows that the call released its own, even when no method was found.
    PyObject* args = Py_BuildValue("(i)", 1);
    Py_INCREF(args);
    EXPECT_FALSE(PyCallObjectMethodVoid(m_handler, "missing", args));
    EXPECT_EQ(Py_REFCNT(args), 1);
    EXPECT_EQ(PyErr_Occurred(), nullptr);
    EXPECT_EQ(m_sender.sends, 0);

    Py_INCREF(args);
    EXPECT_TRUE(PyCallObjectMethodVoid(m_handler, "five", args));
    EXPECT_EQ(Py_REFCNT(args), 1);
    Py_DECREF(args);

    EXPECT_FALSE(PyCallObjectMethodVoid(nullptr, "five", Py_BuildValue("()")));
}

TEST_F(CallHelpers, ByAttrTakesTheNameAsObject)
{
    // The name stays the caller's: it serves two calls and is released once at the end. The result
    // is a reference the caller must release as well.
    PyObject* name = PyUnicode_FromString("five");
    PyObject* result = nullptr;
    ASSERT_TRUE(PyCallObjectMethodByAttr(m_handler, name, nullptr, &result));
    EXPECT_EQ(PyLong_AsLong(result), 5);
    Py_DECREF(result);
    EXPECT_TRUE(PyCallObjectMethodByAttrVoid(m_handler, name, nullptr));
    Py_DECREF(name);
}
} // namespace
