#pragma once

#include "base/ReferencePointer.h"
#include "graphics/GraphicImage.h"
#include "graphics/TextData.h"
#include "platform/gfx/D3DX.h"

#include <cstdint>
#include <string>
#include <vector>

// One texture of a terrain texture set: its file, the image it holds a reference to, the
// device texture of that image, its tiling and the texture matrix built from them.
struct TTerrainTexture
{
    std::string stFilename;
    IDirect3DTexture9* pd3dTexture = nullptr;
    CReferencePointer<CGraphicImage> ImageInstance;
    float UScale = 4.0f;
    float VScale = 4.0f;
    float UOffset = 0.0f;
    float VOffset = 0.0f;
    bool bSplat = true;
    uint16_t Begin = 0;
    uint16_t End = 0;
    D3DXMATRIX m_matTransform;

    TTerrainTexture();
    // Scaling (b·U scale, −b·V scale, 0) with the offsets as translation (x = U offset, y = −V offset).
    void BuildTransform(float base);
};

// The list of textures a map's terrain is painted with (the map's texture set file): entry 0 is
// an empty placeholder, the file's textures are entries 1..n, at most 255 of them. The tile map
// of every terrain cell stores indexes into this list. Main thread only (images come from the
// resource manager).
class CTextureSet
{
public:
    static constexpr uint32_t kMaxTextureCount = 256;

    CTextureSet() = default;
    virtual ~CTextureSet();

    CTextureSet(const CTextureSet&) = delete;
    CTextureSet& operator=(const CTextureSet&) = delete;

    // Replaces the whole content. False with a log line when the file cannot be read or lacks
    // "TextureSet" or "TextureCount"; a texture that fails to load leaves its entry empty and the
    // load still succeeds.
    bool Load(const char* fileName, float terrainTexCoordBase);
    // The same from the file's bytes; fileName only names it in log lines.
    bool LoadFromMemory(const char* fileName, const void* data, uint32_t size, float terrainTexCoordBase);
    // Writes the set in the form Load reads; false when the file cannot be opened or any write
    // to it fails (a full disk included).
    bool Save(const char* fileName) const;
    // Drops the error texture's image and every entry.
    void Clear();
    // Exchanges the whole content with another set.
    void Swap(CTextureSet& other);

    uint32_t GetTextureCount() const { return static_cast<uint32_t>(m_textures.size()); }
    // The error texture for an index at or beyond the count.
    const TTerrainTexture& GetTexture(uint32_t index) const;
    const std::string& GetFileName() const { return m_fileName; }

    bool SetTexture(uint32_t index, const char* fileName, float uScale, float vScale, float uOffset, float vOffset,
                    bool splat, uint16_t begin, uint16_t end, float terrainTexCoordBase);
    bool AddTexture(const char* fileName, float uScale, float vScale, float uOffset, float vOffset, bool splat,
                    uint16_t begin, uint16_t end, float terrainTexCoordBase);
    bool RemoveTexture(uint32_t index);
    // Takes every texture from entry 1 on again from its file and rebuilds its matrix.
    void Reload(float terrainTexCoordBase);

private:
    static constexpr const char* kErrorTextureFileName = "d:/quor vuva/special/error.tga";

    static CGraphicImage* GetImage(const char* fileName);
    bool LoadFromTokens(const char* fileName, const TTokenVectorMap& tokens, float terrainTexCoordBase);

    std::vector<TTerrainTexture> m_textures;
    TTerrainTexture m_errorTexture;
    std::string m_fileName;
};
