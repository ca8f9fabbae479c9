/*
 * Turns the already tokenised keys of an area's object or ambience file into placement records.
 * ReadAreaFileRecords checks the key that marks the file kind and the object count, picks the
 * numbered object keys, has each token list parsed by the parser for that kind, and appends the
 * results in number order. Both parsers share the position and CRC part, then differ in the tokens
 * after it. They fill a local record and copy it out only on success, so a rejected line leaves
 * the caller's record alone.
 */
#include "world/AreaObjectRecord.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace
{
// An object line is x, y, z, CRC, then optionally rotation, height bias and portals. An ambience
// line needs a range as its fifth token.
constexpr std::size_t kObjectRequiredTokens = 4;
constexpr std::size_t kAmbienceRequiredTokens = 5;
constexpr std::size_t kRotationToken = 4;
constexpr std::size_t kHeightBiasToken = 5;
constexpr std::size_t kFirstPortalToken = 6;
constexpr const char* kObjectKeyPrefix = "object";

float ToFloat(const std::string& token)
{
    // Text that is not a number gives 0 and no error.
    return std::strtof(token.c_str(), nullptr);
}

// Whole numbers are read as the map tools write them; the CRC is read wide and cut to 32 bits,
// so "4294967295" gives 0xFFFFFFFF.
uint32_t ToCRC(const std::string& token)
{
    return static_cast<uint32_t>(std::strtoll(token.c_str(), nullptr, 10));
}

int ToInt(const char* text)
{
    return static_cast<int>(std::strtol(text, nullptr, 10));
}

// Reads four tokens without checking; both callers test the size first.
void ReadPosition(const TTokenVector& tokens, TAreaObjectRecord& record)
{
    record.x = ToFloat(tokens[0]);
    record.y = ToFloat(tokens[1]);
    record.z = ToFloat(tokens[2]);
    record.dwCRC = ToCRC(tokens[3]);
}

// The number of an "object%03d" key, or -1 for any other key (among them "objectcount" and
// numbers not written with at least three digits).
long long ObjectKeyNumber(const std::string& key)
{
    // The key must start with the prefix, which the caller's loop ensures.
    const std::size_t prefixLength = std::strlen(kObjectKeyPrefix);
    const std::string digits = key.substr(prefixLength);
    if (digits.empty() || digits.size() > 10 ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return -1;
    const long long number = std::strtoll(digits.c_str(), nullptr, 10);
    char canonical[32];
    // Writing the number back and comparing allows one spelling per number: "object007" gives 7,
    // while "object7" and "object0007" give -1. So no two keys can yield the same number.
    std::snprintf(canonical, sizeof(canonical), "%03lld", number);
    return digits == canonical ? number : -1;
}
} // namespace

// A plain "90" is a roll of 90 with yaw and pitch 0, and "10#20#30" gives yaw 10, pitch 20 and
// roll 30. Parts are whole degrees: "45.7" is read as 45.
void ParseAreaRotationToken(const std::string& token, float& yaw, float& pitch, float& roll)
{
    const std::size_t first = token.find('#');
    if (first == std::string::npos)
    {
        yaw = 0.0f;
        pitch = 0.0f;
        roll = static_cast<float>(ToInt(token.c_str()));
        return;
    }
    const std::size_t second = token.find('#', first + 1);
    yaw = static_cast<float>(ToInt(token.substr(0, first).c_str()));
    if (second == std::string::npos)
    {
        pitch = static_cast<float>(ToInt(token.c_str() + first + 1));
        roll = static_cast<float>(ToInt(token.c_str()));
        return;
    }
    pitch = static_cast<float>(ToInt(token.substr(first + 1, second - first - 1).c_str()));
    roll = static_cast<float>(ToInt(token.c_str() + second + 1));
}

bool ParseAreaObjectTokens(const TTokenVector& tokens, TAreaObjectRecord& record)
{
    if (tokens.size() < kObjectRequiredTokens)
        return false;
    TAreaObjectRecord parsed;
    ReadPosition(tokens, parsed);
    if (tokens.size() > kRotationToken)
        ParseAreaRotationToken(tokens[kRotationToken], parsed.fYaw, parsed.fPitch, parsed.fRoll);
    if (tokens.size() > kHeightBiasToken)
        parsed.fHeightBias = ToFloat(tokens[kHeightBiasToken]);
    // Extra tokens beyond the last portal are ignored. A line with five tokens gives an end of 5,
    // below the first portal index 6, so the loop does not run.
    const std::size_t portalEnd = std::min(tokens.size(), kFirstPortalToken + TAreaObjectRecord::kPortalCount);
    for (std::size_t i = kFirstPortalToken; i < portalEnd; ++i)
        parsed.abyPortalID[i - kFirstPortalToken] = static_cast<uint8_t>(ToInt(tokens[i].c_str()));
    record = parsed;
    return true;
}

bool ParseAreaAmbienceTokens(const TTokenVector& tokens, TAreaObjectRecord& record)
{
    if (tokens.size() < kAmbienceRequiredTokens)
        return false;
    TAreaObjectRecord parsed;
    ReadPosition(tokens, parsed);
    parsed.dwRange = static_cast<uint32_t>(std::strtoll(tokens[4].c_str(), nullptr, 10));
    // The required count also serves as the index of the next, optional token: five tokens fill 0
    // to 4.
    if (tokens.size() > kAmbienceRequiredTokens)
        parsed.fMaxVolumeAreaPercentage = ToFloat(tokens[kAmbienceRequiredTokens]);
    record = parsed;
    return true;
}

// Appends to records without clearing it, and leaves it alone on an error result. Lines that fail
// to parse are skipped, and the result is still Ok.
EAreaFileResult ReadAreaFileRecords(const std::map<std::string, TTokenVector>& keys, EAreaFileKind kind,
                                    std::vector<TAreaObjectRecord>& records)
{
    const char* kindKey = kind == EAreaFileKind::Object ? "areadatafile" : "areaambiencedatafile";
    if (keys.find(kindKey) == keys.end())
        return EAreaFileResult::NoKindKey;
    const auto count = keys.find("objectcount");
    if (count == keys.end() || count->second.empty())
        return EAreaFileResult::NoObjectCount;
    const long long objectCount = std::strtoll(count->second[0].c_str(), nullptr, 10);

    // Only keys present in the file can give records, so the walk goes over the keys rather than
    // over a count the file may make as large as it likes.
    std::vector<std::pair<long long, TAreaObjectRecord>> numbered;
    const std::string prefix = kObjectKeyPrefix;
    // The map is sorted by text, so the keys with the prefix lie side by side, starting at
    // lower_bound.
    for (auto it = keys.lower_bound(prefix); it != keys.end() && it->first.compare(0, prefix.size(), prefix) == 0; ++it)
    {
        const long long number = ObjectKeyNumber(it->first);
        if (number < 0 || number >= objectCount)
            continue;
        TAreaObjectRecord record;
        const bool parsed = kind == EAreaFileKind::Object ? ParseAreaObjectTokens(it->second, record)
                                                          : ParseAreaAmbienceTokens(it->second, record);
        if (parsed)
            numbered.emplace_back(number, record);
    }
    // Text order differs from number order: "object1000" comes before "object999" in the map.
    std::sort(numbered.begin(), numbered.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // Gaps close up here: keys 000 and 002 become neighbours, so a position in records is not the
    // key number.
    for (const auto& [number, record] : numbered)
        records.push_back(record);
    return EAreaFileResult::Ok;
}
