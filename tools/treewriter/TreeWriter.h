#pragma once

// Writes tree files (the tree runtime's own format, described in
// engine/platform/speedtree/SpeedTreeRT.h) from a plain description, for the sample data set
// and for tests. The writer checks nothing: tests use it to make broken files on purpose.

#include <cstdint>
#include <string>
#include <vector>

namespace treewriter
{
enum ECollisionType : uint8_t
{
    kCollisionSphere = 0,
    kCollisionCylinder = 1,
    kCollisionBox = 2,
};

struct SCollisionObject
{
    uint8_t type = kCollisionCylinder;
    float position[3] = {0.0f, 0.0f, 0.0f};
    float dimensions[3] = {0.0f, 0.0f, 0.0f};
};

// Diffuse, ambient, specular and emissive red, green, blue, then the shininess.
using TMaterial = std::vector<float>;

struct STreeDescription
{
    float bounds[6] = {-300.0f, -300.0f, 0.0f, 300.0f, 300.0f, 900.0f}; // min x, y, z, max x, y, z
    TMaterial branchMaterial = {0.6f, 0.5f, 0.4f, 0.3f, 0.3f, 0.3f, 0.1f, 0.1f, 0.1f, 0.0f, 0.0f, 0.0f, 8.0f};
    TMaterial frondMaterial = {0.5f, 0.7f, 0.4f, 0.3f, 0.3f, 0.3f, 0.1f, 0.1f, 0.1f, 0.0f, 0.0f, 0.0f, 6.0f};
    TMaterial leafMaterial = {0.4f, 0.8f, 0.3f, 0.4f, 0.4f, 0.4f, 0.1f, 0.1f, 0.1f, 0.0f, 0.0f, 0.0f, 5.0f};

    std::string branchTexture = "bark.tga";
    std::vector<std::string> leafTextures = {"leaf.tga"};
    std::vector<std::string> frondTextures = {"frond.tga"};
    std::string compositeTexture = "tree_composite.tga";
    std::string selfShadowTexture = "tree_shadow.tga";

    float trunkHeight = 600.0f;
    float trunkRadius = 30.0f;
    uint8_t trunkSegments = 4;
    uint8_t sides = 6;
    uint8_t branchCount = 6;
    uint8_t branchSegments = 2;
    float branchLength = 250.0f;
    float branchRadius = 10.0f;
    float branchStart = 0.4f;  // fraction of the trunk height where branches begin
    float branchAngle = 60.0f; // degrees from the vertical
    uint16_t leafCount = 60;
    float leafSize = 80.0f;
    float crownRadius = 250.0f;
    float crownCentreZ = 650.0f;
    uint8_t frondCount = 4;
    float frondLength = 200.0f;
    float frondWidth = 60.0f;
    uint8_t lodLevels = 3;
    uint32_t branchColor = 0xFF80A0C0; // ABGR
    uint32_t frondColor = 0xFF60C080;
    uint32_t leafColor = 0xFF40C060;
    float branchAlpha = 84.0f; // alpha-test values
    float frondAlpha = 84.0f;
    float leafAlpha = 84.0f;
    float billboardAlpha = 84.0f;
    float leafRect[4] = {0.0f, 0.0f, 0.5f, 0.5f}; // u0, v0, u1, v1 in the composite texture
    float frondRect[4] = {0.5f, 0.0f, 1.0f, 0.5f};
    float billboardRect[4] = {0.0f, 0.5f, 1.0f, 1.0f};
    float branchTextureLength = 200.0f; // units of trunk length per texture repeat
    bool leafNormals = true;

    std::vector<SCollisionObject> collisions = {{kCollisionCylinder, {0.0f, 0.0f, 0.0f}, {30.0f, 600.0f, 0.0f}}};
};

std::vector<uint8_t> BuildTreeFile(const STreeDescription& tree);
bool WriteTreeFile(const STreeDescription& tree, const std::string& path);
} // namespace treewriter
