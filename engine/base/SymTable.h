#pragma once

#include <string>

// One name known to a formula: a built-in function or constant, or a variable the formula
// introduced. token says which (10 for a variable or constant, else the function's token).
class CSymTable
{
public:
    CSymTable(int symbolToken, std::string symbolName, double initialValue = 0.0)
        : value(initialValue), token(symbolToken), name(std::move(symbolName))
    {
    }
    virtual ~CSymTable() = default;

    double value;
    int token;
    std::string name;
};
