/*
 * Turns announced setting changes into calls on the parts that act on them. The object registers
 * as the settings' listener when built and withdraws when destroyed. Renderer, ground cover and
 * tree values go to static functions or straight into the renderer's settings; the rest goes to
 * singletons such as the background, the characters or the sound manager. When such a singleton
 * does not exist, the change is dropped here without an error.
 */
#include "app/SystemSettingsApplier.h"

#include "actor/PythonCharacterManager.h"
#include "app/PythonApplication.h"
#include "graphics/GroundCover.h"
#include "graphics/ShaderFx.h"
#include "graphics/StateManager.h"
#include "net/PythonNetworkStream.h"
#include "sound/SoundManager.h"
#include "ui/PythonGraphic.h"
#include "world/MapOutdoor.h"
#include "world/PythonBackground.h"
#include "world/SpeedTreeWrapper.h"

#include <cstdint>

// The settings are kept by reference and used again in the destructor, so they must outlive this
// object.
CSystemSettingsApplier::CSystemSettingsApplier(CPythonSystem& settings) : m_settings(settings)
{
    m_settings.SetListener(this);
}

CSystemSettingsApplier::~CSystemSettingsApplier()
{
    // Without this the settings would go on calling a destroyed listener.
    m_settings.SetListener(nullptr);
}

// The renderer keeps its own copy of the graphics switches; the sharpen and death-grey values
// are written directly, without the release that SetPostEffects adds.
void CSystemSettingsApplier::OnRendererSwitches(const CPythonSystem::TConfig& c)
{
    // Bound by reference: the assignments below change the renderer's own settings, not a copy.
    ShaderFx::TSettings& renderer = ShaderFx::Settings();
    GroundCover::SetWindLevel(c.iWindLevel);
    CSpeedTreeWrapper::SetWindLevel(c.iWindLevel);
    CSpeedTreeWrapper::SetTreeLight(c.iTreeLight);
    renderer.skyLight = c.iTerrainLightSky;
    // Normal maps, and fine shadows at the end, go through the same functions as their
    // single-change events instead of being written as fields.
    ShaderFx::SetNormalMapFull(c.iNormalMapFull);
    renderer.wetGround = c.iWetGround;
    renderer.sharpen = c.iSharpen;
    renderer.deathGray = c.iDeathGray;
    renderer.dungeonLight = c.iDungeonLight;
    renderer.grass = c.iGrass;
    renderer.terrainTile = c.iTerrainTile;
    ShaderFx::SetShadowFine(c.iShadowFine);
}

void CSystemSettingsApplier::OnPostEffects(int sharpen, int deathGray)
{
    ShaderFx::SetPostEffects(sharpen, deathGray);
}

void CSystemSettingsApplier::OnAnisotropy(int value)
{
    // The cast does not check the sign: -1 would arrive as 4294967295, so the value has to be zero
    // or more.
    CStateManager::SetMaxAnisotropy(static_cast<uint32_t>(value));
}

// Both must get the level; setting one alone would leave the other on the old wind.
void CSystemSettingsApplier::OnWindLevel(int value)
{
    GroundCover::SetWindLevel(value);
    CSpeedTreeWrapper::SetWindLevel(value);
}

void CSystemSettingsApplier::OnTreeLight(int value)
{
    CSpeedTreeWrapper::SetTreeLight(value);
}

// Serves the values that are plain renderer fields. There is no default case, so a new enumerator
// changes nothing until it gets a case here.
void CSystemSettingsApplier::OnShaderValue(EShaderValue which, int value)
{
    ShaderFx::TSettings& renderer = ShaderFx::Settings();
    switch (which)
    {
    case EShaderValue::SkyLight: renderer.skyLight = value; break;
    case EShaderValue::TerrainTile: renderer.terrainTile = value; break;
    case EShaderValue::WetGround: renderer.wetGround = value; break;
    case EShaderValue::Grass: renderer.grass = value; break;
    }
}

void CSystemSettingsApplier::OnGraphicsLevel(int requested)
{
    ShaderFx::SetGraphicsLevel(requested);
}

void CSystemSettingsApplier::OnNormalMapFull(int requested)
{
    ShaderFx::SetNormalMapFull(requested);
}

void CSystemSettingsApplier::OnShadowFine(int requested)
{
    ShaderFx::SetShadowFine(requested);
}

void CSystemSettingsApplier::OnDungeonLight(int value, bool changed)
{
    // Stored even when nothing changed, and before the refresh below, so that the refresh finds
    // the new value.
    ShaderFx::Settings().dungeonLight = value;
    // Only a ready map whose terrain is hidden takes its light from the option.
    CPythonBackground* background = CPythonBackground::InstancePtr();
    // Stays null without a background or a ready map, so the test of map below also covers the use
    // of background.
    const CMapOutdoor* map = background && background->IsMapReady() ? background->GetOutdoorMap() : nullptr;
    if (changed && map && !map->IsTerrainVisible())
        background->RefreshEnvironment();
}

// Only drops the ground cover; the renderer's grass field is set by OnShaderValue or
// OnRendererSwitches.
void CSystemSettingsApplier::OnGrassOff()
{
    GroundCover::Destroy();
}

void CSystemSettingsApplier::OnSkyBoxMode(int value, bool changed)
{
    // The changed flag is passed on rather than tested here, so the background also hears of a
    // value set again.
    if (CPythonBackground* background = CPythonBackground::InstancePtr())
        background->OnSkyBoxModeChanged(value, changed);
}

// Neither the event nor the call carries the level; the background has to find it itself.
void CSystemSettingsApplier::OnShadowLevel()
{
    if (CPythonBackground* background = CPythonBackground::InstancePtr())
        background->RefreshShadowLevel();
}

void CSystemSettingsApplier::OnDogMode(bool on)
{
    if (CPythonCharacterManager* characters = CPythonCharacterManager::InstancePtr())
        characters->SetDogMode(on);
}

void CSystemSettingsApplier::OnDynamicFieldOfView(bool on)
{
    if (CPythonCharacterManager* characters = CPythonCharacterManager::InstancePtr())
        characters->ApplyDynamicFieldOfView(on);
}

// No window is touched here: the inventory refresh is requested through the network stream.
void CSystemSettingsApplier::OnAnimatedWindows()
{
    if (CPythonNetworkStream* network = CPythonNetworkStream::InstancePtr())
        network->RequestRefresh(CPythonNetworkStream::REFRESH_INVENTORY);
}

void CSystemSettingsApplier::OnGamma(float factor)
{
    if (CPythonGraphic* graphic = CPythonGraphic::InstancePtr())
        graphic->SetGamma(factor);
}

void CSystemSettingsApplier::OnCursorMode(int mode)
{
    if (CPythonApplication* application = CPythonApplication::InstancePtr())
        application->SetCursorMode(mode);
}

// Without a sound manager (tools and tests that build the settings alone) the values wait in
// the settings until one reads them.
void CSystemSettingsApplier::OnVolume(float music, int soundGrade)
{
    CSoundManager* sound = CSoundManager::InstancePtr();
    if (!sound)
        return;
    // Two scales, passed on unconverted: music is a float, the sound effects an integer grade.
    sound->SetMusicVolume(music);
    sound->SetSoundVolumeGrade(soundGrade);
}
