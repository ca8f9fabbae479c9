/*
 * Reads a terrain cell's height, tile, attribute and water files into fixed-size member arrays and
 * answers shadow colour lookups from another such array. Each file loader goes through ReadFile,
 * which gets the bytes from the pack manager and hands them to the matching FromMemory parser. The
 * parsers check the size, and for attribute and water files the header too, before they copy map
 * bytes. Clear releases the alpha textures and then calls Initialize, so a terrain can be filled
 * again. The current texture set is a single static pointer shared by every terrain.
 */
#include "world/TerrainImpl.h"

#include "base/LogFile.h"
#include "base/Timer.h"
#include "pack/LumoPackManager.h"
#include "pack/MappedFile.h"
#include "world/TextureSet.h"

#include <cmath>
#include <cstring>
#include <memory>

namespace
{
struct SMapHeader
{
    uint16_t magic;
    uint16_t width;
    uint16_t height;
};
// Byte counts in the file, not sizeof values: the water header adds one count byte to the three
// 16-bit fields, and a struct of that shape would be padded to 8.
constexpr uint32_t kMapHeaderBytes = 6;
constexpr uint32_t kWaterHeaderBytes = 7;

// Needs at least kMapHeaderBytes readable bytes, which callers check first. Copying field by field
// puts no alignment demand on the input.
SMapHeader ReadHeader(const uint8_t* bytes)
{
    SMapHeader header{};
    std::memcpy(&header.magic, bytes, 2);
    std::memcpy(&header.width, bytes + 2, 2);
    std::memcpy(&header.height, bytes + 4, 2);
    return header;
}
} // namespace

CTerrainImpl::CTerrainImpl()
{
    // Initialize leaves the water map alone, and its zero-filled default would mean water index 0
    // everywhere rather than no water.
    m_abyWaterMap.fill(kNoWater);
    Initialize();
}

CTerrainImpl::~CTerrainImpl()
{
    CTerrainImpl::Clear();
}

// Overwrites the texture pointers without releasing them, so references held in m_lpAlphaTexture
// must be given up before this runs, as Clear does.
void CTerrainImpl::Initialize()
{
    m_lpAlphaTexture.fill(nullptr);
    m_lViewRadius = 0;
    m_fHeightScale = 0.0f;
    m_byNumWater = 0;
    m_lWaterHeight.fill(-1);
    m_lpShadowTexture = nullptr;
    m_awShadowMap.fill(0xFFFF);
}

void CTerrainImpl::Clear()
{
    // Every index is released, not only those below the current set's count: a set with fewer
    // textures than the one the splats were made for would otherwise leak the rest.
    for (IDirect3DTexture9*& texture : m_lpAlphaTexture)
    {
        if (texture)
            texture->Release();
        texture = nullptr;
    }
    // This resets the water count and levels but not the water map, so indexes left in the map
    // read level -1 until a new map is loaded or ResetWaterMap runs.
    Initialize();
}

void CTerrainImpl::SetTextureSet(CTextureSet* textureSet)
{
    // The fallback set lives until the program ends. A set passed in is stored as a plain pointer
    // and not owned here, so it must outlive its time as the current set.
    static CTextureSet s_emptyTextureSet;
    ms_pTextureSet = textureSet ? textureSet : &s_emptyTextureSet;
}

CTextureSet* CTerrainImpl::GetTextureSet()
{
    // Installs the fallback on first use, so callers get a non-null set even if none was ever
    // chosen.
    if (!ms_pTextureSet)
        SetTextureSet(nullptr);
    return ms_pTextureSet;
}

// False means either that the file could not be opened or that the parser refused it.
// openErrorFormat must hold exactly one %s, for the file name. The template body is visible only
// in this source file, so a new parser type used elsewhere would not link.
template <typename TParser>
bool CTerrainImpl::ReadFile(const char* fileName, const char* openErrorFormat, bool traceError, TParser parse)
{
    CLumoPackManager* packs = CLumoPackManager::InstancePtr();
    CMappedFile file;
    const void* data = nullptr;
    if (!packs || !packs->Get(file, fileName, &data))
    {
        if (traceError)
            Tracen("Error");
        TraceError(openErrorFormat, fileName);
        return false;
    }
    // The parser runs while the local file object is still alive; it has to copy whatever it wants
    // to keep.
    return parse(data, file.Size());
}

