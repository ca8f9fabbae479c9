/*
 * Runs the main loop: it empties the message queue, then carries out one step of network, input,
 * camera and interface work, draws a frame if there is time and sleeps off the rest. Process keeps
 * a target time that grows with the step timer; being behind it costs the frame, being ahead of it
 * brings the sleep. RenderFrame draws and measures, and its figures set the view distance for
 * later frames. UpdateGame and RenderGame do the world's share, in an order where later passes
 * rely on earlier ones, and can write the time of each part to a trace.
 */
#include "app/PythonApplication.h"

#include "actor/InstanceBase.h"
#include "app/WorldTV.h"
#include "base/LogFile.h"
#include "config/ApplicationSwitches.h"
#include "graphics/CullingManager.h"
#include "graphics/GraphicTextInstance.h"
#include "graphics/Screen.h"
#include "graphics/ShaderFx.h"
#include "graphics/StateManager.h"
#include "model/GrannyMaterial.h"
#include "world/MapOutdoor.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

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
    // The pass also runs for sharpening alone, and then without grey. A missing main character
    // counts as alive.
    ShaderFx::RenderPostEffect(settings.deathGray >= 1 && main && main->IsDead());
}
} // namespace

void CPythonApplication::Loop()
{
    m_frameRecord.Open(std::getenv(CFrameTimingRecord::kVariable));
    while (true)
    {
        // Waiting messages are handled one at a time and come before the next step, so a step
        // starts with an empty queue. The loop ends when either call returns false.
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

// Publishes the counters once more than 1000 ms have gathered, then starts a new window. Process
// clears m_isFirstStep after this call, so the first step can still set the start here.
void CPythonApplication::PublishStatistics(uint32_t now)
{
    if (m_isFirstStep)
        m_statisticsStart = now;
    if (MillisecondsBetween(now, m_statisticsStart) <= 1000)
        return;
    m_updateFps = int(m_stepsInWindow);
    m_busyMs = int(m_busyInWindow);
    m_renderFps = int(m_framesInWindow);
    // A window in which every frame was skipped has no frames, and the 1 avoids a division by
    // zero. With 300000 faces in 60 frames the average is 5000.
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
        // The target starts at the present moment, so the first step begins with no lag from the
        // time spent loading.
        m_targetTime = t0;
        m_isFirstStep = false;
    }

    // The timer moves on before its values are read, so all parts of this step see the same time.
    m_timer.Advance();
    m_globalTime = m_timer.GetCurrentSecond();
    m_globalElapsedTime = m_timer.GetElapsedSecond();
    const uint32_t step = m_timer.GetElapsedMillisecond();
    // The target grows by the timer's step, not by the time really spent, and the difference
    // between the two is the lag measured below.
    m_targetTime += step;

    const uint32_t t1 = m_clock->Now();
    if (m_connections)
        m_connections->ProcessConnections();
    UpdateKeyboard();
    POINT cursor{};
    // Polled in each step, even if the mouse is still. It comes before UpdateCamera, so a drag
    // affects the view in the same step.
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
    // Positive when the step is late. With a target of 5000, a clock of 5012 gives 12 and the
    // frame is dropped; a clock of 4990 gives -10 and the frame is drawn.
    const int32_t lag = MillisecondsBetween(now, m_targetTime);
    if (lag > 0)
    {
        // A large lag is not worked off by dropping frame after frame: the target is moved forward
        // and the timer is told the same amount. A step of 0 is left out because it is a divisor
        // below.
        if (lag >= int32_t(kFrameSkipAdjustMs) && step != 0)
        {
            const auto adjust = static_cast<int32_t>(float(lag) / float(step) * float(step));
            m_targetTime += uint32_t(adjust);
            std::printf("FrameSkip Adjusting... %d\n", adjust);
            static_cast<void>(std::fflush(stdout));
            m_timer.Adjust(adjust);
        }
        skipRender = true;
        late = true;
    }
    // Frames are then drawn even when late, but the late flag stays set, so such a step still does
    // not sleep.
    if (m_isFrameSkipDisabled)
        skipRender = false;
    const bool presented = !skipRender && RenderFrame(now);
    // The record ends the step before the sleep and starts the next one after it, which keeps the
    // waiting out of the measured time.
    if (m_frameRecord.IsOpen())
        m_frameRecord.EndStep(
            {m_stepCount, m_networkStream.GetPhaseName(), m_networkStream.IsDirectEnter(), presented});

    // Read again, because drawing has used up part of the time that was left.
    now = m_clock->Now();
    const int32_t remaining = MillisecondsBetween(m_targetTime, now);
    if (remaining > 0 && !late)
    {
        // The sleep is taken off in advance, since the sum at the end covers the whole step. A
        // step of 16 ms with 6 ms of sleep adds -6 + 16 = 10 busy ms.
        m_busyInWindow -= remaining;
        m_clock->Sleep(uint32_t(remaining));
    }
    if (m_frameRecord.IsOpen())
        m_frameRecord.StartStep();
    ++m_stepsInWindow;
    ++m_stepCount;
    m_busyInWindow += MillisecondsBetween(m_clock->Now(), t0);
    return true;
}

// Returns true only if a picture was shown. The frame counters and the view distance are updated
// even when nothing could be drawn.
bool CPythonApplication::RenderFrame(uint32_t now)
{
    const float scroll = float(GetApplicationSwitches().specularSpeed);
    CGrannyMaterial::ScrollSphereMapMatrix(scroll, scroll, 0.0f);
    const uint32_t renderStart = m_clock->Now();
    bool draw = !m_isMinimized && GetWindowHandle() && CGraphicBase::GetDevice();
    if (draw && CScreen::IsLostDevice())
    {
        // Direct3D cannot reset a lost device while render target textures are still held, so they
        // go first and are made again only after success. While restoring fails, the release calls
        // are repeated with each frame.
        m_renderTargetManager.ReleaseRenderTargetTextures();
        m_pythonBackground.ReleaseCharacterShadowTexture();
        draw = CScreen::RestoreDevice();
        if (draw)
        {
            m_renderTargetManager.CreateRenderTargetTextures();
            m_pythonBackground.CreateCharacterShadowTexture();
        }
    }
    // Frame times in the background say little about the game's load, so the measure is held off.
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
            // Drawing order is stacking order: the web page window covers the interface, and the
            // cursor comes last to stay on top.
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
        // Taken after Show, so the time includes presenting the picture.
        const uint32_t end = m_clock->Now();
        renderMs = end - renderStart;
        m_lastRenderMs = renderMs;
        ++m_renderStatFrames;
        m_renderStatMs += renderMs;
        if (MillisecondsBetween(end, m_renderStatStart) > 1000)
        {
            // The frame count was raised just above, so the divisor is at least 1.
            m_renderTime = float(m_renderStatMs) / float(m_renderStatFrames);
            m_renderStatStart = end;
            m_renderStatFrames = 0;
            m_renderStatMs = 0;
        }
        // Read before the reset, which starts the count for the next frame at zero.
        faces = CGraphicBase::GetFaceCount();
        CGraphicBase::ResetFaceCount();
        m_facesInWindow += faces;
    }
    // Without a presented picture, faces is 0 and the view distance becomes the default.
    UpdateLoadAndFarDistance(now, renderMs, faces);
    m_pythonBackground.SetViewDistanceSet(0, m_viewDistance);
    ++m_framesInWindow;
    ++m_renderedFrames;
    return presented;
}

