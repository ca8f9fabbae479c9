// The splat side of a terrain cell: tile counts per texture index, one alpha texture per used
// index built from the tile map, and the marked-area texture.
#include "world/Terrain.h"

#include "base/LogFile.h"
#include "base/Timer.h"
#include "graphics/GraphicDevice.h"
#include "world/TerrainSplatAlpha.h"
#include "world/TextureSet.h"

#include <cstring>

namespace
{
// Levels with sides of 256, 128, 64, 32 and 16 texels.
constexpr uint32_t kAlphaLevels = 5;

// The texture set is used without a null check, so it must be in place before splats are prepared.
uint32_t TextureCount()
{
    return CTerrainImpl::GetTextureSet()->GetTextureCount();
}

// The renderer's 32-bit texture switch is off on a device without DXT textures; the splats
// then take half the memory.
D3DFORMAT AlphaFormat()
{
    return CGraphicDevice::IsDXTSupported() ? D3DFMT_A8R8G8B8 : D3DFMT_A4R4G4B4;
}

// Writes alpha bytes into a locked level: A8R8G8B8 texels of colour 0, or A4R4G4B4 texels
// holding the byte in their upper half.
void WriteAlpha(const D3DLOCKED_RECT& locked, const uint8_t* alpha, uint32_t side, D3DFORMAT format)
{
    auto* row = static_cast<uint8_t*>(locked.pBits);
    // Rows advance by the pitch and not by the texel width, as a locked level may have padding
    // after each row.
    for (uint32_t y = 0; y < side; ++y, row += locked.Pitch)
    {
        const uint8_t* values = alpha + std::size_t(y) * side;
        if (format == D3DFMT_A4R4G4B4)
        {
            auto* texels = reinterpret_cast<uint16_t*>(row);
            // Alpha takes the top four bits, and the byte's low half lands in red: 200 (0xC8)
            // becomes 0xC800, alpha 12 and red 8.
            for (uint32_t x = 0; x < side; ++x)
                texels[x] = uint16_t(values[x] << 8);
            continue;
        }
        auto* texels = reinterpret_cast<uint32_t*>(row);
        for (uint32_t x = 0; x < side; ++x)
            texels[x] = uint32_t(values[x]) << 24;
    }
}
} // namespace

void CTerrain::ReleaseTexture(IDirect3DTexture9*& texture)
{
    if (texture)
        texture->Release();
    texture = nullptr;
}

// The count left by Release is traced when it is not 0, so traceFormat needs exactly one unsigned
// conversion. A null format keeps the release silent.
void CTerrain::ReleaseTextureFully(IDirect3DTexture9*& texture, const char* traceFormat)
{
    if (!texture)
        return;
    // Only the terrain's own reference is dropped: another holder (the device's texture stage)
    // keeps the object alive until it lets go, instead of pointing at freed memory.
    const uint32_t left = texture->Release();
    if (left != 0 && traceFormat)
        Tracef(traceFormat, left);
    texture = nullptr;
}

// The tile map has to be loaded first, since the counts and the masks are both taken from it.
bool CTerrain::RAW_AllocateSplats(const char* tileFileName)
{
    const uint32_t start = TimerGetMSec();
    RAW_LoadTileMap(tileFileName);
    RAW_PrepareSplats();
    Tracef("CTerrain::RAW_AllocateSplats %u\n", TimerGetMSec() - start);
    return true;
}

// Rebuilds all splats from the current tile map. DeallocateSplats zeroes the splat patch, which
// must happen before RAW_CountTiles because that only adds to the counts. The update flags are set
// after the zeroing and before RAW_GenerateSplat, which skips whatever is not flagged.
void CTerrain::RAW_PrepareSplats()
{
    DeallocateSplats();
    m_TerrainSplatPatch.m_bNeedsUpdate = true;
    const uint32_t count = std::min<uint32_t>(TextureCount(), TTerrainSplatPatch::kTextureCount);
    for (uint32_t i = 0; i < count; ++i)
        m_TerrainSplatPatch.Splats[i].NeedsUpdate = true;
    RAW_CountTiles();
    RAW_GenerateSplat();
    m_TerrainSplatPatch.m_bNeedsUpdate = false;
}