bool CTerrainImpl::LoadHeightMap(const char* fileName)
{
    Tracef("LoadRawHeightMapFile %s ", fileName);
    return ReadFile(fileName, "CTerrainImpl::LoadHeightMap - %s OPEN ERROR", true,
                    [&](const void* data, uint32_t size) { return LoadHeightMapFromMemory(fileName, data, size); });
}

bool CTerrainImpl::LoadHeightMapFromMemory(const char* fileName, const void* data, uint32_t size)
{
    // A longer file is accepted and its tail ignored; only a shorter one is refused, since the
    // copy below reads the full fixed size.
    if (!data || size < kHeightMapBytes)
    {
        TraceError("CTerrainImpl::LoadHeightMap - %s FILE SIZE ERROR (%u < %u)", fileName, size, kHeightMapBytes);
        return false;
    }
    std::memcpy(m_awRawHeightMap.data(), data, kHeightMapBytes);
    return true;
}

bool CTerrainImpl::RAW_LoadTileMap(const char* fileName)
{
    Tracef("LoadSplatFile %s ", fileName);
    return ReadFile(fileName, "CTerrainImpl::RAW_LoadTileMap - %s OPEN ERROR", true,
                    [&](const void* data, uint32_t size) { return RAW_LoadTileMapFromMemory(fileName, data, size); });
}

bool CTerrainImpl::RAW_LoadTileMapFromMemory(const char* fileName, const void* data, uint32_t size)
{
    // Needs 258 x 258 = 66564 bytes; as with the height map, extra bytes are ignored.
    if (!data || size < kTileMapBytes)
    {
        TraceError("CTerrainImpl::RAW_LoadTileMap - %s FILE SIZE ERROR (%u < %u)", fileName, size, kTileMapBytes);
        return false;
    }
    std::memcpy(m_abyTileMap.data(), data, kTileMapBytes);
    return true;
}

bool CTerrainImpl::LoadAttrMap(const char* fileName)
{
    const uint32_t start = TimerGetMSec();
    Tracef("LoadAttrMapFile %s ", fileName);
    // The time covers opening and parsing, and is traced only on success. The lambda can capture
    // by reference because ReadFile calls it before returning.
    return ReadFile(fileName, "CTerrainImpl::LoadAttrMap - %s OPEN ERROR", false, [&](const void* data, uint32_t size) {
        if (!LoadAttrMapFromMemory(fileName, data, size))
            return false;
        Tracef("%u\n", TimerGetMSec() - start);
        return true;
    });
}

bool CTerrainImpl::LoadAttrMapFromMemory(const char* fileName, const void* data, uint32_t size)
{
    if (!data || size < kMapHeaderBytes)
    {
        TraceError(" CTerrainImpl::LoadAttrMap - %s FILE SIZE ERROR", fileName);
        return false;
    }
    const auto* bytes = static_cast<const uint8_t*>(data);
    const SMapHeader header = ReadHeader(bytes);
    if (header.magic != ATTRMAP_MAGIC)
    {
        TraceError("CTerrainImpl::LoadAttrMap - %s MAGIC NUMBER(%d!=MAGIC[%d]) ERROR", fileName, header.magic,
                   ATTRMAP_MAGIC);
        return false;
    }
    if (header.width != ATTRMAP_XSIZE)
    {
        TraceError("CTerrainImpl::LoadAttrMap - kAttrMapHeader(%s).m_width(%d)!=ATTRMAP_XSIZE(%d)", fileName,
                   header.width, ATTRMAP_XSIZE);
        return false;
    }
    if (header.height != ATTRMAP_YSIZE)
    {
        TraceError("CTerrainImpl::LoadAttrMap - kAttrMapHeader(%s).m_height(%d)!=ATTRMAP_YSIZE(%d)", fileName,
                   header.height, ATTRMAP_YSIZE);
        return false;
    }
    // The size is already known to be at least 6, so the unsigned subtraction cannot wrap. Unlike
    // the height and tile maps, the length must match exactly: 65542 bytes in total.
    if (size - kMapHeaderBytes != kAttrMapBytes)
    {
        TraceError("CTerrainImpl::LoadAttrMap - %s FILE DATA SIZE(rest %d != need %d) ERROR", fileName,
                   int(size - kMapHeaderBytes), int(kAttrMapBytes));
        return false;
    }
    std::memcpy(m_abyAttrMap.data(), bytes + kMapHeaderBytes, kAttrMapBytes);
    return true;
}

bool CTerrainImpl::LoadWaterMap(const char* fileName)
{
    return ReadFile(fileName, "CTerrainImpl::LoadWaterMap - %s OPEN ERROR", true,
                    [&](const void* data, uint32_t size) { return LoadWaterMapFromMemory(fileName, data, size); });
}

