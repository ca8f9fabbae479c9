#pragma once

#include "base/SymTable.h"

#include <memory>
#include <string>
#include <vector>

// Arithmetic formulas of the skill tables: numbers, letter-only variable names, + - * / % ^,
// parentheses and a fixed set of functions. Analyze compiles the text once into a postfix
// program; SetVar and Eval may then follow any number of times. Main thread; one object per
// formula.
//
// Formula texts come from data files: a text longer than kMaxTextLength or nested deeper than
// kMaxNesting is refused with one error-log line, so no input can exhaust the call stack.
class CPoly
{
public:
    static constexpr std::size_t kMaxTextLength = 4096;
    static constexpr int kMaxNesting = 64;
    static constexpr int kStackSize = 100;

    enum ERandomMode
    {
        RANDOM_MODE_RANDOM = 0,
        RANDOM_MODE_LOWER = 1, // the integer random function gives its lower bound
        RANDOM_MODE_UPPER = 2, // ... its upper bound
    };

    CPoly();
    virtual ~CPoly();

    CPoly(const CPoly&) = delete;
    CPoly& operator=(const CPoly&) = delete;

    void SetStr(const std::string& text);
    // Compiles text (null: the stored text). True when it compiled to a non-empty program
    // without error; an empty text gives true without compiling anything.
    bool Analyze(const char* text = nullptr);
    // False when the formula has an error or no symbol has that name.
    bool SetVar(const std::string& name, double value);
    // The result in single precision; 0 on any syntax, domain or stack error.
    float Eval() const;
    // The number of variable names the formula introduced.
    int GetVarCount() const;
    // The i-th introduced variable, in order of first appearance; empty when out of range.
    const char* GetVarName(int i) const;
    void SetRandomMode(int mode);

private:
    int GetToken();
    int LookupName(const std::string& name);
    // Where name stands or would stand in the sorted index.
    std::vector<int>::const_iterator FindSorted(const std::string& name) const;
    void AddSymbol(int token, const char* name, double value = 0.0);
    void Error();
    void Match(int token);
    void Expression();
    void Term();
    void Factor();
    void Primary();
    void Emit(int token);
    void ClearProgram();
    void ClearSymbols();

    int m_tokenValue = 0;     // integer part of the last number, or the last name's symbol index
    double m_numberValue = 0; // the last number read
    int m_lookAhead = 0;
    int m_errorPosition = 0;
    bool m_error = false;
    int m_scanPosition = 0;
    std::vector<int> m_program;    // opcodes; opcode 10 is followed by a symbol index
    std::vector<double> m_numbers; // in the order the program pushes them
    std::vector<std::unique_ptr<CSymTable>> m_symbols;
    std::vector<int> m_sortedIndex; // symbol indices sorted by name
    int m_symbolCount = 0;
    int m_builtinCount = 0;
    std::string m_text;
    int m_randomMode = RANDOM_MODE_RANDOM;
    int m_nesting = 0;
};
