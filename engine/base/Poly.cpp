/*
 * Compiles a formula by recursive descent into a postfix program and runs that program on a
 * fixed-size stack. Analyze reads one token ahead, then Expression, Term, Factor and Primary, from
 * loosest to tightest binding, consume tokens through Match and append opcodes through Emit. The
 * scanner registers unknown names as variables while it reads, so SetVar finds them only after
 * Analyze. Symbols outlive a new Analyze; the program and its numbers do not. The first error sets
 * m_error, which stops the parser and makes Eval return 0.
 */
#include "base/Poly.h"

#include "base/LogFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>

namespace
{
// Look-ahead tokens; operators are their own character codes.
enum EToken
{
    // Function tokens go into the program unchanged as opcodes, so their values must stay clear of
    // those in EOpcode. They must also stay below the operator characters, the lowest of which is
    // '%' at 37.
    TOKEN_SQRT = 1,
    TOKEN_NUMBER = 9,
    TOKEN_VARIABLE = 10,
    TOKEN_END = 11,
    TOKEN_COS = 12,
    TOKEN_SIN = 13,
    TOKEN_TAN = 14,
    TOKEN_CSC = 15,
    TOKEN_SEC = 16,
    TOKEN_COT = 17,
    TOKEN_LOG = 18,
    TOKEN_LN = 19,
    TOKEN_LOG10 = 20,
    TOKEN_ABS = 21,
    TOKEN_MIN = 22,
    TOKEN_MAX = 23,
    TOKEN_IRANDOM = 24,
    TOKEN_FRANDOM = 25,
    TOKEN_MOD = 26,
    TOKEN_FLOOR = 27,
    // A character no rule accepts. Kept apart from the codes above so that a control byte
    // in the text can never pass for a function or a variable.
    TOKEN_INVALID = 256,
};

// Program opcodes besides the function tokens.
enum EOpcode
{
    OP_MUL = 2,
    OP_ADD = 3,
    OP_POW = 4,
    OP_SUB = 5,
    OP_DIV = 6,
    OP_PUSH_NUMBER = 9,
    OP_PUSH_SYMBOL = 10,
    // Same value as TOKEN_MOD, so mod(a, b) and a % b run the same case in ApplyBinary.
    OP_FMOD = 26,
};

bool IsUnaryFunction(int token)
{
    switch (token)
    {
    case TOKEN_SQRT:
    case TOKEN_COS:
    case TOKEN_SIN:
    case TOKEN_TAN:
    case TOKEN_CSC:
    case TOKEN_SEC:
    case TOKEN_COT:
    case TOKEN_LN:
    case TOKEN_LOG10:
    case TOKEN_ABS:
    case TOKEN_FLOOR: return true;
    default: return false;
    }
}

bool IsBinaryFunction(int token)
{
    // The range runs from 22 to 26. TOKEN_FLOOR is 27, just outside, because it takes one
    // argument; a new token placed inside the range would be parsed with two.
    return token == TOKEN_LOG || (token >= TOKEN_MIN && token <= TOKEN_MOD);
}

bool IsLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool IsOperatorCharacter(char c)
{
    switch (c)
    {
    case '+':
    case '-':
    case '*':
    case '/':
    case '%':
    case '^':
    case '(':
    case ')':
    case ',': return true;
    default: return false;
    }
}

// Truncation to a 32-bit integer; values outside its range (and NaN) give INT32_MIN, as the
// processor's conversion does.
int32_t TruncateToInt(double value)
{
    // The test is negated so that NaN, which fails both comparisons, takes this branch. The lower
    // bound is one below INT32_MIN because -2147483648.5 still truncates to a valid value.
    if (!(value > -2147483649.0 && value < 2147483648.0))
        return INT32_MIN;
    return static_cast<int32_t>(value);
}

// Rounds to single precision; a value beyond its range becomes an infinity, as the processor's
// conversion does, instead of an undefined conversion.
float ToFloat(double value)
{
    if (value > std::numeric_limits<float>::max())
        return std::numeric_limits<float>::infinity();
    if (value < -std::numeric_limits<float>::max())
        return -std::numeric_limits<float>::infinity();
    return static_cast<float>(value);
}

// The C library generator cut to 15 bits, in [0, 1).
double RandomFraction()
{
    return static_cast<double>(std::rand() % 32768) / 32768.0;
}

// One operation on the evaluation stack. False when the result is undefined.
bool ApplyUnary(int op, double& x)
{
    switch (op)
    {
    case TOKEN_SQRT:
        if (x < 0)
            return false;
        x = std::sqrt(x);
        return true;
    case TOKEN_COS: x = std::cos(x); return true;
    case TOKEN_SIN: x = std::sin(x); return true;
    case TOKEN_TAN:
        if (std::cos(x) == 0)
            return false;
        x = std::tan(x);
        return true;
    case TOKEN_CSC:
        // The divisor is tested before dividing: csc(0) and cot(0) return false, and Eval then
        // gives 0 rather than an infinity.
        if (std::sin(x) == 0)
            return false;
        x = 1.0 / std::sin(x);
        return true;
    case TOKEN_SEC:
        if (std::cos(x) == 0)
            return false;
        x = 1.0 / std::cos(x);
        return true;
    case TOKEN_COT:
        if (std::sin(x) == 0)
            return false;
        x = std::cos(x) / std::sin(x);
        return true;
    case TOKEN_LN:
        if (x <= 0)
            return false;
        x = std::log(x);
        return true;
    case TOKEN_LOG10:
        if (x <= 0)
            return false;
        x = std::log10(x);
        return true;
    case TOKEN_ABS: x = std::fabs(x); return true;
    case TOKEN_FLOOR: x = std::floor(x); return true;
    default: return false;
    }
}

// a is the left operand or first argument, b the right or second. randomMode matters to
// TOKEN_IRANDOM alone; frandom draws a number whatever the mode.
bool ApplyBinary(int op, double a, double b, int randomMode, double& result)
{
    switch (op)
    {
    case OP_MUL: result = a * b; return true;
    case OP_ADD: result = a + b; return true;
    case OP_SUB: result = a - b; return true;
    case OP_POW: result = std::pow(a, b); return true;
    case OP_DIV:
        if (b == 0)
            return false;
        result = a / b;
        return true;
    case OP_FMOD:
        if (b == 0)
            return false;
        result = std::fmod(a, b);
        return true;
    case TOKEN_MIN: result = std::min(a, b); return true;
    case TOKEN_MAX: result = std::max(a, b); return true;
    case TOKEN_LOG:
        // a is the base: log(2, 8) is ln 8 / ln 2 = 3. Base 1 is refused because its logarithm,
        // the divisor, is 0.
        if (b <= 0 || a <= 0 || a == 1)
            return false;
        result = std::log(b) / std::log(a);
        return true;
    case TOKEN_IRANDOM:
        // Both bounds can be drawn. For irandom(1, 6) the width is trunc(5.5) + 1 = 6 and the
        // start trunc(1.5) = 1, so the sum lies in [1, 7) and truncates to 1 through 6.
        if (randomMode == CPoly::RANDOM_MODE_LOWER)
            result = TruncateToInt(a);
        else if (randomMode == CPoly::RANDOM_MODE_UPPER)
            result = TruncateToInt(b);
        else
            result = TruncateToInt(RandomFraction() * (TruncateToInt(b - a + 0.5) + 1.0) + TruncateToInt(a + 0.5));
        return true;
    case TOKEN_FRANDOM: result = a + RandomFraction() * (b - a); return true;
    default: return false;
    }
}
} // namespace

