#include "app/PythonApplication.h"

#include "app/ApplicationSwitches.h"
#include "app/WorldTV.h"
#include "actor/InstanceBase.h"
#include "base/LogFile.h"
#include "graphics/CullingManager.h"
#include "graphics/Screen.h"
#include "graphics/ShaderFx.h"
#include "model/GrannyMaterial.h"

#include <algorithm>
#include <cstdio>

namespace
{
// The full-screen pass after the world, before the interface, while sharpen or death grey is on;
// the picture fades to grey while the player's character is dead.
void RenderPostEffect(CPythonPlayer& player)
{
    const ShaderFx::TSettings& settings = ShaderFx::Settings();
    if (settings.sharpen < 1 && settings.deathGray < 1)
        return;
    const CInstanceBase* main = player.GetMainInstance();
    ShaderFx::RenderPostEffect(settings.deathGray >= 1 && main && main->IsDead());
}
} // namespace

void CPythonApplication::Loop()
{
    while (true)
    {
        if (!IsMessageWaiting())
        {
            if (!Process())
                break;
            m_lastStepTime = m_clock->Now();
            continue;
        }
        if (!MessageProcess())
            break;
    }
}

void CPythonApplication::PublishStatistics(uint32_t now)
{
    if (m_isFirstStep)
        m_statisticsStart = now;
    if (MillisecondsBetween(now, m_statisticsStart) <= 1000)
        return;
    m_updateFps = int(m_stepsInWindow);
    m_busyMs = int(m_busyInWindow);
    m_renderFps = int(m_framesInWindow);
    m_averageFaces = int(m_facesInWindow / std::max<uint32_t>(m_framesInWindow, 1));
    m_stepsInWindow = 0;
    m_framesInWindow = 0;
    m_facesInWindow = 0;
    m_busyInWindow = 0;
    m_statisticsStart = now;
}

bool CPythonApplication::Process()
{
    TimerUpdateFrameMSec();
    const uint32_t t0 = m_clock->Now();
    PublishStatistics(t0);
    if (m_isFirstStep)
    {
        m_targetTime = t0;
        m_isFirstStep = false;
    }

    m_timer.Advance();
    m_globalTime = m_timer.GetCurrentSecond();
    m_globalElapsedTime = m_timer.GetElapsedSecond();
    const uint32_t step = m_timer.GetElapsedMillisecond();
    m_targetTime += step;

    const uint32_t t1 = m_clock->Now();
    if (m_connections)
        m_connections->ProcessConnections();
    UpdateKeyboard();
    POINT cursor{};
    if (GetWindowHandle() && platform::GetCursorClientPosition(GetWindowHandle(), cursor))
        OnMouseMove(cursor.x, cursor.y);
    UpdateCamera();
    m_pythonResource.GetResourceManager().Update();
    UpdateCameraMotion();
    UpdateMouse();
    UpdateUI();
    uint32_t now = m_clock->Now();
    m_updateTime = now - t1;

    bool skipRender = false;
    bool late = false;
    const int32_t lag = MillisecondsBetween(now, m_targetTime);
    if (lag > 0)
    {
        if (lag >= int32_t(kFrameSkipAdjustMs) && step != 0)
        {
            const auto adjust = static_cast<int32_t>(float(lag) / float(step) * float(step));
            m_targetTime += uint32_t(adjust);
            std::printf("FrameSkip Adjusting... %d\n", adjust);
            std::fflush(stdout);
            m_timer.Adjust(adjust);
        }
        skipRender = true;
        late = true;
    }
    if (m_isFrameSkipDisabled)
        skipRender = false;
    if (!skipRender)
        RenderFrame(now);

    now = m_clock->Now();
    const int32_t remaining = MillisecondsBetween(m_targetTime, now);
    if (remaining > 0 && !late)
    {
        m_busyInWindow -= remaining;
        m_clock->Sleep(uint32_t(remaining));
    }
    ++m_stepsInWindow;
    ++m_stepCount;
    m_busyInWindow += MillisecondsBetween(m_clock->Now(), t0);
    return true;
}

bool CPythonApplication::RenderFrame(uint32_t now)
{
    const float scroll = float(GetApplicationSwitches().specularSpeed);
    CGrannyMaterial::ScrollSphereMapMatrix(scroll, scroll, 0.0f);
    const uint32_t renderStart = m_clock->Now();
    bool draw = !m_isMinimized && GetWindowHandle() && CGraphicBase::GetDevice();
    if (draw && CScreen::IsLostDevice())
    {
        m_renderTargetManager.ReleaseRenderTargetTextures();
        m_pythonBackground.ReleaseCharacterShadowTexture();
        draw = CScreen::RestoreDevice();
        if (draw)
        {
            m_renderTargetManager.CreateRenderTargetTextures();
            m_pythonBackground.CreateCharacterShadowTexture();
        }
    }
    if (!m_isActiveApp)
        SkipRenderBuffering(kRenderHoldMs);

    bool presented = false;
    if (draw)
    {
        if (CCullingManager* culling = CCullingManager::InstancePtr())
            culling->Update();
        if (CScreen::Begin())
        {
            CScreen::ClearDepthBuffer();
            CScreen::Clear();
            m_pythonGraphic.SetInterfaceRenderState();
            RenderUI();
            m_webPageMode.RenderPageWindow();
            RenderMouse();
            CScreen::End();
            CScreen::Show(GetWindowHandle());
            presented = true;
        }
        else
        {
            SkipRenderBuffering(kRenderHoldMs);
        }
    }

    uint32_t faces = 0;
    uint32_t renderMs = 0;
    if (presented)
    {
        const uint32_t end = m_clock->Now();
        renderMs = end - renderStart;
        m_lastRenderMs = renderMs;
        ++m_renderStatFrames;
        m_renderStatMs += renderMs;
        if (MillisecondsBetween(end, m_renderStatStart) > 1000)
        {
            m_renderTime = float(m_renderStatMs) / float(m_renderStatFrames);
            m_renderStatStart = end;
            m_renderStatFrames = 0;
            m_renderStatMs = 0;
        }
        faces = CGraphicBase::GetFaceCount();
        CGraphicBase::ResetFaceCount();
        m_facesInWindow += faces;
    }
    UpdateLoadAndFarDistance(now, renderMs, faces);
    m_pythonBackground.SetViewDistanceSet(0, m_viewDistance);
    ++m_framesInWindow;
    ++m_renderedFrames;
    return presented;
}

