/*
 * Plain numbers and names that a reader fills in and the geometry builder only reads. The builder
 * multiplies lengths by one scale, so they stay here in the file's own units. Segments, sides,
 * levels and the branch texture length start above zero because the builder divides by them.
 */
#pragma once

// The parsed contents of a tree file (format in SpeedTreeRT.h).

#include <cstdint>
#include <string>
#include <vector>

struct STreeCollisionObject
{
    int32_t type = 0;
    float position[3] = {};
    float dimensions[3] = {};
};

struct STreeFile
{
    static constexpr uint32_t kMaxNameLength = 259;
    static constexpr uint32_t kMaxTextureNames = 8;
    static constexpr uint32_t kMaxCollisionObjects = 16;

    // The builder reads elements 0 and 1 as the low x and y, 3 and 4 as the high ones.
    float bounds[6] = {};
    float materials[3][13] = {}; // branch, frond, leaf
    std::string branchTexture;
    std::vector<std::string> leafTextures;
    std::vector<std::string> frondTextures;
    std::string compositeTexture;
    std::string selfShadowTexture;

    float trunkHeight = 0.0f;
    float trunkRadius = 0.0f;
    uint32_t trunkSegments = 1;
    uint32_t sides = 3;
    uint32_t branchCount = 0;
    uint32_t branchSegments = 1;
    float branchLength = 0.0f;
    float branchRadius = 0.0f;
    // A fraction of the trunk height: 0.25 keeps branches out of the lowest quarter.
    float branchStart = 0.0f;
    // Degrees from straight up, so 90 is level.
    float branchAngle = 0.0f;
    uint32_t leafCount = 0;
    float leafSize = 0.0f;
    float crownRadius = 0.0f;
    float crownCentreZ = 0.0f;
    uint32_t frondCount = 0;
    float frondLength = 0.0f;
    float frondWidth = 0.0f;
    uint32_t lodLevels = 1;
    uint32_t branchColor = 0;
    uint32_t frondColor = 0;
    uint32_t leafColor = 0;
    float branchAlpha = 0.0f;
    float frondAlpha = 0.0f;
    float leafAlpha = 0.0f;
    float billboardAlpha = 0.0f;
    float leafRect[4] = {};
    float frondRect[4] = {};
    float billboardRect[4] = {};
    float branchTextureLength = 1.0f;
    bool leafNormals = false;

    std::vector<STreeCollisionObject> collisions;
};

// False with a short reason in error when the bytes break a rule of the format.
bool ReadTreeFile(const uint8_t* data, uint32_t size, STreeFile& tree, std::string& error);