void CTerrain::DeallocateSplats()
{
    // Starts at 1 because index 0 gets no alpha texture.
    for (uint32_t i = 1; i < TTerrainSplatPatch::kTextureCount; ++i)
    {
        TTerrainSplat& splat = m_TerrainSplatPatch.Splats[i];
        // The splat's pointer is a copy without a reference of its own; the one in
        // m_lpAlphaTexture owns the texture. It is cleared before the release so that it cannot
        // outlive the object.
        if (splat.pd3dTexture && splat.pd3dTexture == m_lpAlphaTexture[i])
            splat.pd3dTexture = nullptr;
        ReleaseTextureFully(m_lpAlphaTexture[i], nullptr);
        splat.pd3dTexture = nullptr;
    }
    m_TerrainSplatPatch.Zero();
}

// Adds each tile once to the cell's count and once to every patch it concerns, up to four where
// two patch borders cross.
void CTerrain::RAW_CountTiles()
{
    for (int32_t r = 0; r < TILEMAP_RAW_YSIZE; ++r)
    {
        for (int32_t q = 0; q < TILEMAP_RAW_XSIZE; ++q)
        {
            const uint8_t tile = m_abyTileMap[std::size_t(r) * TILEMAP_RAW_XSIZE + q];
            ++m_TerrainSplatPatch.TileCount[tile];
            // A patch counts its own 32 x 32 tiles and the ring of one tile around them.
            const int32_t firstPy = std::max(0, (r - 33 + 31) / 32);
            // Patch p takes rows 32p to 32p + 33. Row 32 gives first 0 and last 1, so it counts
            // for both patches; row 34 gives 1 and 1. The min keeps the rows past the last patch
            // in that patch, and columns work the same way.
            const int32_t lastPy = std::min(int32_t(kPatchesPerSide) - 1, r / 32);
            const int32_t firstPx = std::max(0, (q - 33 + 31) / 32);
            const int32_t lastPx = std::min(int32_t(kPatchesPerSide) - 1, q / 32);
            for (int32_t py = firstPy; py <= lastPy; ++py)
                for (int32_t px = firstPx; px <= lastPx; ++px)
                    ++m_TerrainSplatPatch.PatchTileCount[std::size_t(py) * kPatchesPerSide + px][tile];
        }
    }
}

// Brings each flagged index in line with its tile count: a used index gets a new alpha texture, an
// unused one loses its texture and becomes inactive. Both flags are cleared on the way, so a
// second call does nothing until they are set again.
void CTerrain::RAW_GenerateSplat()
{
    if (!m_TerrainSplatPatch.m_bNeedsUpdate)
        return;
    m_TerrainSplatPatch.m_bNeedsUpdate = false;
    if (TextureCount() < 2)
        return;

    for (uint32_t i = 1; i < TextureCount() && i < TTerrainSplatPatch::kTextureCount; ++i)
    {
        TTerrainSplat& splat = m_TerrainSplatPatch.Splats[i];
        if (!splat.NeedsUpdate)
            continue;
        if (m_TerrainSplatPatch.TileCount[i] > 0)
        {
            if (splat.Active && splat.pd3dTexture)
            {
                // Cleared ahead of the release, as this pointer holds no reference.
                splat.pd3dTexture = nullptr;
                ReleaseTextureFully(m_lpAlphaTexture[i],
                                    " CTerrain::RAW_GenerateSplat - TileCount > 0 : Alpha Texture Release(%u) ERROR");
            }
            splat.Active = true;
            splat.NeedsUpdate = false;
            const TerrainSplatAlpha::TMask mask = TerrainSplatAlpha::BuildMask(m_abyTileMap.data(), uint8_t(i));
            // The result may be null when the texture could not be made, while the splat stays
            // active. Code that draws it has to test the pointer as well as Active.
            splat.pd3dTexture = AddTexture32(uint8_t(i), mask);
            continue;
        }
        if (splat.Active)
        {
            splat.pd3dTexture = nullptr;
            ReleaseTextureFully(m_lpAlphaTexture[i],
                                " CTerrain::RAW_GenerateSplat - TileDount 0 : Alpha Texture Release(%u) ERROR");
        }
        splat.NeedsUpdate = false;
        splat.Active = false;
    }
}

