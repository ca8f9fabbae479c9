#pragma once

#include "base/ReferencePointer.h"
#include "graphics/GraphicImage.h"

#include <string>

// An image resource made from a ".sub" file: a rectangle of another image (its parent), whose
// texture it shares. Empty while it has no parent or the parent is empty.
class CGraphicSubImage : public CGraphicImage
{
public:
    static constexpr size_t kMaxRootPath = 255;

    explicit CGraphicSubImage(const char* fileName);
    ~CGraphicSubImage() override;

    static uint32_t Type();
    // The folder that version 1 files name their images in ("D:/Quor Vuva/UI/" at start).
    static void SetRootPath(const char* path);
    static const std::string& GetRootPath();

    bool SetImageFileName(const char* path);
    void SetImagePointer(CGraphicImage* image);
    void SetRect(int left, int top, int right, int bottom) { m_rect = {left, top, right, bottom}; }
    CGraphicImage* GetParentImage() const { return m_roImage.GetPointer(); }

    bool CreateDeviceObjects() override;

protected:
    bool OnLoad(uint32_t size, const void* data) override;
    void OnClear() override;
    bool OnIsEmpty() const override;
    bool OnIsType(uint32_t type) const override;

private:
    CReferencePointer<CGraphicImage> m_roImage;
};
