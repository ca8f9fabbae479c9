/*
 * Turns script text into a queue of commands. Parse walks the source and gives each single-byte
 * '[' to ParseCommand, which isolates the bracketed text and leaves its pairs to ParseArguments;
 * other characters except line breaks are queued as letters. GetCommand and PeekCommand then serve
 * the front of the queue. The scans step by CharacterLength, because in code pages such as 932 the
 * second byte of a character can equal '[', ']' or '|'.
 */
#include "graphics/EventScriptParser.h"

#include "base/Charset.h"
#include "base/LogFile.h"
#include "graphics/LocaleString.h"
#include "platform/text/WideConversion.h"

namespace
{
const char* const kLetterCommand = "LETTER";
const char* const kLetterArgument = "value";

std::string Trimmed(unsigned codePage, std::string text)
{
    TrimRightLocale(codePage, text);
    return text;
}

bool EndsWithLineBreak(std::string_view source)
{
    return !source.empty() && (source.back() == '\r' || source.back() == '\n');
}
} // namespace

// The default code page is read once here, so a later change of it does not reach an existing
// parser.
CEventScriptParser::CEventScriptParser() : m_codePage(GetDefaultCodePage()) {}

// The position must lie inside the text. A lead byte at the very end counts as one byte, so a scan
// never steps past the end.
size_t CEventScriptParser::CharacterLength(std::string_view text, size_t at) const
{
    if (at + 1 < text.size() && platform::IsDBCSLeadByteEx(m_codePage, static_cast<uint8_t>(text[at])))
        return 2;
    return 1;
}

int CEventScriptParser::Parse(std::string_view source)
{
    m_commands.clear();
    // An empty source also returns -1, but without a log line.
    if (source.empty())
        return -1;
    if (source[0] == '\0')
    {
        TraceError("Source file has no content");
        return -1;
    }

    int lineFeeds = 0;
    for (size_t i = 0; i < source.size();)
    {
        const size_t length = CharacterLength(source, i);
        const char ch = source[i];
        if (length == 1 && ch == '[')
        {
            size_t next = 0;
            if (!ParseCommand(source, i, &next))
                return -1;
            i = next;
            continue;
        }
        // Carriage returns are dropped, so "\r\n" counts as one line. Line feeds inside brackets
        // are not counted, since ParseCommand has consumed them.
        if (length == 1 && ch == '\n')
            ++lineFeeds;
        else if (length > 1 || ch != '\r')
            m_commands.push_back({kLetterCommand, {{kLetterArgument, std::string(source.substr(i, length))}}});
        i += length;
    }
    // "ab\ncd" gives 1 + 1 = 2 lines and "ab\n" gives 1.
    return lineFeeds + (EndsWithLineBreak(source) ? 0 : 1);
}

bool CEventScriptParser::ParseCommand(std::string_view source, size_t open, size_t* next)
{
    size_t close = open + 1;
    while (close < source.size() && !(source[close] == ']' && CharacterLength(source, close) == 1))
        close += CharacterLength(source, close);
    if (close >= source.size())
    {
        // The view need not end in a zero byte, so the precision limits what is printed.
        TraceError(" !! PARSING ERROR - Syntax Error : %.*s\n", static_cast<int>(source.size() - open),
                   source.data() + open);
        return false;
    }

    const std::string_view inside = source.substr(open + 1, close - open - 1);
    // The limit applies to the raw bytes between the brackets, before trimming: 1023 pass and 1024
    // are refused.
    if (inside.size() >= kMaxCommandLength)
    {
        TraceError(" !! PARSING ERROR - Buffer Overflow : %d, %.*s\n", static_cast<int>(inside.size()),
                   static_cast<int>(source.size()), source.data());
        return false;
    }

    // A copy ends at the first zero byte like the text it came from.
    std::string text(inside.data(), inside.size());
    text.resize(std::char_traits<char>::length(text.c_str()));
    const size_t start = LocaleString_Skip(m_codePage, text.c_str()) - text.c_str();
    text = Trimmed(m_codePage, text.substr(start));

    TEventScriptCommand command;
    // "NAME value;10" splits into the name "NAME" and the rest "value;10"; without a space the
    // whole text is the name and there are no arguments. A plain byte search is enough, as a space
    // is not a valid second byte in the double-byte code pages.
    const size_t space = text.find(' ');
    command.name = text.substr(0, space);
    if (space != std::string::npos)
    {
        const std::string rest = text.substr(space + 1);
        const char* arguments = LocaleString_Skip(m_codePage, rest.c_str());
        if (!ParseArguments(arguments, command.arguments))
        {
            TraceError(" !! PARSING ERROR - Unknown Arguments : %d, %.*s\n", static_cast<int>(rest.size()),
                       static_cast<int>(source.size()), source.data());
            return false;
        }
    }
    // The command is queued only after its arguments have parsed, so a faulty one never reaches
    // the queue.
    m_commands.push_back(std::move(command));
    *next = close + 1;
    return true;
}

// Reads a name up to the first ';' and a value up to the next '|', so "a;1;2|b;3" gives a = "1;2"
// and b = "3". Pairs are appended without clearing the list, and those finished before an error
// stay in it.
bool CEventScriptParser::ParseArguments(std::string_view text, std::vector<TEventScriptArgument>& arguments) const
{
    std::string name;
    std::string value;
    bool inValue = false;
    // Trimming happens only when a pair is complete, so the length limits below also count
    // trailing blanks.
    auto finishPair = [&]() {
        arguments.push_back({Trimmed(m_codePage, name), Trimmed(m_codePage, value)});
        name.clear();
        value.clear();
        inValue = false;
    };

    for (size_t i = 0; i < text.size();)
    {
        const size_t length = CharacterLength(text, i);
        const std::string_view character = text.substr(i, length);
        i += length;
        const char ch = character[0];
        if (length == 1 && (ch == '\r' || ch == '\n'))
            continue;
        if (length == 1 && ch == '|')
        {
            // "a;1||b;2" fails here, because the second '|' closes a pair that has no name.
            if (name.empty())
            {
                TraceError("no argument name");
                return false;
            }
            finishPair();
            continue;
        }
        if (!inValue)
        {
            if (length == 1 && ch == ';')
            {
                inValue = true;
                continue;
            }
            // Leading blanks are skipped for names only; those at the start of a value are kept.
            if (name.empty() && length == 1 && LocaleString_IsBlank(ch))
                continue;
            name += character;
            // The size is in bytes, so a double-byte character uses two of the 31 allowed.
            if (name.size() >= kMaxArgumentName)
            {
                TraceError("argument name overflow: must be shorter than 32 letters");
                return false;
            }
            continue;
        }
        value += character;
        if (value.size() >= kMaxArgumentValue)
        {
            TraceError("argument value overflow: must be shorter than 64 letters");
            return false;
        }
    }
    // The last pair has no '|' after it and is closed here. After a trailing '|' the name is empty
    // and nothing is added.
    if (!name.empty())
        finishPair();
    return true;
}

bool CEventScriptParser::GetCommand(TEventScriptCommand& command)
{
    if (m_commands.empty())
        return false;
    command = std::move(m_commands.front());
    m_commands.pop_front();
    return true;
}

bool CEventScriptParser::PeekCommand(TEventScriptCommand& command) const
{
    if (m_commands.empty())
        return false;
    command = m_commands.front();
    return true;
}
