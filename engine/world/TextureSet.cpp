/*
 * Builds a terrain's texture list from a text file or a block of memory, lets it be edited and
 * writes it back. Both load calls empty the set, turn the text into a token map and hand that to
 * LoadFromTokens, which sizes the list and fills it through SetTexture. Images come from the
 * resource manager; an entry holds a reference to its image beside the plain device pointer taken
 * from it, so the two have to change together. Loops over the textures start at 1 to pass over the
 * placeholder.
 */
#include "world/TextureSet.h"

#include "base/LogFile.h"
#include "graphics/TextData.h"
#include "resource/ResourceManager.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace
{
constexpr std::size_t kTextureTokenCount = 8;

// Takes no reference on the device texture, so callers keep the image itself in ImageInstance next
// to the pointer. A null image gives a null texture.
IDirect3DTexture9* D3DTextureOf(CGraphicImage* image)
{
    return image ? image->GetTexturePointer()->GetD3DTexture() : nullptr;
}
} // namespace

TTerrainTexture::TTerrainTexture()
{
    D3DXMatrixIdentity(&m_matTransform);
}

// With base 0.5, scales of 4 and a U offset of 0.25, u becomes 2x + 0.25 and v becomes -(2y + V
// offset): the V axis is flipped as a whole, offset included.
void TTerrainTexture::BuildTransform(float base)
{
    D3DXMatrixScaling(&m_matTransform, base * UScale, -base * VScale, 0.0f);
    // The fourth row is the translation for row vectors. It is written after the scaling call,
    // which fills the whole matrix and would overwrite it.
    m_matTransform._41 = UOffset;
    m_matTransform._42 = -VOffset;
}

CTextureSet::~CTextureSet()
{
    Clear();
}

void CTextureSet::Clear()
{
    m_errorTexture.ImageInstance.Clear();
    // The plain pointer came from the image just let go, so it must not outlive it.
    m_errorTexture.pd3dTexture = nullptr;
    m_textures.clear();
}

void CTextureSet::Swap(CTextureSet& other)
{
    std::swap(m_textures, other.m_textures);
    std::swap(m_errorTexture, other.m_errorTexture);
    std::swap(m_fileName, other.m_fileName);
}

const TTerrainTexture& CTextureSet::GetTexture(uint32_t index) const
{
    // This also covers a set that is still empty. Index 0 of a loaded set gives the placeholder
    // instead, whose device texture is null.
    if (index >= m_textures.size())
        return m_errorTexture;
    return m_textures[index];
}

CGraphicImage* CTextureSet::GetImage(const char* fileName)
{
    CResourceManager* resources = CResourceManager::InstancePtr();
    if (!resources)
        return nullptr;
    CResource* resource = resources->GetResourcePointer(fileName);
    // The type is checked before the cast, because the resource manager may hold something other
    // than an image under that name.
    if (!resource || !resource->IsType(CGraphicImage::Type()))
        return nullptr;
    return static_cast<CGraphicImage*>(resource);
}

bool CTextureSet::Load(const char* fileName, float terrainTexCoordBase)
{
    // Clearing comes first, so a load that fails leaves no textures of the previous set behind.
    Clear();

    TTokenVectorMap tokens;
    if (!LoadMultipleTextData(fileName, tokens))
    {
        TraceError("TextureSet::Load : cannot load %s", fileName);
        return false;
    }
    return LoadFromTokens(fileName, tokens, terrainTexCoordBase);
}

bool CTextureSet::LoadFromMemory(const char* fileName, const void* data, uint32_t size, float terrainTexCoordBase)
{
    Clear();

    TTokenVectorMap tokens;
    // The parser takes its size as an int; a larger value would turn negative in the conversion.
    if (!data || size > uint32_t(INT32_MAX) || !LoadMultipleTextDataFromMemory(data, int(size), tokens))
    {
        TraceError("TextureSet::Load : cannot load %s", fileName);
        return false;
    }
    return LoadFromTokens(fileName, tokens, terrainTexCoordBase);
}