CPoly::CPoly()
{
    m_symbols.reserve(50);
    constexpr double kPi = 3.141592653589793;
    constexpr double kE = 2.718281828459045;
    const struct
    {
        const char* name;
        int token;
        double value;
    } builtins[] = {
        {"min", TOKEN_MIN, 0},         {"max", TOKEN_MAX, 0},       {"number", TOKEN_IRANDOM, 0},
        {"irandom", TOKEN_IRANDOM, 0}, {"irand", TOKEN_IRANDOM, 0}, {"frandom", TOKEN_FRANDOM, 0},
        {"frand", TOKEN_FRANDOM, 0},   {"rt", TOKEN_SQRT, 0},       {"sqrt", TOKEN_SQRT, 0},
        {"cos", TOKEN_COS, 0},         {"sin", TOKEN_SIN, 0},       {"tan", TOKEN_TAN, 0},
        {"cot", TOKEN_COT, 0},         {"csc", TOKEN_CSC, 0},       {"cosec", TOKEN_CSC, 0},
        {"sec", TOKEN_SEC, 0},         {"pi", TOKEN_VARIABLE, kPi}, {"e", TOKEN_VARIABLE, kE},
        {"log", TOKEN_LOG, 0},         {"ln", TOKEN_LN, 0},         {"log10", TOKEN_LOG10, 0},
        {"abs", TOKEN_ABS, 0},         {"mod", TOKEN_MOD, 0},       {"floor", TOKEN_FLOOR, 0},
    };
    for (const auto& builtin : builtins)
        AddSymbol(builtin.token, builtin.name, builtin.value);
    // Taken once the built-ins are in: symbols from this index on are names that formulas
    // introduced. pi and e lie below it, so GetVarCount leaves them out, yet SetVar can still
    // change them.
    m_builtinCount = m_symbolCount;
}

