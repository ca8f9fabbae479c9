#pragma once

// The geometry generated from a tree file for one seed; shared by a tree and its instances.

#include "platform/speedtree/TreeFile.h"

#include <cstdint>
#include <memory>
#include <vector>

struct STreeModel
{
    struct SIndexedPart
    {
        std::vector<float> coords, normals, texCoords0, texCoords1;
        std::vector<uint32_t> colors;              // ABGR
        std::vector<std::vector<uint16_t>> strips; // per level
        std::vector<uint32_t> stripLengths;
        std::vector<const uint16_t*> stripPointers;
        float alphaTest = 0.0f;

        uint32_t VertexCount() const { return static_cast<uint32_t>(coords.size() / 3); }
    };

    struct SLeaves
    {
        std::vector<float> centres;
        std::vector<uint32_t> colors;
        std::vector<float> normals; // empty when the file has none
        std::vector<uint8_t> cardIndices;
        std::vector<uint32_t> counts; // per level
        float cardAngles[4] = {};
        float cardSizes[4] = {};
        std::vector<float> cardCorners; // rewritten for the camera on every fetch
        std::vector<float> cardTexCoords;
        float alphaTest = 0.0f;
    };

    SIndexedPart branches;
    SIndexedPart fronds;
    SLeaves leaves;
    float bounds[6] = {};
    float scale = 1.0f;
    float billboardAlpha = 0.0f;
    float billboardTexCoords[8] = {};
    uint32_t lodLevels = 1;
};

struct STreeLight
{
    float attributes[16] = {};
    bool on = false;
};

struct STreeBuildSettings
{
    uint32_t seed = 1;
    float size = -1.0f; // negative: the file's height
    float variance = -1.0f;
    const float* transform = nullptr;
    bool branchesLit = true; // the runtime bakes light 0 into the colours
    bool frondsLit = true;
    bool leavesLit = true;
    bool textureFlip = false;
    STreeLight light;
};

std::shared_ptr<STreeModel> BuildTreeModel(const STreeFile& file, const STreeBuildSettings& settings);