bool CTextureSet::LoadFromTokens(const char* fileName, const TTokenVectorMap& tokens, float terrainTexCoordBase)
{
    if (tokens.find("textureset") == tokens.end())
    {
        TraceError("TextureSet::Load : syntax error, TextureSet (filename: %s)", fileName);
        return false;
    }
    const auto countTokens = tokens.find("texturecount");
    // The emptiness check is what makes the later front() valid.
    if (countTokens == tokens.end() || countTokens->second.empty())
    {
        TraceError("TextureSet::Load : syntax error, TextureCount (filename: %s)", fileName);
        return false;
    }

    m_errorTexture.ImageInstance.SetPointer(GetImage(kErrorTextureFileName));
    m_errorTexture.pd3dTexture = D3DTextureOf(m_errorTexture.ImageInstance.GetPointer());
    m_textures.emplace_back();

    // The placeholder plus 255 textures is all a tile map can name.
    const long count = std::strtol(countTokens->second.front().c_str(), nullptr, 10);
    // A count of 255 passes and gives 256 entries, 256 is refused, and text that is not a number
    // reads as 0, a set with the placeholder alone.
    if (count < 0 || count >= long(kMaxTextureCount))
    {
        TraceError("TextureSet::Load : TextureCount %ld out of range 0..%u (filename: %s)", count, kMaxTextureCount - 1,
                   fileName);
        // Takes back the error texture and the placeholder set up just above.
        Clear();
        return false;
    }
    // All entries exist before any is filled, so a missing block leaves a gap without shifting the
    // rest: with a count of 3 and no texture002, entry 2 stays at its defaults and texture003 is
    // still entry 3.
    m_textures.resize(std::size_t(count) + 1);

    for (long i = 1; i <= count; ++i)
    {
        char key[32];
        // Entry 7 is looked up as "texture007", with the same three-digit padding Save writes.
        std::snprintf(key, sizeof(key), "texture%03ld", i);
        const auto block = tokens.find(key);
        if (block == tokens.end())
            continue;
        const TTokenVector& values = block->second;
        if (values.size() < kTextureTokenCount)
        {
            TraceError("CTextureSet::Load : %s has %zu of %zu values (filename: %s)", key, values.size(),
                       kTextureTokenCount, fileName);
            continue;
        }
        // The values come in the order Save writes them: file name, U and V scale, U and V offset,
        // splat flag, begin, end.
        const bool splat = std::strtol(values[5].c_str(), nullptr, 10) != 0;
        const auto begin = static_cast<uint16_t>(std::strtol(values[6].c_str(), nullptr, 10));
        const auto end = static_cast<uint16_t>(std::strtol(values[7].c_str(), nullptr, 10));
        if (!SetTexture(uint32_t(i), values[0].c_str(), std::strtof(values[1].c_str(), nullptr),
                        std::strtof(values[2].c_str(), nullptr), std::strtof(values[3].c_str(), nullptr),
                        std::strtof(values[4].c_str(), nullptr), splat, begin, end, terrainTexCoordBase))
            TraceError("CTextureSet::Load : SetTexture failed : Filename: %s", values[0].c_str());
    }

    m_fileName = fileName;
    return true;
}

// Fills an existing entry and never grows the list. The image is found and checked before the
// entry is touched, so a failure leaves the entry as it was.
bool CTextureSet::SetTexture(uint32_t index, const char* fileName, float uScale, float vScale, float uOffset,
                             float vOffset, bool splat, uint16_t begin, uint16_t end, float terrainTexCoordBase)
{
    if (index >= m_textures.size())
    {
        TraceError("CTextureSet::SetTexture : Index Error : Index(%u) is Larger than TextureSet Size(%zu)", index,
                   m_textures.size());
        return false;
    }

    CResourceManager* resources = CResourceManager::InstancePtr();
    CResource* resource = resources ? resources->GetResourcePointer(fileName) : nullptr;
    if (!resource)
    {
        TraceError("CTextureSet::SetTexture : Texture Load Failed %s", fileName);
        return false;
    }
    if (!resource->IsType(CGraphicImage::Type()))
    {
        TraceError("CTerrainImpl::GenerateTexture : %s is NOT Image File", resource->GetFileName());
        return false;
    }

    TTerrainTexture& texture = m_textures[index];
    texture.stFilename = fileName;
    texture.UScale = uScale;
    texture.VScale = vScale;
    texture.UOffset = uOffset;
    texture.VOffset = vOffset;
    texture.bSplat = splat;
    texture.Begin = begin;
    texture.End = end;
    texture.ImageInstance.SetPointer(static_cast<CGraphicImage*>(resource));
    texture.pd3dTexture = D3DTextureOf(texture.ImageInstance.GetPointer());
    // Reads the scales and offsets, so it has to follow their assignment.
    texture.BuildTransform(terrainTexCoordBase);
    return true;
}

