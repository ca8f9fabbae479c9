/*
 * Keeps the registry on disk with no copy in memory between calls: a read, write or delete loads
 * and parses the whole file, works on the parsed list, and a change writes the whole list back.
 * Load tells an absent file (an empty registry) from one it cannot parse (nothing), and the
 * writers give up on the second before Save can run. Keys and values are found by linear search
 * through one name comparison, while loading as well as on lookup. Text is escaped on the way out
 * and unescaped on the way in, so a raw tab or newline in the file only separates fields or lines.
 */
#include "platform/registry/UserRegistry.h"

#include "platform/file/LogLine.h"
#include "platform/file/PrivateFile.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace platform
{
namespace
{
// One line of a key ("K", path) or of a value ("V", path, name, text), fields separated by tabs,
// with "\\", "\t", "\n" and "\r" escaped. The first line names the format.
constexpr std::string_view kHeader = "SOREL105 USER REGISTRY 1";
// 1048576 bytes. Save refuses to write more than Load asks ReadPrivateFile for.
constexpr std::size_t kMaxFileSize = 1 << 20;

struct SValue
{
    std::string name;
    std::string text;
};

struct SKey
{
    std::string path;
    std::vector<SValue> values;
};

using TRegistry = std::vector<SKey>;

// A file that stays damaged is reported once, not at every read of its values.
void ReportOnce(const std::string& line)
{
    // Only the latest message is remembered, so a different one in between lets an earlier one
    // through again. The static is unguarded and relies on the main-thread rule.
    static std::string s_lastReport;
    if (line == s_lastReport)
        return;
    s_lastReport = line;
    platform::LogLine("%s\n", line.c_str());
}

bool SameName(std::string_view a, std::string_view b)
{
    // This form of std::equal compares the lengths too, so a prefix is no match. Only A to Z are
    // folded, whatever the locale: "Software" equals "SOFTWARE", while bytes above ASCII must be
    // identical.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        const auto fold = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        return fold(x) == fold(y);
    });
}

// The backslash is escaped as well, or a stored backslash followed by t would come back as a tab.
std::string Escape(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (const char c : text)
    {
        switch (c)
        {
        case '\\': out += "\\\\"; break;
        case '\t': out += "\\t"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        default: out += c;
        }
    }
    return out;
}

// Reverses Escape and is strict about it: an unknown escape, or a lone backslash at the end of the
// field, gives nothing, which ParseLine turns into a damaged line.
std::optional<std::string> Unescape(std::string_view text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        if (text[i] != '\\')
        {
            out += text[i];
            continue;
        }
        if (++i == text.size())
            return std::nullopt;
        switch (text[i])
        {
        case '\\': out += '\\'; break;
        case 't': out += '\t'; break;
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        default: return std::nullopt;
        }
    }
    return out;
}

// Keeps empty fields and returns at least one, even for an empty line, so ParseLine may use
// fields[0] unchecked and an empty value text survives. The fields are views into the line and
// must not outlive its text.
std::vector<std::string_view> Split(std::string_view line, char separator)
{
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    for (;;)
    {
        const std::size_t end = line.find(separator, start);
        fields.push_back(line.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos)
            return fields;
        start = end + 1;
    }
}

SKey* FindKey(TRegistry& registry, std::string_view path)
{
    const auto it =
        std::find_if(registry.begin(), registry.end(), [&](const SKey& key) { return SameName(key.path, path); });
    return it == registry.end() ? nullptr : &*it;
}

// The reference points into the vector. Adding another key may move the elements, so finish with
// one key before asking for the next.
SKey& KeyOf(TRegistry& registry, std::string_view path)
{
    if (SKey* key = FindKey(registry, path))
        return *key;
    registry.push_back(SKey{std::string(path), {}});
    return registry.back();
}

std::vector<SValue>::iterator FindValue(SKey& key, std::string_view name)
{
    return std::find_if(key.values.begin(), key.values.end(),
                        [&](const SValue& value) { return SameName(value.name, name); });
}

// A value line creates its key when no key line came before it. A name repeated under one key, in
// whatever case, keeps its first spelling and takes the last text.
bool ParseLine(TRegistry& registry, std::string_view line)
{
    // Split before unescaping: an escaped tab must become a real one only after the separators
    // have been found.
    const std::vector<std::string_view> fields = Split(line, '\t');
    std::vector<std::string> texts;
    for (std::size_t i = 1; i < fields.size(); ++i)
    {
        std::optional<std::string> text = Unescape(fields[i]);
        if (!text)
            return false;
        texts.push_back(std::move(*text));
    }
    if (fields[0] == "K" && texts.size() == 1)
    {
        KeyOf(registry, texts[0]);
        return true;
    }
    if (fields[0] == "V" && texts.size() == 3)
    {
        SKey& key = KeyOf(registry, texts[0]);
        if (const auto value = FindValue(key, texts[1]); value != key.values.end())
            value->text = texts[2];
        else
            key.values.push_back(SValue{texts[1], texts[2]});
        return true;
    }
    return false;
}

