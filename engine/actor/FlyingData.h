#pragma once

// The parsed form of one fly script (".msf"): how a projectile or other flying object is
// launched, moves, collides and ends, and the effects that travel with it. One object is shared
// by every flying instance launched from it; the flying manager owns, keys and recycles them.
// Main thread only.

#include "platform/gfx/D3DX.h"

#include <cstdint>
#include <string>
#include <vector>

class CTextFileLoader;

// One effect that travels with the flying object, optionally drawing a trail.
struct SFlyAttachment
{
    enum EType : int32_t
    {
        TYPE_EFFECT = 1,
    };

    enum EFlyType : int32_t
    {
        FLY_ATTACH_TYPE_LINE = 1,
        FLY_ATTACH_TYPE_MULTI_LINE = 2,
        FLY_ATTACH_TYPE_SINE = 3,
        FLY_ATTACH_TYPE_EXP = 4,
    };

    int32_t type = TYPE_EFFECT;
    int32_t flyType = FLY_ATTACH_TYPE_LINE;
    std::string fileName;
    bool hasTail = false;
    uint32_t tailColor = 0xFFFFFFFF;
    float tailLength = 1.0f;
    float tailSize = 10.0f;
    bool tailRectShape = false;
    float roll = 0.0f;
    float distance = 0.0f;
    float period = 1.0f;
    float amplitude = 0.0f;
};

class CFlyingData
{
public:
    CFlyingData();
    virtual ~CFlyingData();

    // Replaces the whole content. False for a missing or unreadable file and for a file
    // without "InitialVelocity" or "Range" (the keys read before them stay set); nothing logged.
    bool LoadScriptFile(const char* fileName);
    // The reading half of LoadScriptFile over a file already parsed (no Clear, fileName kept).
    bool ReadScript(CTextFileLoader& loader);
    // False only when the file cannot be opened for writing.
    bool SaveScriptFile(const char* fileName) const;
    // Every default back and no attachments; the file name stays.
    void Clear();

    // Registers a non-empty name with the effect manager and keys it; empty gives id 0.
    void SetBombEffect(const char* name);

    uint32_t GetAttachmentCount() const { return static_cast<uint32_t>(attachments.size()); }
    // The caller keeps index below the count.
    SFlyAttachment* GetAttachment(uint32_t index) { return &attachments[index]; }
    const SFlyAttachment* GetAttachment(uint32_t index) const { return &attachments[index]; }

    // Editing operations for tools. Fly type 2 takes first as its distance; fly types 3 and 4
    // take first as the period and second as the amplitude.
    uint32_t AppendAttachment(int32_t flyType, const char* fileName, float roll, float first, float second);
    void DuplicateAttachment(uint32_t index);
    void RemoveAttachment(uint32_t index);
    void RemoveAllAttachments();

    std::string fileName;
    bool spreading = false;
    bool maintainParallel = false;
    float initialVelocity = 200.0f;
    float coneAngle = 0.0f;
    float rollAngle = 0.0f;
    D3DXVECTOR3 angularVelocity{0.0f, 0.0f, 0.0f};
    float gravity = 0.0f;
    float bombRange = 10.0f;
    std::string bombEffectName;
    uint32_t bombEffectId = 0;
    bool homing = false;
    float homingMaxAngle = 3.0f;
    float homingStartTime = 0.0f;
    bool hitOnBackground = false;
    bool hitOnAnotherMonster = false;
    int32_t pierceCount = 0;
    // Written by the save but never read back: always 0 after a load.
    float collisionSphereRadius = 0.0f;
    float range = 500.0f;
    D3DXVECTOR3 acceleration{0.0f, 0.0f, 0.0f};
    std::vector<SFlyAttachment> attachments;
};