// Works out a smoothed load and the view distance. Frames with 5000 faces or fewer are too light
// to judge by: they leave the load alone and use 25600.
void CPythonApplication::UpdateLoadAndFarDistance(uint32_t now, uint32_t renderMs, uint32_t faces)
{
    float farDistance = 25600.0f;
    if (faces > 5000)
    {
        const float d = float(renderMs);
        // True once the hold set through SkipRenderBuffering has run out; until then the load
        // keeps its value.
        if (MillisecondsBetween(now, m_renderHoldDeadline) > 0)
        {
            if (d > m_load)
            {
                // The weight is in percent and grows with the gap, so the load climbs faster after
                // a big jump. From a load of 20, a frame of 80 ms gives w = 2 and a load of (98 *
                // 20 + 85 * 2) / 100 = 21.3.
                const float w = std::max(0.5f, (d - m_load) / 30.0f);
                m_load = ((100.0f - w) * m_load + (d + 5.0f) * w) / 100.0f;
            }
            else
            {
                // Falling is slow and fixed at half a percent: from 20, a frame of 10 ms gives
                // 19.95, so one quick frame hardly lowers the load.
                m_load = (m_load * 99.5f + d * 0.5f) / 100.0f;
            }
            m_load = std::min(m_load, 100.0f);
            // Replaces the one-second average that RenderFrame may have just stored.
            m_renderTime = m_load;
        }
        m_totalFaces += faces;
        m_totalRenderMs += renderMs;
        // The totals are not reset here, so this is an average over a long run. The test covers
        // frames too short to measure.
        if (m_totalRenderMs != 0)
            m_faceSpeed = float(m_totalFaces / m_totalRenderMs);
        // A sight range of -1 means automatic. With the far view setting at 1 the default distance
        // stays; any other sight range is used as given.
        if (m_sightRange == -1 && m_pythonSystem.GetFarView() != 1)
        {
            m_smoothedFrameTime = (std::max(16.0f, d) * 0.3f + m_smoothedFrameTime * 99.7f) / 100.0f;
            const float minFog = ms_minFog;
            // At 60 frames a second the formula gives 25600, and at 30 the midpoint between the
            // fog minimum and 25600. The outer max keeps the result from dropping under the fog
            // minimum. Each frame weighs 0.3 percent, so the distance drifts and does not jump.
            farDistance = std::max(minFog, (1000.0f / m_smoothedFrameTime) * (25600.0f - minFog) / 60.0f + minFog);
        }
        else if (m_sightRange != -1)
        {
            farDistance = float(m_sightRange);
        }
    }
    m_viewDistance = farDistance;
}

