/*
 * Draws a preview model and its background into an off-screen texture while leaving the main
 * scene's camera, projection and fog as they were. SelectModel builds the model through the
 * installed factory and PlaceCamera stores an eye and a target to suit it; RenderModel hands those
 * to the preview camera in each frame. RenderBackground has to come before RenderModel, which
 * keeps the colours already in the texture when there is a background.
 */
#include "graphics/RenderTarget.h"

#include "base/LogFile.h"
#include "graphics/Camera.h"
#include "graphics/CameraManager.h"
#include "graphics/GraphicImage.h"
#include "graphics/GraphicImageInstance.h"
#include "graphics/Screen.h"
#include "graphics/StateManager.h"
#include "resource/ResourceManager.h"

#include <cmath>

namespace
{
constexpr uint8_t kPreviewCamera = 2;
// Races 0 to 8 are created as players and 9 and above as non-players; only the latter get a camera
// fitted to their height.
constexpr uint32_t kFirstMonsterRace = 9;
constexpr uint8_t kTypeNonPlayer = 1;
constexpr uint8_t kTypePlayer = 6;
constexpr float kRotationStep = 0.75f;
constexpr float kPreviewFov = 10.0f;
constexpr float kPreviewNear = 100.0f;
constexpr float kPreviewFar = 15000.0f;
} // namespace

void CRenderTarget::SImageInstanceDeleter::operator()(CGraphicImageInstance* instance) const
{
    // The instance comes from CGraphicImageInstance::New, so it has to go back through Delete and
    // not through a plain delete.
    CGraphicImageInstance::Delete(instance);
}

void CRenderTarget::SetModelFactory(TRenderTargetModelFactory factory)
{
    ms_modelFactory = std::move(factory);
}

void CRenderTarget::SetDrawingService(IRenderTargetDrawing* drawing)
{
    ms_drawing = drawing;
}

IRenderTargetDrawing* CRenderTarget::GetDrawingService()
{
    return ms_drawing;
}

CRenderTarget::CRenderTarget(int width, int height)
{
    m_created = m_texture.Create(width, height, D3DFMT_X8R8G8B8, D3DFMT_D16);
    if (!m_created)
        TraceError("CRenderTarget::CRenderTarget: Could not create CGraphicRenderTargetTexture %dx%d", width, height);
}

CRenderTarget::~CRenderTarget()
{
    m_texture.Reset();
    m_background.reset();
    ResetModel();
}

void CRenderTarget::SelectModel(uint32_t race, bool force)
{
    // Asking again for the race already held changes nothing, so the rotation and the camera are
    // kept unless force is set.
    if (m_model && !force && m_model->GetRace() == race)
        return;
    if (m_model && force)
        m_model.reset();

    std::unique_ptr<IRenderTargetModel> model = ms_modelFactory ? ms_modelFactory() : nullptr;
    if (!model || !model->Create(race, race < kFirstMonsterRace ? kTypePlayer : kTypeNonPlayer))
    {
        // A failed creation also drops the model held before, so the target ends up empty and does
        // not go on showing the old race.
        ResetModel();
        return;
    }
    m_model = std::move(model);
    m_model->SetPixelPosition(TPixelPosition{});
    m_model->SetPreviewInstance(true);
    m_model->SetRotation(0.0f);
    // Needs m_model in place, as it reads the race and the actor height from it. It overwrites the
    // stored eye and target, so earlier Zoom or SetModelV3Eye calls do not carry over to a new
    // model.
    PlaceCamera();
    m_rotation = 0.0f;
    m_model->SetFixedLODLevel(true);
}

void CRenderTarget::PlaceCamera()
{
    m_eye = D3DXVECTOR3(0.0f, -1200.0f, 720.0f);
    m_target = D3DXVECTOR3(0.0f, 0.0f, 95.0f);
    float cameraValue = 110.0f;
    if (m_model->GetRace() >= kFirstMonsterRace && m_model->HasActor())
    {
        // Dividing by the scale brings the eye closer for larger scales. An actor height of 200 at
        // scale 2 gives 100, so the eye stands at y = -1050 and the target at z = 50.
        const float height = m_model->GetActorHeight() / m_scale;
        m_eye = D3DXVECTOR3(0.0f, -(height * 10.5f), 0.0f);
        m_target = D3DXVECTOR3(0.0f, 0.0f, height * 0.5f);
        cameraValue = height * 0.5f;
    }
    CCameraManager* cameras = CCameraManager::InstancePtr();
    if (!cameras)
        return;
    cameras->SetCurrentCamera(kPreviewCamera);
    if (CCamera* camera = cameras->GetCurrentCamera())
        camera->SetTargetHeight(cameraValue);
    cameras->ResetToPreviousCamera();
}

void CRenderTarget::ResetModel()
{
    if (!m_model)
        return;
    m_model->ClearAffects();
    m_model.reset();
}

void CRenderTarget::SetScale(float scale)
{
    // Written as a negated comparison so that NaN is refused too.
    if (!(scale > 0.0f) || !std::isfinite(scale))
    {
        TraceError("CRenderTarget::SetScale(%f) - scale must be above 0", double(scale));
        return;
    }
    m_scale = scale;
    // The camera is fitted to the scale only when a model is selected, hence the forced rebuild. A
    // hidden model is left alone and the new scale waits for the next selection.
    if (IsModelShown())
        SelectModel(m_model->GetRace(), true);
}

