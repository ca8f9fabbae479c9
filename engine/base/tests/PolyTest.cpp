/*
 * Runs formulas through the evaluator: Analyze compiles the text, SetVar fills in variables, and
 * Eval computes a float. Eval can be repeated with new values without compiling again. Text that
 * is refused and operations that are undefined both evaluate to 0, so tests that need to tell them
 * apart look at what Analyze returns.
 */
#include "base/Poly.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// The result of Analyze is not checked, so a formula that was refused also comes back as 0.
float EvalFormula(const std::string& text)
{
    CPoly poly;
    poly.SetStr(text);
    poly.Analyze();
    return poly.Eval();
}

TEST(Poly, Formulas)
{
    // The sign binds weaker than the power, so -2^2 is -(2^2) = -4. Powers group from the left:
    // 2^3^2 is 8^2 = 64. The base comes first in log, and division by zero, bad logarithms and the
    // root of a negative number give 0.
    const struct
    {
        const char* text;
        float value;
    } cases[] = {
        {"2+3*4", 14},
        {"(2+3)*4", 20},
        {"-2^2", -4},
        {"2^3^2", 64},
        {"10%4", 2},
        {"7/0", 0},
        {"min(3, 1) + max(2, 5)", 6},
        {"log(2, 8)", 3},
        {"sqrt(0-4)", 0},
        {"3.25", 3.25f},
        {"  1 +\t2 ", 3},
        {"-3", -3},
        {"+3", 3},
        {"2*(-3)", -6},
        {"abs(0-2.5)", 2.5f},
        {"floor(2.75)", 2},
        {"mod(7, 3)", 1},
        {"rt(16)", 4},
        {"ln(e)", 1},
        {"cos(0)", 1},
        {"sin(0)", 0},
        {"tan(0)", 0},
        {"sec(0)", 1},
        {"cot(0)", 0}, // sin 0 = 0: undefined
        {"csc(0)", 0},
        {"ln(0)", 0},
        {"log(1, 8)", 0},
        {"log(2, 0)", 0},
        {"log(0-2, 8)", 0},
        {"5%0", 0},
        {"pi", 3.14159265f},
        {"8-2-1", 5},
        {"8/2/2", 2},
        {"2*3)", 6}, // text after a closing parenthesis at the top is ignored
        {"1e", 0},   // the number 1 and the constant e: two operands in a row
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(EvalFormula(c.text), c.value) << c.text;
}

TEST(Poly, SyntaxErrors)
{
    // A sign directly after an operator is refused, though 2*(-3) is accepted. A line feed is not
    // taken as white space, unlike the space and the tab.
    for (const char* text : {"2*-3", "2+", "x1", "(2", "min(1)", "min 1", "2 3", "1..5", "*", "2#3", "\x16(1,2)",
                             "1\n+1", "log10(100)", "()"})
    {
        CPoly poly;
        EXPECT_FALSE(poly.Analyze(text)) << text;
        EXPECT_EQ(poly.Eval(), 0.0f) << text;
        // After a refusal not even the built-in constants can be set.
        EXPECT_FALSE(poly.SetVar("pi", 1)) << text;
    }
}

TEST(Poly, EmptyTextIsValidAndEvaluatesToZero)
{
    CPoly poly;
    EXPECT_TRUE(poly.Analyze(""));
    EXPECT_EQ(poly.Eval(), 0.0f);
}

TEST(Poly, VariablesInOrderOfFirstAppearance)
{
    CPoly poly;
    poly.SetStr("k*SkillPoint + k");
    ASSERT_TRUE(poly.Analyze());
    ASSERT_EQ(poly.GetVarCount(), 2);
    EXPECT_STREQ(poly.GetVarName(0), "k");
    EXPECT_STREQ(poly.GetVarName(1), "SkillPoint");
    // An index past the last variable gives an empty string, not null.
    EXPECT_STREQ(poly.GetVarName(2), "");

    EXPECT_EQ(poly.Eval(), 0.0f); // variables start at 0
    EXPECT_TRUE(poly.SetVar("k", 2));
    EXPECT_TRUE(poly.SetVar("SkillPoint", 10));
    // 2 * 10 + 2 = 22; with SkillPoint at 20 and k kept from before, the next result is 42.
    EXPECT_FLOAT_EQ(poly.Eval(), 22);
    EXPECT_TRUE(poly.SetVar("SkillPoint", 20));
    EXPECT_FLOAT_EQ(poly.Eval(), 42);
    EXPECT_FALSE(poly.SetVar("skillpoint", 1)); // names are case-sensitive
}

TEST(Poly, BuiltInConstantsCanBeSet)
{
    CPoly poly;
    ASSERT_TRUE(poly.Analyze("pi*2"));
    // Built-in constants are left out of the variable count although SetVar finds them.
    EXPECT_EQ(poly.GetVarCount(), 0);
    EXPECT_TRUE(poly.SetVar("pi", 3));
    EXPECT_FLOAT_EQ(poly.Eval(), 6);
}

TEST(Poly, IntegerRandomFollowsTheMode)
{
    CPoly poly;
    ASSERT_TRUE(poly.Analyze("number(1, 6)"));
    poly.SetRandomMode(CPoly::RANDOM_MODE_LOWER);
    EXPECT_EQ(poly.Eval(), 1.0f);
    poly.SetRandomMode(CPoly::RANDOM_MODE_UPPER);
    EXPECT_EQ(poly.Eval(), 6.0f);
    poly.SetRandomMode(CPoly::RANDOM_MODE_RANDOM);
    // Indexed directly by the drawn value 1 to 6; entry 0 stays unused.
    bool seen[7] = {};
    for (int i = 0; i < 500; ++i)
    {
        const float value = poly.Eval();
        ASSERT_GE(value, 1.0f);
        ASSERT_LE(value, 6.0f);
        ASSERT_EQ(value, static_cast<int>(value));
        seen[static_cast<int>(value)] = true;
    }
    for (int v = 1; v <= 6; ++v)
        EXPECT_TRUE(seen[v]) << v;
}

TEST(Poly, RealRandomStaysInRange)
{
    CPoly poly;
    ASSERT_TRUE(poly.Analyze("frand(2, 3)"));
    poly.SetRandomMode(CPoly::RANDOM_MODE_UPPER); // does not apply to the real function
    for (int i = 0; i < 200; ++i)
    {
        const float value = poly.Eval();
        ASSERT_GE(value, 2.0f);
        // The upper end is excluded here, while number(1, 6) can return its upper end.
        ASSERT_LT(value, 3.0f);
    }
}

TEST(Poly, HostileFormulasAreRefused)
{
    const std::string deep = std::string(100000, '(') + "1" + std::string(100000, ')');
    // Two characters over the length bound.
    const std::string long_ = std::string(CPoly::kMaxTextLength, '1') + "+1";
    std::string nested = "1";
    // Wrapping kMaxNesting times reaches the bound exactly, which is already refused; the next
    // test accepts one level less.
    for (int i = 0; i < CPoly::kMaxNesting; ++i)
        nested = "abs(" + nested + ")";
    for (const std::string& text : {deep, long_, nested})
    {
        CPoly poly;
        EXPECT_FALSE(poly.Analyze(text.c_str()));
        EXPECT_EQ(poly.Eval(), 0.0f);
    }
}

TEST(Poly, NestingJustBelowTheBoundIsAccepted)
{
    std::string nested = "2";
    for (int i = 0; i < CPoly::kMaxNesting - 1; ++i)
        nested = "(" + nested + ")";
    CPoly poly;
    EXPECT_TRUE(poly.Analyze(nested.c_str()));
    EXPECT_FLOAT_EQ(poly.Eval(), 2);
}

TEST(Poly, StackOverflowEvaluatesToZero)
{
    // Each "1+(" keeps one value waiting; each "1+2*3^(" keeps three, so 40 levels need
    // more than the 100 slots of the evaluation stack.
    std::string wide = "1";
    for (int i = 0; i < 60; ++i)
        wide = "1+(" + wide + ")";
    CPoly fits;
    ASSERT_TRUE(fits.Analyze(wide.c_str()));
    // 60 waiting values and the innermost one fit the 100 slots, and the sum is 60 + 1 = 61.
    EXPECT_FLOAT_EQ(fits.Eval(), 61);

    std::string tooWide = "1";
    for (int i = 0; i < 40; ++i)
        tooWide = "1+2*1^(" + tooWide + ")";
    CPoly overflows;
    // Compiling succeeds, as 40 levels are within the nesting bound; the 40 * 3 = 120 waiting
    // values are only noticed by Eval.
    ASSERT_TRUE(overflows.Analyze(tooWide.c_str()));
    EXPECT_EQ(overflows.Eval(), 0.0f);
}

TEST(Poly, ResultsBeyondSinglePrecisionBecomeInfinite)
{
    // 10^300 fits a double but lies far beyond the largest float, about 3.4e38.
    EXPECT_EQ(EvalFormula("10^300"), std::numeric_limits<float>::infinity());
}

TEST(Poly, SecondAnalyzeCompilesAfresh)
{
    CPoly poly;
    ASSERT_TRUE(poly.Analyze("1+2"));
    ASSERT_TRUE(poly.Analyze("5"));
    EXPECT_FLOAT_EQ(poly.Eval(), 5);
    // A failed compile does not spoil the object: the next valid text works as usual.
    EXPECT_FALSE(poly.Analyze("5+"));
    EXPECT_TRUE(poly.Analyze("x"));
    EXPECT_TRUE(poly.SetVar("x", 4));
    EXPECT_FLOAT_EQ(poly.Eval(), 4);
}

TEST(Poly, LongNumbersWrapWithoutFault)
{
    CPoly poly;
    // The whole part is too large for 64 bits. Its value is left open; only acceptance and a
    // normal return from Eval are asked for.
    EXPECT_TRUE(poly.Analyze("99999999999999999999.5"));
    poly.Eval();
}
} // namespace
