/*
 * Declares a window that owns a single mark instance: naming an image creates it, and the other
 * setters then act on it.
 */
#pragma once

#include "ui/Window.h"

class CGraphicMarkInstance;

namespace UI
{
// One cell of a guild-mark image, drawn at the window's top-left corner.
class CMarkBox : public CWindow
{
public:
    explicit CMarkBox(PyObject* handler) : CWindow(handler) {}
    ~CMarkBox() override;

    void OnRender() override;
    void OnUpdate() override;
    void OnChangePosition() override;
    bool IsType(uint32_t type) const override { return type == Type(); }
    static uint32_t Type();
    virtual void OnCreateInstance();
    virtual void OnDestroyInstance();

    void SetImageFileName(const char* fileName);
    void SetIndex(int32_t index);
    void SetDiffuseColor(float r, float g, float b, float a);
    void SetScale(float scale);

    CGraphicMarkInstance* GetMarkInstance() const { return m_instance; }

private:
    // Null until SetImageFileName is called. The next such call deletes the instance, so a pointer
    // from GetMarkInstance must not be kept across it.
    CGraphicMarkInstance* m_instance = nullptr;
};
} // namespace UI