namespace
{
// Milliseconds of the parts of one step, for the performance trace.
class CStepTimer
{
public:
    CStepTimer() : m_start(TimerGetMSec()), m_mark(m_start) {}

    // Gives the time since the previous lap and moves the mark, so the parts add up to the total
    // without gaps. If the mark is 1000 and the clock 1004, it returns 4 and the mark becomes
    // 1004.
    uint32_t Lap()
    {
        const uint32_t now = TimerGetMSec();
        const uint32_t part = now - m_mark;
        m_mark = now;
        return part;
    }
    // Runs up to the last lap, not to the present, so work after that lap is not counted.
    uint32_t Total() const { return m_mark - m_start; }
    uint32_t Now() const { return m_mark; }

private:
    // Must stay declared before m_mark, since members are initialised in declaration order and
    // m_mark copies this one.
    uint32_t m_start;
    uint32_t m_mark;
};
} // namespace

void CPythonApplication::SetGamePerspective()
{
    CGraphicBase::SetPerspective(m_pythonSystem.GetUsableFieldOfView(), m_windowManager.GetAspect(), 100.0f,
                                 m_pythonBackground.GetFarClip());
}

// Advances the world by one step. The projection is set before the frustum is built, and the
// frustum before the updates that follow. Each lap is taken right after its group of calls, so a
// new call belongs before the lap it should count towards.
void CPythonApplication::UpdateGame()
{
    CStepTimer timer;
    int32_t x = 0;
    int32_t y = 0;
    GetMousePosition(&x, &y);
    CGraphicTextInstance::SetMousePosition(float(x), float(y));
    const uint32_t mouse = timer.Lap();

    SetGamePerspective();
    CScreen::BuildViewFrustum();
    const uint32_t frustum = timer.Lap();

    TPixelPosition centre;
    m_pythonPlayer.GetMainCharacterPosition(&centre);
    const uint32_t position = timer.Lap();

    // Uses the character's position from before this step's movement; the camera centre is read
    // again further down.
    m_pythonBackground.Update(centre.x, centre.y, centre.z);
    m_networkStream.UpdateAfterWarp();
    const uint32_t background = timer.Lap();

    m_gameEventManager.SetCenterPosition(centre.x, centre.y, centre.z);
    m_gameEventManager.Update();
    m_pythonZubrakShop.UpdateShopEntities();
    const uint32_t events = timer.Lap();

    m_characterManager.Update();
    m_renderTargetManager.UpdateModels();
    const uint32_t characters = timer.Lap();

    m_effectManager.Update();
    m_effectManager.UpdateSound();
    const uint32_t effects = timer.Lap();

    m_flyingManager.Update();
    const uint32_t flying = timer.Lap();

    m_pythonItem.Update(x, y);
    const uint32_t items = timer.Lap();

    m_pythonPlayer.Update();
    const uint32_t player = timer.Lap();

    // Read a second time, because the character and player updates above may have moved the
    // character. The camera would otherwise trail one step behind.
    m_pythonPlayer.GetMainCharacterPosition(&centre);
    SetCenterPosition(centre.x, centre.y, centre.z);
    const uint32_t centring = timer.Lap();

    // Steps under 6 ms are not written, so the trace holds the slow ones only.
    if (!GetApplicationSwitches().renderPerformanceTrace || timer.Total() < 6)
        return;
    m_updateTrace.WriteBlock(fmt::format("GU.Total {} (Time {})\nGU.GMP {}\nGU.SCR {}\nGU.MPS {}\nGU.BG {}\nGU.GEM {}\n"
                                         "GU.CHR {}\nGU.EFT {}\nGU.FLY {}\nGU.ITM {}\nGU.PLR {}\nGU.POS {}\n",
                                         timer.Total(), timer.Now(), mouse, frustum, position, background, events,
                                         characters, effects, flying, items, player, centring));
}