CPoly::~CPoly()
{
    ClearProgram();
    ClearSymbols();
}

void CPoly::SetStr(const std::string& text)
{
    // Only stores the text. The earlier program stays in force until Analyze is called without an
    // argument.
    m_text = text;
}

void CPoly::SetRandomMode(int mode)
{
    m_randomMode = mode;
}

int CPoly::GetVarCount() const
{
    // ClearSymbols resets m_symbolCount but not m_builtinCount, so the difference could otherwise
    // be negative.
    return std::max(m_symbolCount - m_builtinCount, 0);
}

const char* CPoly::GetVarName(int i) const
{
    const int index = m_builtinCount + i;
    if (i < 0 || index >= m_symbolCount)
        return "";
    return m_symbols[index]->name.c_str();
}

bool CPoly::SetVar(const std::string& name, double value)
{
    if (m_error)
        return false;
    const auto it = FindSorted(name);
    // FindSorted gives the place where the name would be inserted, so a hit still has to be
    // compared with the name.
    if (it == m_sortedIndex.end() || m_symbols[*it]->name != name)
        return false;
    // The program refers to symbols by index, so the next Eval picks up the new value without
    // another Analyze.
    m_symbols[*it]->value = value;
    return true;
}

bool CPoly::Analyze(const char* text)
{
    if (text)
        m_text = text;
    // Done before any check, so a text that is refused cannot leave the previous formula's program
    // behind.
    ClearProgram();
    if (m_text.empty())
        return true;

    m_error = false;
    m_scanPosition = 0;
    m_errorPosition = 0;
    m_nesting = 0;
    if (m_text.size() > kMaxTextLength)
    {
        TraceError("CPoly::Analyze - formula of %zu characters refused (at most %zu)", m_text.size(), kMaxTextLength);
        Error();
        return false;
    }

    m_lookAhead = GetToken();
    Expression();
    return !m_program.empty() && !m_error;
}

std::vector<int>::const_iterator CPoly::FindSorted(const std::string& name) const
{
    return std::lower_bound(m_sortedIndex.begin(), m_sortedIndex.end(), name,
                            [this](int index, const std::string& wanted) { return m_symbols[index]->name < wanted; });
}

void CPoly::AddSymbol(int token, const char* name, double value)
{
    const int index = static_cast<int>(m_symbols.size());
    // New symbols go at the end and only m_sortedIndex is reordered, so the symbol indices already
    // written into m_program stay valid.
    m_symbols.push_back(std::make_unique<CSymTable>(token, name, value));
    const std::string& stored = m_symbols.back()->name;
    const auto at = FindSorted(stored);
    m_sortedIndex.insert(at, index);
    m_symbolCount = static_cast<int>(m_symbols.size());
}

int CPoly::LookupName(const std::string& name)
{
    const auto it = FindSorted(name);
    if (it != m_sortedIndex.end() && m_symbols[*it]->name == name)
        return *it;
    // An unknown name becomes a variable with value 0, not an error. A misspelt function fails
    // later: in foo(1) the '(' follows a variable, which Expression rejects. Names are
    // case-sensitive, so Min is a variable too.
    AddSymbol(TOKEN_VARIABLE, name.c_str());
    return m_symbolCount - 1;
}

