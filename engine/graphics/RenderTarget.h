#pragma once

#include "graphics/GraphicRenderTargetTexture.h"
#include "graphics/RenderTargetModel.h"

#include <memory>

class CGraphicImageInstance;

// One model preview: an off-screen texture that the renderer draws a character model (and,
// behind it, an optional background image) into once per frame with camera 2, and that a
// window then draws on screen. Main thread only.
class CRenderTarget
{
public:
    // Installed by the character layer; empty means no model can be selected.
    static void SetModelFactory(TRenderTargetModelFactory factory);
    // Installed by the interface drawing service; without one nothing is drawn off screen.
    static void SetDrawingService(IRenderTargetDrawing* drawing);
    static IRenderTargetDrawing* GetDrawingService();

    // Creates the texture (X8R8G8B8 with a D16 depth surface); check IsCreated afterwards.
    CRenderTarget(int width, int height);
    ~CRenderTarget();
    CRenderTarget(const CRenderTarget&) = delete;
    CRenderTarget& operator=(const CRenderTarget&) = delete;

    bool IsCreated() const { return m_created; }

    void SelectModel(uint32_t race, bool force = false);
    void ResetModel();
    // A scale of 0 or below (or not a number) is refused: the camera height is divided by it.
    void SetScale(float scale);
    // Once per target; false for a missing or non-image file or an image without size.
    bool SetBackground(const char* fileName, float width, float height);
    void SetModelV3Eye(float x, float y, float z) { m_eye = D3DXVECTOR3(x, y, z); }
    void SetModelV3Target(float x, float y, float z) { m_target = D3DXVECTOR3(x, y, z); }
    // Only stored; applied to the stored eye every frame.
    void RotateEyeAroundTarget(float pitch, float yaw)
    {
        m_pitch = pitch;
        m_yaw = yaw;
    }
    void Zoom(float factor);
    void SetRenderingRect(const RECT& rect) { m_texture.SetRenderingRect(rect); }
    bool RenderTexture() const { return m_texture.Render(); }

    void SetVisibility(bool show) { m_visible = show; }
    bool IsShow() const { return m_visible; }
    void SetRotation(bool rotate) { m_rotate = rotate; }
    void SetModelRender(bool render) { m_renderModel = render; }

    // Per-frame steps, driven by the manager.
    void DeformModel();
    void RenderBackground();
    void RenderModel();
    void UpdateModel();
    void ReleaseTextures() { m_texture.ReleaseTextures(); }
    bool CreateTextures() { return m_texture.CreateTextures(); }

    IRenderTargetModel* GetModel() const { return m_model.get(); }
    bool HasBackground() const { return m_background != nullptr; }
    float GetRotationAngle() const { return m_rotation; }
    float GetScale() const { return m_scale; }
    const D3DXVECTOR3& GetEye() const { return m_eye; }
    const D3DXVECTOR3& GetTarget() const { return m_target; }
    CGraphicRenderTargetTexture& GetTexture() { return m_texture; }

private:
    struct SImageInstanceDeleter
    {
        void operator()(CGraphicImageInstance* instance) const;
    };

    bool IsModelShown() const { return m_visible && m_model; }
    // The rendering rectangle's size; false when it is empty.
    bool GetRenderSize(int* width, int* height) const;
    void PlaceCamera();

    std::unique_ptr<IRenderTargetModel> m_model;
    std::unique_ptr<CGraphicImageInstance, SImageInstanceDeleter> m_background;
    CGraphicRenderTargetTexture m_texture;
    float m_rotation = 0.0f;
    bool m_rotate = true;
    bool m_visible = false;
    bool m_renderModel = true;
    float m_scale = 1.0f;
    float m_yaw = 0.0f;
    float m_pitch = 0.0f;
    D3DXVECTOR3 m_eye;
    D3DXVECTOR3 m_target;
    D3DXVECTOR3 m_up{0.0f, 0.0f, 1.0f};
    bool m_created = false;

    static inline TRenderTargetModelFactory ms_modelFactory;
    static inline IRenderTargetDrawing* ms_drawing = nullptr;
};