void CPythonApplication::RenderGame()
{
    if (GetApplicationSwitches().renderPerformanceTrace)
    {
        RenderGameTraced();
        return;
    }
    m_renderTargetManager.RenderBackgrounds();
    // Set before the culling, so that the culling and the world passes work with the same
    // projection.
    SetGamePerspective();
    if (CCullingManager* culling = CCullingManager::InstancePtr())
        culling->Process();
    // Models are deformed before the shadow texture and the character pass, so that both show this
    // frame's pose.
    m_characterManager.Deform();
    m_renderTargetManager.DeformModels();
    m_pythonBackground.RenderCharacterShadowToTexture();
    m_pythonGraphic.SetGameRenderState();
    m_pythonGraphic.PushState();
    SetPickingCursor();

    m_pythonBackground.RenderSky();
    m_pythonBackground.RenderBeforeLensFlare();
    m_pythonBackground.RenderCloud();
    m_pythonBackground.BeginEnvironment();
    m_pythonBackground.Render();
    // Characters have their own light, and the background's light is set again before the water. A
    // pass moved across either call would be lit by the wrong one.
    m_pythonBackground.SetCharacterDirLight();
    m_characterManager.Render();
    // The previews' models draw into their targets once the world's characters are drawn.
    m_renderTargetManager.RenderModels();
    m_pythonBackground.SetBackgroundDirLight();
    m_pythonBackground.RenderWater();
    m_pythonBackground.RenderSnowAndRain();
    m_pythonBackground.RenderEffect();
    m_pythonBackground.EndEnvironment();
    // Drawn after the environment is closed. The outdoor map is tested as well, since a ready map
    // need not give one.
    if (ShaderFx::Settings().grass > 0 && m_pythonBackground.IsMapReady())
        if (CMapOutdoor* outdoor = m_pythonBackground.GetOutdoorMap())
            outdoor->RenderGroundCover();

    m_pythonZubrakShop.RenderShopEntities();
    m_effectManager.Render();
    m_pythonItem.Render();
    m_flyingManager.Render();
    // The environment is opened a second time for the blockers alone, after the effects and items,
    // and each Begin needs its End.
    m_pythonBackground.BeginEnvironment();
    m_pythonBackground.RenderPCBlocker();
    m_pythonBackground.EndEnvironment();
    SorelWorldTV::Tick(CGraphicBase::GetDevice());
    m_pythonBackground.RenderAfterLensFlare();
    // Comes last, because it works on the finished picture of the world.
    RenderPostEffect(m_pythonPlayer);
}

