#pragma once

#include "ui/Window.h"

#include <string>
#include <vector>

class CGraphicImageInstance;

namespace UI
{
// A short string (a count, a price) drawn as a row of small images, one image file per
// character under a folder: digits "0.sub" to "9.sub" and a few signs; other characters and
// missing files are skipped.
class CNumberLine : public CWindow
{
public:
    explicit CNumberLine(PyObject* handler);
    // For slot windows: no handler; the parent pointer is the slot window, which does not list
    // the number line among its children.
    explicit CNumberLine(CWindow* parent);
    ~CNumberLine() override;

    void OnRender() override;
    void OnUpdate() override;
    void OnChangePosition() override;
    bool IsType(uint32_t type) const override { return type == Type(); }
    static uint32_t Type();

    void SetPath(const char* path) { m_path = path ? path : ""; }
    void SetNumber(const char* number);
    void SetHorizontalAlignCenter() { m_alignment = 1; }
    void SetHorizontalAlignRight() { m_alignment = 2; }
    int32_t GetTotalWidth() const { return m_totalWidth; }
    size_t GetImageCount() const { return m_images.size(); }

private:
    void ClearImages();

    std::string m_path = "d:/quor vuva/ui/game/taskbar/";
    std::string m_number;
    std::vector<CGraphicImageInstance*> m_images;
    int32_t m_alignment = 0;
    int32_t m_totalWidth = 0;
};
} // namespace UI