bool CRenderTarget::SetBackground(const char* fileName, float width, float height)
{
    if (m_background)
        return false;
    CResourceManager* resources = CResourceManager::InstancePtr();
    CResource* resource = resources && fileName ? resources->GetResourcePointer(fileName) : nullptr;
    if (!resource || !resource->IsType(CGraphicImage::Type()))
        return false;
    auto* image = static_cast<CGraphicImage*>(resource);
    std::unique_ptr<CGraphicImageInstance, SImageInstanceDeleter> background(CGraphicImageInstance::New());
    background->SetImage(image);
    const int imageWidth = background->GetWidth();
    const int imageHeight = background->GetHeight();
    if (imageWidth <= 0 || imageHeight <= 0)
    {
        TraceError("CRenderTarget::SetBackground(%s) - the image has no size", fileName);
        return false;
    }
    // Stretches the image to the requested size: a 256x128 image asked to fill 512x512 is scaled
    // by 2 and 4. The size check above keeps both divisions away from zero.
    background->SetScale(width / float(imageWidth), height / float(imageHeight));
    m_background = std::move(background);
    return true;
}

void CRenderTarget::Zoom(float factor)
{
    if (factor == 1.0f)
        return;
    // Moves the eye along its line to the target, and repeated calls multiply: two calls with 0.5
    // leave a quarter of the distance.
    m_eye = m_target + (m_eye - m_target) * factor;
}

bool CRenderTarget::GetRenderSize(int* width, int* height) const
{
    const RECT& rect = m_texture.GetRenderingRect();
    *width = rect.right - rect.left;
    *height = rect.bottom - rect.top;
    return *width > 0 && *height > 0;
}

void CRenderTarget::DeformModel()
{
    if (IsModelShown())
        m_model->Deform();
}

void CRenderTarget::RenderBackground()
{
    int width = 0, height = 0;
    // Without a rectangle (the window has not been drawn yet) there is nothing to fill.
    if (!m_background || !ms_drawing || !m_texture.HasTextures() || !GetRenderSize(&width, &height))
        return;
    m_texture.SetRenderTarget();
    m_texture.Clear();
    ms_drawing->SetInterfaceRenderState();
    ms_drawing->SetViewport(0.0f, 0.0f, float(width), float(height));
    m_background->Render();
    m_texture.ResetRenderTarget();
}

void CRenderTarget::RenderModel()
{
    int width = 0, height = 0;
    CCameraManager* cameras = CCameraManager::InstancePtr();
    CStateManager* states = CStateManager::InstancePtr();
    if (!IsModelShown() || !ms_drawing || !cameras || !states || !m_texture.HasTextures() ||
        !GetRenderSize(&width, &height))
        return;

    m_texture.SetRenderTarget();
    // With a background the texture already holds this frame's image, so only the depth is
    // cleared.
    if (!m_background)
        m_texture.Clear();
    CScreen::ClearDepthBuffer();

    const float fov = CGraphicBase::GetFOV(), aspect = CGraphicBase::GetAspect();
    const float nearDistance = CGraphicBase::GetNear(), farDistance = CGraphicBase::GetFar();
    const uint32_t fog = states->GetRenderState(D3DRS_FOGENABLE);
    states->SetRenderState(D3DRS_FOGENABLE, 0);

    ms_drawing->SetViewport(0.0f, 0.0f, float(width), float(height));
    ms_drawing->PushState();

    cameras->SetCurrentCamera(kPreviewCamera);
    if (CCamera* camera = cameras->GetCurrentCamera())
    {
        // Starts again from the stored eye in each frame, so the pitch and yaw are applied once
        // and do not add up.
        camera->SetViewParams(m_eye, m_target, m_up);
        camera->RotateEyeAroundTarget(m_pitch, m_yaw);
    }
    CScreen::SetViewMatrixFromCamera();
    CGraphicBase::SetPerspective(kPreviewFov, float(width) / float(height), kPreviewNear, kPreviewFar);

    if (m_renderModel)
    {
        m_model->Transform();
        m_model->Render();
    }
    // Outside the condition, so the effects are drawn even when the model itself is switched off.
    m_model->RenderAttachedEffects();

    cameras->ResetToPreviousCamera();
    ms_drawing->RestoreViewport();
    ms_drawing->PopState();
    CGraphicBase::SetPerspective(fov, aspect, nearDistance, farDistance);
    m_texture.ResetRenderTarget();
    states->SetRenderState(D3DRS_FOGENABLE, fog);
}

void CRenderTarget::UpdateModel()
{
    if (!IsModelShown())
        return;
    float angle = 0.0f;
    if (m_rotate && m_renderModel)
    {
        // The angle climbs to 360 in 480 updates and the next one sets it to 0. While rotation is
        // off the model faces 0, but m_rotation is kept and turning resumes from there.
        m_rotation = m_rotation < 360.0f ? m_rotation + kRotationStep : 0.0f;
        angle = m_rotation;
    }
    m_model->SetRotation(angle);
    m_model->Update();
    if (m_rotate)
        m_model->RotationProcess();
}