bool CTerrainImpl::LoadWaterMapFromMemory(const char* fileName, const void* data, uint32_t size)
{
    if (!data || size < kWaterHeaderBytes)
    {
        TraceError("CTerrainImpl::LoadWaterMap - %s FILE SIZE ERROR", fileName);
        return false;
    }
    const auto* bytes = static_cast<const uint8_t*>(data);
    const SMapHeader header = ReadHeader(bytes);
    if (header.magic != WATERMAP_MAGIC)
    {
        TraceError("CTerrainImpl::LoadWaterMap - %s MAGIC NUMBER(%d!=MAGIC[%d]) ERROR", fileName, header.magic,
                   WATERMAP_MAGIC);
        return false;
    }
    if (header.width != WATERMAP_XSIZE)
    {
        TraceError("CTerrainImpl::LoadWaterMap - kWaterMapHeader(%s).m_width(%d)!=WATERMAP_XSIZE(%d)", fileName,
                   header.width, WATERMAP_XSIZE);
        return false;
    }
    if (header.height != WATERMAP_YSIZE)
    {
        TraceError("CTerrainImpl::LoadWaterMap - kWaterMapHeader(%s).m_height(%d)!=WATERMAP_YSIZE(%d)", fileName,
                   header.height, WATERMAP_YSIZE);
        return false;
    }

    const uint8_t count = bytes[6];
    m_byNumWater = count;
    const uint32_t rest = size - kWaterHeaderBytes;
    const uint8_t* map = bytes + kWaterHeaderBytes;
    const uint8_t* levels = map + kWaterMapBytes;
    // The level width is not stored, so it is inferred from the length. With 3 levels, 16384 + 6
    // bytes after the header means 16-bit levels and 16384 + 12 means 32-bit ones. With no levels
    // both sizes agree and this branch takes the file.
    if (rest == kWaterMapBytes + 2u * count)
    {
        std::memcpy(m_abyWaterMap.data(), map, kWaterMapBytes);
        for (uint32_t i = 0; i < count; ++i)
        {
            uint16_t level = 0;
            // The levels start at file offset 7 + 16384, an odd number, hence memcpy instead of a
            // 16-bit read. Widening from unsigned keeps these levels at 0 to 65535; only the
            // 32-bit form can carry negative ones.
            std::memcpy(&level, levels + 2u * i, 2);
            m_lWaterHeight[i] = level;
        }
        return true;
    }
    if (rest == kWaterMapBytes + 4u * count)
    {
        std::memcpy(m_abyWaterMap.data(), map, kWaterMapBytes);
        std::memcpy(m_lWaterHeight.data(), levels, 4u * count);
        return true;
    }
    // The needed size in this message is the one for 32-bit levels, though the 16-bit size is
    // accepted as well.
    TraceError("CTerrainImpl::LoadWaterMap - %s FILE DATA SIZE(rest %d != need %d) ERROR", fileName, int(rest),
               int(4u * count + kWaterMapBytes));
    return false;
}

void CTerrainImpl::ResetWaterMap()
{
    m_abyWaterMap.fill(kNoWater);
    m_byNumWater = 0;
    m_lWaterHeight.fill(-1);
}

uint32_t CTerrainImpl::GetShadowMapColor(float x, float y) const
{
    if (x < 0.0f || y < 0.0f || x >= float(kCellSize) || y >= float(kCellSize))
        return 0xFFFFFFFF;
    // 3.90625e-5 is 1 / 25600, so the position becomes a fraction of the cell and then a sample
    // index: x = 12800 gives 127.5, hence column 127. The result is the single sample at that
    // index, without blending.
    const auto ix = static_cast<int32_t>(std::floor(x * 3.90625e-5f * 255.0f));
    const auto iy = static_cast<int32_t>(std::floor(y * 3.90625e-5f * 255.0f));
    const uint16_t value = m_awShadowMap[std::size_t(iy) * SHADOWMAP_XSIZE + std::size_t(ix)];
    // Bits 5 to 9 fill both red and green, bits 10 to 14 fill blue. Five bits times 8 reach 248 at
    // most, so the default sample 0xFFFF gives 0xFFF8F8F8, slightly darker than the white returned
    // outside the cell.
    const uint32_t g = ((value >> 5) & 31u) * 8u;
    const uint32_t b = ((value >> 10) & 31u) * 8u;
    return 0xFF000000u | (g << 16) | (g << 8) | b;
}