int CPoly::GetToken()
{
    const int length = static_cast<int>(m_text.size());
    while (m_scanPosition < length && (m_text[m_scanPosition] == ' ' || m_text[m_scanPosition] == '\t'))
        ++m_scanPosition;
    if (m_scanPosition >= length || m_text[m_scanPosition] == '\0')
        return TOKEN_END;

    const char c = m_text[m_scanPosition];
    // A number has to start with a digit, so .5 is an invalid token, and there is no exponent
    // form: 1e3 reads as 1 followed by the name e and is rejected.
    if (IsDigit(c))
    {
        // The integer part wraps like the 32-bit accumulator it always was.
        uint32_t integer = 0;
        while (m_scanPosition < length && IsDigit(m_text[m_scanPosition]))
            integer = integer * 10u + static_cast<uint32_t>(m_text[m_scanPosition++] - '0');
        double fraction = 0;
        if (m_scanPosition < length && m_text[m_scanPosition] == '.')
        {
            ++m_scanPosition;
            double scale = 0.1;
            while (m_scanPosition < length && IsDigit(m_text[m_scanPosition]))
            {
                // Each digit is weighted by its place: for 2.25 the fraction is 2 * 0.1 + 5 *
                // 0.01.
                fraction += (m_text[m_scanPosition++] - '0') * scale;
                scale *= 0.1;
            }
        }
        m_tokenValue = static_cast<int32_t>(integer);
        m_numberValue = m_tokenValue + fraction;
        return TOKEN_NUMBER;
    }

    if (IsLetter(c))
    {
        const int start = m_scanPosition;
        while (m_scanPosition < length && IsLetter(m_text[m_scanPosition]))
            ++m_scanPosition;
        m_tokenValue = LookupName(m_text.substr(start, m_scanPosition - start));
        // The symbol's own token decides how the parser treats the name: a function, or
        // TOKEN_VARIABLE for pi, e and formula variables.
        return m_symbols[m_tokenValue]->token;
    }

    ++m_scanPosition;
    m_tokenValue = 0;
    return IsOperatorCharacter(c) ? static_cast<int>(static_cast<unsigned char>(c)) : static_cast<int>(TOKEN_INVALID);
}

void CPoly::Error()
{
    // Only the first error is recorded, so m_errorPosition keeps the scan position at which
    // parsing first failed.
    if (m_error)
        return;
    m_error = true;
    m_errorPosition = m_scanPosition;
}

void CPoly::Match(int token)
{
    if (m_error)
        return;
    if (m_lookAhead != token)
    {
        Error();
        return;
    }
    // Reading ahead overwrites m_tokenValue and m_numberValue, so a caller that needs them must
    // use them before calling Match.
    m_lookAhead = GetToken();
}

void CPoly::Expression()
{
    if (m_error)
        return;
    // Each parenthesis or function argument enters Expression again. The outermost call counts as
    // a level, so 63 nested parentheses pass and a 64th is refused.
    if (m_nesting >= kMaxNesting)
    {
        TraceError("CPoly::Analyze - formula nested deeper than %d levels refused at %d", kMaxNesting, m_scanPosition);
        Error();
        return;
    }
    ++m_nesting;

    // A sign is accepted only at the start of an expression: 2*(-3) compiles, 2*-3 does not. It
    // binds more loosely than the other operators, so -2^2 becomes 0 - (2^2) = -4.
    if (m_lookAhead == '+' || m_lookAhead == '-')
    {
        // A leading sign reads as 0 + x or 0 - x: give the sign back and read a 0 first.
        --m_scanPosition;
        m_lookAhead = TOKEN_NUMBER;
        m_numberValue = 0;
        m_tokenValue = 0;
    }

    Term();
    while (!m_error)
    {
        // ')' and ',' are left unread for Primary, whose Match checks that the right one follows.
        if (m_lookAhead == TOKEN_END || m_lookAhead == ')' || m_lookAhead == ',')
            break;
        if (m_lookAhead != '+' && m_lookAhead != '-')
        {
            Error();
            break;
        }
        const int op = m_lookAhead;
        Match(op);
        Term();
        // Emitted as soon as the right operand is complete, which groups from the left: 8-3-2
        // becomes 8 3 - 2 - and gives 3.
        Emit(op);
    }
    --m_nesting;
}

void CPoly::Term()
{
    Factor();
    while (!m_error && (m_lookAhead == '*' || m_lookAhead == '/' || m_lookAhead == '%'))
    {
        const int op = m_lookAhead;
        Match(op);
        Factor();
        Emit(op);
    }
}

