#pragma once

// Writes model files (glTF 2.0 binary, saved under ".gr2" names) from a small scene
// description, for the sample data set and for tests. Nodes form the skeletons: every node
// without parent is a root of the scene; a root whose subtree holds meshes is one model.

#include <cstdint>
#include <string>
#include <vector>

namespace modelwriter
{
struct SVertex
{
    float position[3] = {0.0f, 0.0f, 0.0f};
    float normal[3] = {0.0f, 0.0f, 1.0f};
    float uv0[2] = {0.0f, 0.0f};
    float uv1[2] = {0.0f, 0.0f};
    // Skinned meshes: indices into the node's skin joints and their weights.
    uint16_t joints[4] = {0, 0, 0, 0};
    float weights[4] = {1.0f, 0.0f, 0.0f, 0.0f};
};

// One triangle list drawn with one material (-1: none).
struct SPrimitive
{
    std::vector<uint16_t> indices;
    int material = -1;
};

struct SMesh
{
    std::string name;
    std::vector<SVertex> vertices;
    std::vector<SPrimitive> primitives;
    bool twoTexturePairs = false;
};

struct SNode
{
    std::string name;
    int parent = -1;
    float translation[3] = {0.0f, 0.0f, 0.0f};
    float rotation[4] = {0.0f, 0.0f, 0.0f, 1.0f}; // x, y, z, w
    float scale[3] = {1.0f, 1.0f, 1.0f};
    int mesh = -1;
    // Non-empty: the mesh is skinned to these nodes (inverse bind matrices from the rest pose).
    std::vector<int> skinJoints;
};

struct SMaterial
{
    std::string name;
    std::string texture;       // file name of the first texture, empty for none
    std::string secondTexture; // file name of the second texture, empty for none
    bool doubleSided = false;
    std::vector<int> maps; // materials this one blends
};

struct SChannel
{
    int node = 0;
    std::string path; // "translation", "rotation" or "scale"
    std::vector<float> times;
    std::vector<float> values; // 3 or 4 per key
    std::string interpolation = "LINEAR";
};

struct SAnimation
{
    std::string name;
    std::vector<SChannel> channels;
};

struct SScene
{
    std::vector<SNode> nodes;
    std::vector<SMesh> meshes;
    std::vector<SMaterial> materials;
    std::vector<SAnimation> animations;
};

// The file's bytes; empty when the scene cannot be written (bad node or mesh reference).
std::vector<uint8_t> WriteModel(const SScene& scene);
bool WriteModelFile(const SScene& scene, const std::string& path);

// Ready-made pieces.
// An axis-aligned box of 24 vertices and 12 triangles centred on centre, with one material.
SMesh MakeBoxMesh(const std::string& name, const float centre[3], const float halfSize[3], int material);
// A root node with one rigid box mesh textured with the given file.
SScene MakeBoxModel(const std::string& name, float halfSize, const std::string& texture);
// Two bones ("root", "arm" 100 units up z) and a skinned column following them, with an
// animation "swing" turning "arm" 90 degrees about x over one second.
SScene MakeSkinnedModel(const std::string& name, const std::string& texture);
} // namespace modelwriter