bool CTextureSet::AddTexture(const char* fileName, float uScale, float vScale, float uOffset, float vOffset, bool splat,
                             uint16_t begin, uint16_t end, float terrainTexCoordBase)
{
    // The size includes the placeholder, so 256 entries mean 255 textures and a full list.
    if (m_textures.size() >= kMaxTextureCount)
    {
        LogBox("You cannot add more than 255 texture.");
        return false;
    }
    for (std::size_t i = 1; i < m_textures.size(); ++i)
    {
        // Names are compared character by character; a different spelling of the same path counts
        // as another texture.
        if (m_textures[i].stFilename == fileName)
        {
            LogBox("Texture of the same name already exists.", "Duplicate");
            return false;
        }
    }

    // The image is checked here although SetTexture looks it up again, so that a bad file is
    // refused before an empty entry has been appended.
    CResourceManager* resources = CResourceManager::InstancePtr();
    CResource* resource = resources ? resources->GetResourcePointer(fileName) : nullptr;
    if (!resource)
    {
        TraceError("CTextureSet::AddTexture : Texture Load Failed %s", fileName);
        return false;
    }
    if (!resource->IsType(CGraphicImage::Type()))
    {
        LogBoxf("CTerrainImpl::GenerateTexture : It's not an image file. %s", fileName);
        return false;
    }

    m_textures.emplace_back();
    return SetTexture(uint32_t(m_textures.size() - 1), fileName, uScale, vScale, uOffset, vOffset, splat, begin, end,
                      terrainTexCoordBase);
}

// Later entries move down by one: after removing entry 2, the former entry 3 answers to index 2.
// Indexes stored elsewhere are not adjusted here.
bool CTextureSet::RemoveTexture(uint32_t index)
{
    if (index >= m_textures.size())
        return false;
    m_textures.erase(m_textures.begin() + index);
    return true;
}

// An image that cannot be had leaves the entry with a null texture but keeps its name and tiling,
// so a later call can try again.
void CTextureSet::Reload(float terrainTexCoordBase)
{
    if (m_textures.size() < 2)
        return;
    for (std::size_t i = 1; i < m_textures.size(); ++i)
    {
        TTerrainTexture& texture = m_textures[i];
        texture.ImageInstance.SetPointer(GetImage(texture.stFilename.c_str()));
        texture.pd3dTexture = D3DTextureOf(texture.ImageInstance.GetPointer());
        texture.BuildTransform(terrainTexCoordBase);
    }
}

bool CTextureSet::Save(const char* fileName) const
{
    FILE* out = std::fopen(fileName, "w");
    if (!out)
        return false;
    // Every write is checked and so is the close, which writes what is still buffered: a full
    // disk must not pass for a saved set.
    bool written = std::fprintf(out, "TextureSet\n\nTextureCount %ld\n\n",
                                m_textures.empty() ? 0L : long(m_textures.size() - 1)) >= 0;
    // The first failed write ends the loop.
    for (std::size_t i = 1; written && i < m_textures.size(); ++i)
    {
        const TTerrainTexture& texture = m_textures[i];
        written = std::fprintf(out,
                               "Start Texture%03zu\n    \"%s\"\n    %f\n    %f\n    %f\n    %f\n    %d\n    %hu\n"
                               "    %hu\nEnd Texture%03zu\n",
                               i, texture.stFilename.c_str(), double(texture.UScale), double(texture.VScale),
                               double(texture.UOffset), double(texture.VOffset), texture.bSplat ? 1 : 0, texture.Begin,
                               texture.End, i) >= 0;
    }
    // The close is done in its own statement because written && fclose(...) would skip it after a
    // failed write and leave the file open.
    const bool closed = std::fclose(out) == 0;
    return written && closed;
}