// Builds the texture of one index with all its levels. The old one is released first, so every
// failure leaves the slot null. On success the returned pointer equals the stored one, and the
// slot holds the only reference taken here.
IDirect3DTexture9* CTerrain::AddTexture32(uint8_t index, const std::vector<uint8_t>& mask)
{
    ReleaseTexture(m_lpAlphaTexture[index]);
    // BuildLevel0 indexes the mask without checks, so a mask of another size is refused here.
    if (mask.size() != std::size_t(TILEMAP_RAW_XSIZE) * TILEMAP_RAW_YSIZE)
        return nullptr;

    IDirect3DTexture9* texture = nullptr;
    const D3DFORMAT format = AlphaFormat();
    if (!ms_device ||
        FAILED(ms_device->CreateTexture(256, 256, kAlphaLevels, D3DUSAGE_DYNAMIC, format, D3DPOOL_DEFAULT, &texture,
                                        nullptr)) ||
        !texture)
    {
        TraceError("CTerrain::AddTexture32 - CreateTexture Error");
        return nullptr;
    }

    const TerrainSplatAlpha::TLevel level0 = TerrainSplatAlpha::BuildLevel0(m_abyTileMap.data(), mask, index);
    D3DLOCKED_RECT locked{};
    if (FAILED(texture->LockRect(0, &locked, nullptr, 0)))
    {
        texture->Release();
        return nullptr;
    }
    WriteAlpha(locked, level0.data(), 256, format);
    texture->UnlockRect(0);

    TerrainSplatAlpha::TLevel previous = level0;
    uint32_t side = 256;
    const uint32_t levels = texture->GetLevelCount();
    // With five levels this runs for sides 128, 64, 32 and 16. The test on side stops the halving
    // at one texel should the texture report more levels.
    for (uint32_t level = 1; level < levels && side > 1; ++level)
    {
        TerrainSplatAlpha::TLevel next = TerrainSplatAlpha::BuildNextLevel(previous, side, level0);
        side /= 2;
        if (SUCCEEDED(texture->LockRect(level, &locked, nullptr, 0)))
        {
            WriteAlpha(locked, next.data(), side, format);
            texture->UnlockRect(level);
        }
        // Done even if the lock failed, because the next level is computed from this one and not
        // read back from the texture.
        previous = std::move(next);
    }

    m_lpAlphaTexture[index] = texture;
    return texture;
}

// The source must hold 256 x 256 alpha bytes, row after row without padding. The marked flag is
// set last, once the texture is filled.
void CTerrain::AllocateMarkedSplats(const uint8_t* alpha)
{
    ReleaseTexture(m_lpMarkedTexture);
    IDirect3DTexture9* texture = nullptr;
    if (!ms_device ||
        FAILED(ms_device->CreateTexture(256, 256, 1, D3DUSAGE_DYNAMIC, D3DFMT_A8R8G8B8, D3DPOOL_DEFAULT, &texture,
                                        nullptr)) ||
        !texture)
    {
        TraceError("AllocateMarkedSplats() - Failed to CreateTexture");
        return;
    }
    D3DLOCKED_RECT locked{};
    // Discarding the old contents is fine because every texel is written below.
    if (FAILED(texture->LockRect(0, &locked, nullptr, D3DLOCK_DISCARD)))
    {
        TraceError("AllocateMarkedSplats() - Failed to LockRect");
        texture->Release();
        return;
    }
    WriteAlpha(locked, alpha, 256, D3DFMT_A8R8G8B8);
    texture->UnlockRect(0);
    m_lpMarkedTexture = texture;
    // Splat 0 borrows the pointer; m_lpMarkedTexture owns the reference, and
    // DeallocateMarkedSplats gives it up.
    m_MarkedSplatPatch.Splats[0].pd3dTexture = texture;
    m_isMarked = true;
}

void CTerrain::DeallocateMarkedSplats()
{
    ReleaseTexture(m_lpMarkedTexture);
    m_isMarked = false;
    m_MarkedSplatPatch.Zero();
}