// The registry in the file; an empty one when the file does not exist; nothing when it exists
// and cannot be read as a registry (reported once per call).
std::optional<TRegistry> Load(const std::string& file)
{
    // No folder counts as unreadable, not as absent, so a write stops here and does not start a
    // new registry.
    if (file.empty())
        return std::nullopt;
    bool missing = false;
    const std::optional<std::string> content = ReadPrivateFile(file, kMaxFileSize, &missing);
    if (!content)
    {
        if (missing)
            return TRegistry{};
        ReportOnce("user registry " + file + " cannot be read; it is left unchanged");
        return std::nullopt;
    }
    std::vector<std::string_view> lines = Split(*content, '\n');
    // Save ends the last line with a newline, after which Split yields one empty field; only that
    // one is dropped. An empty line elsewhere reaches ParseLine and counts as damage, and an empty
    // file is left with no lines and is refused below.
    if (!lines.empty() && lines.back().empty())
        lines.pop_back();
    TRegistry registry;
    if (lines.empty() || lines[0] != kHeader)
    {
        ReportOnce("user registry " + file + " is not a registry file; it is left unchanged");
        return std::nullopt;
    }
    for (std::size_t i = 1; i < lines.size(); ++i)
    {
        if (!ParseLine(registry, lines[i]))
        {
            ReportOnce("user registry " + file + ": line " + std::to_string(i + 1) +
                       " is damaged; the file is left unchanged");
            return std::nullopt;
        }
    }
    return registry;
}

bool Save(const std::string& file, const TRegistry& registry)
{
    std::string text(kHeader);
    text += '\n';
    for (const SKey& key : registry)
    {
        // The key has a line of its own, so one without values survives the rewrite.
        text += "K\t" + Escape(key.path) + '\n';
        for (const SValue& value : key.values)
            text += "V\t" + Escape(key.path) + '\t' + Escape(value.name) + '\t' + Escape(value.text) + '\n';
    }
    // Checked before the disk is touched, so the old file stays as it was.
    if (text.size() > kMaxFileSize)
    {
        platform::LogLine("user registry %s would grow past %zu bytes; not written\n", file.c_str(), kMaxFileSize);
        return false;
    }
    const std::size_t slash = file.rfind('/');
    if (!CreatePrivateFolder(file.substr(0, slash)) || !WritePrivateFileAtomically(file, text))
    {
        platform::LogLine("user registry %s cannot be written\n", file.c_str());
        return false;
    }
    return true;
}
} // namespace

std::string UserRegistryFile()
{
    const std::string folder = UserConfigFolder();
    // An empty folder is passed on as an empty path, which would otherwise become "/registry" at
    // the root.
    return folder.empty() ? folder : folder + "/registry";
}

std::optional<std::string> ReadUserRegistryValue(std::string_view keyPath, std::string_view valueName)
{
    std::optional<TRegistry> registry = Load(UserRegistryFile());
    SKey* key = registry ? FindKey(*registry, keyPath) : nullptr;
    if (!key)
        return std::nullopt;
    const auto value = FindValue(*key, valueName);
    if (value == key->values.end())
        return std::nullopt;
    return value->text;
}

bool WriteUserRegistryValue(std::string_view keyPath, std::string_view valueName, std::string_view value)
{
    const std::string file = UserRegistryFile();
    std::optional<TRegistry> registry = Load(file);
    // Going on with an empty list here would replace a damaged file by one holding just this
    // value.
    if (!registry)
        return false;
    SKey& key = KeyOf(*registry, keyPath);
    if (const auto it = FindValue(key, valueName); it != key.values.end())
        it->text = value;
    else
        key.values.push_back(SValue{std::string(valueName), std::string(value)});
    return Save(file, *registry);
}

bool DeleteUserRegistryValue(std::string_view keyPath, std::string_view valueName)
{
    const std::string file = UserRegistryFile();
    std::optional<TRegistry> registry = Load(file);
    if (!registry)
        return false;
    // Looked up before KeyOf, which adds the key and would hide that it was missing.
    const bool hadKey = FindKey(*registry, keyPath) != nullptr;
    SKey& key = KeyOf(*registry, keyPath);
    const auto it = FindValue(key, valueName);
    if (it == key.values.end())
    {
        // The key is created all the same, as the registry does.
        if (!hadKey)
            Save(file, *registry);
        return false;
    }
    key.values.erase(it);
    return Save(file, *registry);
}
} // namespace platform
