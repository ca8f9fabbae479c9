#pragma once

#include "ui/Window.h"

class CGraphicImageInstance;

namespace UI
{
// One image drawn at the window's top-left corner; the window takes the image's size. The
// instance comes from its pool when an image is loaded and goes back when unloaded. The
// handler's "OnUpdate" is not called.
class CImageBox : public CWindow
{
public:
    explicit CImageBox(PyObject* handler) : CWindow(handler) {}
    ~CImageBox() override;

    void OnRender() override;
    void OnUpdate() override;
    void OnChangePosition() override;
    bool IsType(uint32_t type) const override { return type == Type(); }
    static uint32_t Type();
    virtual void OnCreateInstance();
    virtual void OnDestroyInstance();

    // False, with the window size kept, for an empty name (instance untouched), a missing or
    // non-image resource or an empty image (the old instance is then already replaced).
    bool LoadImage(const char* fileName);
    bool UnloadImage();
    void SetDiffuseColor(float r, float g, float b, float a);
    void LeftRightReverse();
    int32_t GetImageWidth() const;
    int32_t GetImageHeight() const;
    // Cuts the drawn image to a screen rectangle (expanded images only).
    void SetClipRect(float left, float top, float right, float bottom, bool keepHorizontal);

    CGraphicImageInstance* GetImageInstance() const { return m_instance; }

protected:
    CGraphicImageInstance* m_instance = nullptr;
};
} // namespace UI
