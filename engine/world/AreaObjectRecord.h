#pragma once

#include "base/TokenVector.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// One placed object of a cell, as the cell's "AreaData.txt" and "AreaAmbienceData.txt" give it:
// 48 bytes, the layout the map tools write. Angles are in degrees with Direct3D's yaw-pitch-roll
// meaning; range and ratio are set for ambience records only.
#pragma pack(push, 1)
struct TAreaObjectRecord
{
    static constexpr uint32_t kPortalCount = 8;

    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    uint32_t dwCRC = 0;
    // 0 means no id; the list ends at the first 0.
    uint8_t abyPortalID[kPortalCount] = {};
    float fYaw = 0.0f;
    float fPitch = 0.0f;
    float fRoll = 0.0f;
    float fHeightBias = 0.0f;
    uint32_t dwRange = 0;
    float fMaxVolumeAreaPercentage = 0.0f;
};
#pragma pack(pop)
static_assert(sizeof(TAreaObjectRecord) == 48, "area object records are 48 bytes");

// The two files of a cell folder that hold placed objects.
enum class EAreaFileKind
{
    Object,
    Ambience,
};

enum class EAreaFileResult
{
    Ok,
    // The file lacks the key that names its kind ("areadatafile", "areaambiencedatafile").
    NoKindKey,
    // The file lacks "objectcount" (or gives it no value).
    NoObjectCount,
};

// Reads the records of one loaded key map (keys lower case, as LoadMultipleTextData gives them)
// in the order of their numbers. Keys "object%03d" with a number from 0 to objectcount - 1 are
// used; a missing key or a record with fewer tokens than its kind needs (four for objects, five
// for ambiences) is skipped without a message. Nothing is appended unless the result is Ok.
EAreaFileResult ReadAreaFileRecords(const std::map<std::string, TTokenVector>& keys, EAreaFileKind kind,
                                    std::vector<TAreaObjectRecord>& records);

// Object tokens: x, y, z, property CRC, then optionally rotation, height bias and up to eight
// portal ids. False (record untouched) with fewer than four tokens.
bool ParseAreaObjectTokens(const TTokenVector& tokens, TAreaObjectRecord& record);
// Ambience tokens: x, y, z, property CRC, range, then optionally the full-volume ratio. False
// (record untouched) with fewer than five tokens.
bool ParseAreaAmbienceTokens(const TTokenVector& tokens, TAreaObjectRecord& record);
// A rotation token: "roll" alone, or "yaw#pitch#roll". With a single '#' the roll repeats the
// yaw, read from the start of the token.
void ParseAreaRotationToken(const std::string& token, float& yaw, float& pitch, float& roll);
