#pragma once

#include "ui/ImageBox.h"

class CGraphicExpandedImageInstance;

namespace UI
{
// An image box whose image has its own scale, rotation about an origin, rendering rectangle
// and blend mode.
class CExpandedImageBox : public CImageBox
{
public:
    explicit CExpandedImageBox(PyObject* handler) : CImageBox(handler) {}
    ~CExpandedImageBox() override;

    bool IsType(uint32_t type) const override { return type == Type(); }
    static uint32_t Type();
    void OnCreateInstance() override;
    void OnDestroyInstance() override;

    // Scales the image and sizes the window to the scaled image.
    void SetScale(float x, float y);
    void SetOrigin(float x, float y);
    void SetRotation(float degrees);
    void SetRenderingRect(float left, float top, float right, float bottom);
    void SetRenderingMode(int32_t mode);

private:
    CGraphicExpandedImageInstance* Expanded() const;
};
} // namespace UI
