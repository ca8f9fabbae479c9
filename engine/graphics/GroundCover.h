#pragma once

// Ground cover: grass, wheat and flower tufts on the terrain of a few outdoor maps around the
// camera, drawn with the "cimen" shaders and hardware instancing. Tufts come from a repeatable
// random sequence per 1600-unit cell, so a cell dropped and rebuilt looks the same. This part
// keeps the device resources, the textures, the cell cache and the placement; the outdoor map
// drives it each frame and answers its terrain questions through TCellTerrain. The first
// set-up failure switches grass off (one log line) until Destroy. Main thread only.

#include "platform/gfx/D3DX.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

class Frustum;

namespace GroundCover
{
constexpr float kCellSize = 1600.0f;
constexpr int kTuftsPerCell = 764;
constexpr int kVariantCount = 4;
constexpr int kTextureCount = 8;
constexpr int kCellsBuiltPerFrame = 6;

// One cached cell: its instance buffer (16 bytes per tuft: x, -y, z, angle) and where each
// variant's tufts start in it.
struct TCell
{
    IDirect3DVertexBuffer9* buffer = nullptr;
    uint32_t start[kVariantCount] = {};
    uint32_t count[kVariantCount] = {};
    uint32_t total = 0;
    float lowestZ = 1e9f;
    float highestZ = -1e9f;
};

// One tuft as it is stored in the instance buffer.
struct TInstance
{
    float x, y, z, angle;
};
static_assert(sizeof(TInstance) == 16);

// What the cover asks of the map's terrain for one cell.
struct TCellTerrain
{
    // Whether the cell at this origin lies on a loaded terrain with its terrain object.
    std::function<bool(float originX, float originY)> isLoaded;
    // The terrain attribute flags at a point; false when they cannot be read.
    std::function<bool(float x, float y, uint8_t& flags)> attribute;
    std::function<float(float x, float y)> height;
};

// Exact, case-sensitive names of the maps with grass.
bool IsGrassMap(const std::string& name);
uint32_t HashCell(uint32_t value);
// The variant 0..3 of a tuft for a style 1..3 and a random number; other styles give 0.
int ChooseVariant(int style, uint32_t value);
// The texture number (0..7) of each variant of a style, -1 for none.
int VariantTexture(int style, int variant);
// Wind strength of the shader for "WIND_LEVEL" 0..3: 0, 10, 15 or 20.
void SetWindLevel(int level);
float GetWindStrength();

// Places the tufts of one cell (cell indices 0..65535) for a style. False when the terrain of
// the cell is not loaded: the cell is then tried again later. The tufts are sorted by variant;
// `instances` receives them when given. A cell that builds without a device buffer (creation or
// locking failed) has no tufts to draw.
bool BuildCell(uint32_t cellX, uint32_t cellY, int style, const TCellTerrain& terrain, TCell& record,
               std::vector<TInstance>* instances = nullptr);

// The cell cache and the map, name and style it was built for. SelectMap clears it when any
// of them changes, or empties it and answers false when the map has no grass.
bool SelectMap(const void* map, const std::string& name, int style);
// Drops cells whose centre is farther than 11200 from (x, y), builds at most six of the missing
// cells within 9136, nearest first, and lists the cached cells with tufts that the frustum may
// see (all of them without a frustum).
void UpdateCells(float x, float y, const TCellTerrain& terrain, const Frustum* frustum,
                 std::vector<const TCell*>& visible);
const std::map<uint32_t, TCell>& GetCells();
void ClearCells();

// The current environment's directional light as the cover's pixel shader reads it.
struct TDrawLight
{
    bool present = false; // false: a fixed grey light
    D3DCOLORVALUE diffuse{};
    D3DCOLORVALUE ambient{};
    D3DXVECTOR3 direction;
    float ambientMultiplier = 1.0f;
    float diffuseMultiplier = 1.0f;
};

// Draws the listed cells with the style's textures, one instanced draw per variant and cell,
// between a full save and restore of the device state it touches (set directly on the device,
// so the state cache stays true). A device state that cannot be read disables grass.
void DrawCells(IDirect3DDevice9Ex* device, const std::vector<const TCell*>& cells, const TDrawLight& light);

// Device resources: true at once when they exist; the first failure disables grass.
bool CreateResources(IDirect3DDevice9Ex* device, const D3DCAPS9& caps);
bool HasResources();
// A tuft texture by number, loaded from the packs on first use; null when missing or broken
// (each number is tried once until Destroy).
IDirect3DTexture9* LoadTexture(IDirect3DDevice9Ex* device, int number);
// Reads a shader token stream (the effects' format) from the packs.
bool LoadShaderFile(const char* path, uint32_t versionToken, std::vector<uint32_t>& words);
void Disable(const char* reason, HRESULT result);
bool IsDisabled();
// Releases every resource and the cache and lifts the disabled flag.
void Destroy();
} // namespace GroundCover
