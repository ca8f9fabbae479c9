#pragma once

#include <list>
#include <string>
#include <string_view>
#include <vector>

struct TEventScriptArgument
{
    std::string name;
    std::string value;
};

struct TEventScriptCommand
{
    std::string name;
    std::vector<TEventScriptArgument> arguments;
};

// Splits the dialog script of a quest or event into commands: "[NAME name;value|name;value]"
// gives a command with arguments, every other character a "LETTER" command whose argument
// "value" holds that character (a double-byte character whole). Main thread only.
class CEventScriptParser
{
public:
    static constexpr size_t kMaxCommandLength = 1024;
    static constexpr size_t kMaxArgumentName = 32;
    static constexpr size_t kMaxArgumentValue = 64;

    // The code page (the default one unless given) decides which bytes begin double-byte
    // characters.
    CEventScriptParser();
    explicit CEventScriptParser(unsigned codePage) : m_codePage(codePage) {}

    // Empties the queue and parses the source. Returns the number of lines (line feeds, plus
    // one when the source does not end with a line break) or -1 after one log line; the
    // commands before an error stay queued.
    int Parse(std::string_view source);

    // Moves the first command out of the queue; false when it is empty.
    bool GetCommand(TEventScriptCommand& command);
    // Copies the first command; false when the queue is empty.
    bool PeekCommand(TEventScriptCommand& command) const;
    size_t GetCommandCount() const { return m_commands.size(); }

    // "name;value|name;value" pairs; false after one log line for a pair without a name or
    // a name or value too long. A last pair without a name is dropped.
    bool ParseArguments(std::string_view text, std::vector<TEventScriptArgument>& arguments) const;

private:
    size_t CharacterLength(std::string_view text, size_t at) const;
    bool ParseCommand(std::string_view source, size_t open, size_t* next);

    unsigned m_codePage;
    std::list<TEventScriptCommand> m_commands;
};