void CPoly::Factor()
{
    Primary();
    // The loop groups powers from the left as well: 2^3^2 is (2^3)^2 = 64, not 2^9.
    while (!m_error && m_lookAhead == '^')
    {
        Match('^');
        Primary();
        Emit('^');
    }
}

void CPoly::Primary()
{
    if (m_error)
        return;

    // Copied because Match replaces m_lookAhead, while the function's opcode is emitted only after
    // its arguments.
    const int token = m_lookAhead;
    if (IsUnaryFunction(token))
    {
        Match(token);
        Match('(');
        Expression();
        Match(')');
        Emit(token);
        return;
    }
    if (IsBinaryFunction(token))
    {
        Match(token);
        Match('(');
        Expression();
        Match(',');
        Expression();
        Match(')');
        Emit(token);
        return;
    }
    switch (token)
    {
    case TOKEN_NUMBER:
    case TOKEN_VARIABLE:
        // Emit has to come before Match, which reads the next token over the number or symbol
        // index being emitted.
        Emit(token);
        Match(token);
        return;
    case '(':
        Match('(');
        Expression();
        Match(')');
        return;
    default: Error(); return;
    }
}

void CPoly::Emit(int token)
{
    if (m_error)
        return;
    if (IsUnaryFunction(token) || IsBinaryFunction(token))
    {
        m_program.push_back(token);
        return;
    }
    switch (token)
    {
    case TOKEN_NUMBER:
        // The value goes into m_numbers and only the opcode into the program, whereas a symbol's
        // index follows its opcode directly.
        m_program.push_back(OP_PUSH_NUMBER);
        m_numbers.push_back(m_numberValue);
        return;
    case TOKEN_VARIABLE:
        m_program.push_back(OP_PUSH_SYMBOL);
        m_program.push_back(m_tokenValue);
        return;
    case '%': m_program.push_back(OP_FMOD); return;
    case '*': m_program.push_back(OP_MUL); return;
    case '+': m_program.push_back(OP_ADD); return;
    case '-': m_program.push_back(OP_SUB); return;
    case '/': m_program.push_back(OP_DIV); return;
    case '^': m_program.push_back(OP_POW); return;
    default:
        Error();
        ClearProgram();
        ClearSymbols();
        return;
    }
}

void CPoly::ClearProgram()
{
    // Both are cleared together because Eval pairs the nth OP_PUSH_NUMBER with the nth entry of
    // m_numbers.
    m_program.clear();
    m_numbers.clear();
}

void CPoly::ClearSymbols()
{
    m_symbols.clear();
    m_sortedIndex.clear();
    m_symbolCount = 0;
}

float CPoly::Eval() const
{
    if (m_error || m_program.empty())
        return 0;

    double stack[kStackSize];
    int depth = 0;
    std::size_t nextNumber = 0;
    const std::size_t size = m_program.size();
    for (std::size_t pc = 0; pc < size; ++pc)
    {
        const int op = m_program[pc];
        if (op == OP_PUSH_NUMBER || op == OP_PUSH_SYMBOL)
        {
            // A valid formula can reach this limit: a level such as 1+2*3^( leaves three operands
            // waiting, and levels may nest up to kMaxNesting.
            if (depth >= kStackSize)
                return 0;
            if (op == OP_PUSH_NUMBER)
            {
                if (nextNumber >= m_numbers.size())
                    return 0;
                stack[depth++] = m_numbers[nextNumber++];
                continue;
            }
            // Steps over the index that follows the opcode, so it is not run as an opcode itself.
            if (++pc >= size)
                return 0;
            const int symbol = m_program[pc];
            if (symbol < 0 || symbol >= m_symbolCount)
                return 0;
            stack[depth++] = m_symbols[symbol]->value;
            continue;
        }
        if (IsUnaryFunction(op))
        {
            if (depth < 1 || !ApplyUnary(op, stack[depth - 1]))
                return 0;
            continue;
        }
        if (depth < 2)
            return 0;
        // The right operand is on top with the left one below. The result replaces the left and
        // the stack shrinks by one: for 8-3, the 8 becomes 5.
        double result = 0;
        if (!ApplyBinary(op, stack[depth - 2], stack[depth - 1], m_randomMode, result))
            return 0;
        --depth;
        stack[depth - 1] = result;
    }
    return depth > 0 ? ToFloat(stack[depth - 1]) : 0.0f;
}
