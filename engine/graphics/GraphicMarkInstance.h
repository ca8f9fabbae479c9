/*
 * Holds the state for drawing one cell: a counted reference to the sheet, the cell's index, and
 * its position, scale and colour. Setters only store values, which Render reads at draw time, so
 * they can be called in any order before it.
 */
#pragma once

#include "base/DynamicPool.h"
#include "base/ReferencePointer.h"
#include "graphics/GraphicImage.h"

#include <string>

// One 16 x 12 cell of a mark sheet (guild marks), picked by index, row by row.
class CGraphicMarkInstance
{
public:
    static constexpr int kMarkWidth = 16;
    static constexpr int kMarkHeight = 12;

    static uint32_t Type();
    static CGraphicMarkInstance* New();
    static void Delete(CGraphicMarkInstance* instance);
    static void DestroyPool();

    CGraphicMarkInstance() = default;
    virtual ~CGraphicMarkInstance() = default;

    // Loads nothing by itself; Load must follow. A null name becomes an empty one, which Load
    // ignores.
    void SetImageFileName(const char* fileName) { m_imageFileName = fileName ? fileName : ""; }
    // Takes the named image through the resource manager.
    void Load();
    void SetImage(CGraphicImage* image) { m_roImage.SetPointer(image); }
    CGraphicImage* GetImage() const { return m_roImage.GetPointer(); }
    CGraphicTexture* GetTexture() const;

    // Counts from 0; a negative index draws nothing.
    void SetIndex(int index) { m_uIndex = index; }
    void SetPosition(float x, float y) { m_v2Position = {x, y}; }
    void SetScale(float scale) { m_fScale = scale; }
    void SetDiffuseColor(float r, float g, float b, float a);
    // Gives the unscaled cell size: 16 even when SetScale(2) makes the drawn mark 32 wide.
    int GetWidth() const { return IsEmpty() ? 0 : kMarkWidth; }
    int GetHeight() const { return IsEmpty() ? 0 : kMarkHeight; }
    bool IsEmpty() const { return m_roImage.IsNull() || m_roImage->IsEmpty(); }
    bool IsType(uint32_t type) const { return OnIsType(type); }

    void Render(const RECT* clip = nullptr);
    void Destroy();

protected:
    virtual void OnRender(const RECT* clip);
    virtual bool OnIsType(uint32_t type) const { return type == Type(); }

private:
    float m_diffuse[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    D3DXVECTOR2 m_v2Position;
    int m_uIndex = 0;
    float m_fScale = 1.0f;
    CReferencePointer<CGraphicImage> m_roImage;
    std::string m_imageFileName;
};