// The same passes timed one by one (without snow and rain, grass, shops and the post effects),
// so that a slow part of the frame shows in the trace.
void CPythonApplication::RenderGameTraced()
{
    if (CInputKeyboard::IsPressed(platform::DIK_Z))
        CStateManager::Instance().SetRenderState(D3DRS_FILLMODE, D3DFILL_SOLID);
    CStepTimer timer;
    m_characterManager.Deform();
    m_renderTargetManager.DeformModels();
    const uint32_t deform = timer.Lap();
    // Timed as models but printed under the label GR.EFT.UP.
    m_renderTargetManager.RenderBackgrounds();
    const uint32_t models = timer.Lap();
    m_pythonBackground.RenderCharacterShadowToTexture();
    const uint32_t shadow = timer.Lap();
    m_pythonGraphic.SetGameRenderState();
    m_pythonGraphic.PushState();
    const uint32_t state = timer.Lap();
    SetGamePerspective();
    if (CCullingManager* culling = CCullingManager::InstancePtr())
        culling->Process();
    SetPickingCursor();
    // Covers the perspective and the picking cursor as well as the culling.
    const uint32_t culling = timer.Lap();
    m_pythonBackground.RenderSky();
    const uint32_t sky = timer.Lap();
    m_pythonBackground.RenderBeforeLensFlare();
    const uint32_t lensFlare = timer.Lap();
    m_pythonBackground.RenderCloud();
    const uint32_t cloud = timer.Lap();
    m_pythonBackground.BeginEnvironment();
    m_pythonBackground.Render();
    m_pythonBackground.SetCharacterDirLight();
    const uint32_t map = timer.Lap();
    m_characterManager.Render();
    m_renderTargetManager.RenderModels();
    const uint32_t characters = timer.Lap();
    m_pythonBackground.SetBackgroundDirLight();
    m_pythonBackground.RenderWater();
    const uint32_t water = timer.Lap();
    m_pythonBackground.RenderEffect();
    m_pythonBackground.EndEnvironment();
    const uint32_t mapEffects = timer.Lap();
    m_effectManager.Render();
    const uint32_t effects = timer.Lap();
    m_pythonItem.Render();
    const uint32_t items = timer.Lap();
    m_flyingManager.Render();
    const uint32_t flying = timer.Lap();
    m_pythonBackground.BeginEnvironment();
    m_pythonBackground.RenderPCBlocker();
    m_pythonBackground.EndEnvironment();
    const uint32_t blockers = timer.Lap();
    SorelWorldTV::Tick(CGraphicBase::GetDevice());
    m_pythonBackground.RenderAfterLensFlare();
    const uint32_t afterLensFlare = timer.Lap();

    // Frames under 3 ms are not written.
    if (timer.Total() < 3)
        return;
    // The arguments must keep the order of the labels. GR.BG.LEN appears twice: the first is the
    // lens flare pass before the world, the last the one after it.
    m_renderTrace.WriteBlock(
        fmt::format("GR.Total {} (Time {})\nGR.DFM {}\nGR.EFT.UP {}\nGR.SHW {}\nGR.STT {}\nGR.CLL {}\nGR.BG.SKY {}\n"
                    "GR.BG.LEN {}\nGR.BG.CLD {}\nGR.BG.MAIN {}\nGR.CHR {}\nGR.BG.WTR {}\nGR.BG.EFT {}\nGR.EFT {}\n"
                    "GR.ITM {}\nGR.FLY {}\nGR.BG.BLK {}\nGR.BG.LEN {}\n",
                    timer.Total(), timer.Now(), deform, models, shadow, state, culling, sky, lensFlare, cloud, map,
                    characters, water, mapEffects, effects, items, flying, blockers, afterLensFlare));
}

// Picking follows the mouse the windows see.
void CPythonApplication::SetPickingCursor()
{
    // Taken from the window manager, so it can differ from the window position that UpdateGame
    // passes to the items.
    int32_t x = 0;
    int32_t y = 0;
    m_windowManager.GetMousePosition(x, y);
    m_pythonGraphic.SetCursorPosition(x, y);
}