void CPythonApplication::UpdateLoadAndFarDistance(uint32_t now, uint32_t renderMs, uint32_t faces)
{
    float farDistance = 25600.0f;
    if (faces > 5000)
    {
        const float d = float(renderMs);
        if (MillisecondsBetween(now, m_renderHoldDeadline) > 0)
        {
            if (d > m_load)
            {
                const float w = std::max(0.5f, (d - m_load) / 30.0f);
                m_load = ((100.0f - w) * m_load + (d + 5.0f) * w) / 100.0f;
            }
            else
            {
                m_load = (m_load * 99.5f + d * 0.5f) / 100.0f;
            }
            m_load = std::min(m_load, 100.0f);
            m_renderTime = m_load;
        }
        m_totalFaces += faces;
        m_totalRenderMs += renderMs;
        if (m_totalRenderMs != 0)
            m_faceSpeed = float(m_totalFaces / m_totalRenderMs);
        if (m_sightRange == -1 && m_pythonSystem.GetFarView() != 1)
        {
            m_smoothedFrameTime = (std::max(16.0f, d) * 0.3f + m_smoothedFrameTime * 99.7f) / 100.0f;
            const float minFog = ms_minFog;
            farDistance = std::max(minFog, (1000.0f / m_smoothedFrameTime) * (25600.0f - minFog) / 60.0f + minFog);
        }
        else if (m_sightRange != -1)
        {
            farDistance = float(m_sightRange);
        }
    }
    m_viewDistance = farDistance;
}

void CPythonApplication::UpdateGame()
{
    // The picking position, the view frustum, the background, the game events, the characters,
    // the flying objects and the ground items join here with their subsystems.
    int32_t x = 0;
    int32_t y = 0;
    GetMousePosition(&x, &y);
    // The map follows the view centre (the main character's position once the player state
    // reports it).
    m_pythonBackground.Update(m_centerX, m_centerY, m_centerZ);
    m_networkStream.UpdateAfterWarp();
    m_gameEventManager.SetCenterPosition(m_centerX, -m_centerY, m_centerZ); // the player's pixel position once one exists
    m_gameEventManager.Update();
    m_pythonZubrakShop.UpdateShopEntities();
    m_characterManager.Update();
    m_renderTargetManager.UpdateModels();
    m_effectManager.Update();
    m_effectManager.UpdateSound();
    m_flyingManager.Update();
    m_pythonItem.Update(x, y);
    m_pythonPlayer.Update();
}

void CPythonApplication::RenderGame()
{
    // The world render passes (characters, background, effects, ground items, post effects)
    // join here with their subsystems.
    m_renderTargetManager.RenderModels();
    if (CCullingManager* culling = CCullingManager::InstancePtr())
        culling->Process();
    m_characterManager.Deform();
    m_renderTargetManager.DeformModels();
    m_pythonBackground.RenderCharacterShadowToTexture();
    // Picking follows the mouse the windows see.
    int32_t x = 0;
    int32_t y = 0;
    m_windowManager.GetMousePosition(x, y);
    m_pythonGraphic.SetCursorPosition(x, y);
    m_pythonBackground.RenderSky();
    m_pythonBackground.RenderBeforeLensFlare();
    m_pythonBackground.RenderCloud();
    m_pythonBackground.BeginEnvironment();
    m_pythonBackground.Render();
    m_pythonBackground.SetCharacterDirLight();
    m_characterManager.Render();
    m_pythonBackground.SetBackgroundDirLight();
    m_pythonBackground.RenderWater();
    m_pythonBackground.RenderSnowAndRain();
    m_pythonBackground.RenderEffect();
    m_pythonBackground.EndEnvironment();
    // The shop instances join here.
    m_effectManager.Render();
    m_pythonItem.Render();
    m_flyingManager.Render();
    // The ground items and flying objects draw here with their managers.
    m_pythonBackground.BeginEnvironment();
    m_pythonBackground.RenderPCBlocker();
    m_pythonBackground.EndEnvironment();
    SorelWorldTV::Tick(CGraphicBase::GetDevice());
    m_pythonBackground.RenderAfterLensFlare();
    RenderPostEffect(m_pythonPlayer);
}
