#pragma once

#include "graphics/GraphicTexture.h"

#include <string>

class CDXTCImage;

// A texture made from a picture file (read through the packs, or bytes handed over), from a
// DDS file with DXT1, DXT3 or DXT5 data, or empty for the caller to fill. DXT data is uploaded
// compressed when the device takes it and decoded to 16-bit pixels otherwise; other pictures
// get a full mip chain with opaque magenta made transparent. With little texture memory,
// pictures are converted to 16-bit formats (and halved where the device asks for it) and DDS
// files lose their largest level. Main thread only.
class CGraphicImageTexture : public CGraphicTexture
{
public:
    static constexpr D3DCOLOR kColorKey = 0xFFFF00FF;

    CGraphicImageTexture() = default;
    ~CGraphicImageTexture() override;

    // An empty texture of that size (dynamic for A8R8G8B8 and A4R4G4B4) with one level.
    bool Create(uint32_t width, uint32_t height, D3DFORMAT format, uint32_t filter = 3);
    // Remembers the file and builds the texture from it.
    bool CreateFromNamedFile(const char* fileName, D3DFORMAT format, uint32_t filter);
    // Builds the device texture again from what is stored (after a device reset).
    bool CreateDeviceObjects();
    bool CreateFromMemoryFile(uint32_t size, const void* data, D3DFORMAT format, uint32_t filter);
    bool CreateDDSTexture(CDXTCImage& image);
    // Shows another texture's picture: releases its own texture and takes a reference to the
    // other's, with its size.
    void ShareTexture(const CGraphicImageTexture& other);

    void SetFileName(const char* fileName) { m_fileName = fileName ? fileName : ""; }
    const std::string& GetFileName() const { return m_fileName; }
    D3DFORMAT GetFormat() const { return m_format; }
    void Destroy();

    // Decodes DXT data even when the device takes it compressed (for drivers whose S3TC
    // support is broken, and for tests of the decoding path).
    static void SetDecodeDXT(bool decode) { ms_decodeDXT = decode; }

private:
    static inline bool ms_decodeDXT = false;

    bool CreateEmpty();
    bool CreateDDSUploaded(CDXTCImage& image, uint32_t width, uint32_t height, uint32_t levels, uint32_t skip);
    bool CreateDDSDecoded(CDXTCImage& image, uint32_t width, uint32_t height, uint32_t levels, uint32_t skip);

    D3DFORMAT m_format = D3DFMT_UNKNOWN;
    uint32_t m_filter = 0;
    std::string m_fileName;
};
