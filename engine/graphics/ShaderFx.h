#pragma once

// Add-on shader effects of the outdoor world: sun shadows from two shadow-map cascades, the
// building and character passes that read them, the wet-ground tint and the bookkeeping that
// keeps their device state from leaking into the rest of the frame. Free functions over one
// process-wide state; every failure switches the affected effect off with one "QelGrafik: "
// error line and the world is drawn with the fixed-function look. Nothing here stops the
// program. Main thread only; the state is unguarded.
//
// The shader programs are compiled Direct3D token streams read from the packs. A device that
// cannot run them (no shader model 3.0) fails the capability test once and the effects stay off.

#include "platform/gfx/D3DX.h"

#include <cstdint>
#include <vector>

namespace ShaderFx
{
// The process-wide integers of the settings. The configuration reader writes the published
// switches here directly; the four setters below add their side effects.
struct TSettings
{
    int graphicsLevel = 0;     // 0 off, 1 shadows, 2 shadows with trees and relief textures
    int shadowCasterLevel = 1; // >0 characters, >1 buildings and terrain, >2 trees cast shadows
    int shadowSize = 1024;     // requested cascade size, 1024 or 2048
    int shadowFine = 0;        // 2048 maps and linear filtering of the maps
    int normalMapFull = 0;     // relief textures from the high-resolution folder first
    int skyLight = 0;          // per-environment sky light strength instead of the fixed one
    float fixedSkyLightStrength = 3.8f;
    float skyLightStrength = 6.0f;
    int wetGround = 1;
    int sharpen = 0;   // 0..3
    int deathGray = 0; // 0..1
    int dungeonLight = 0;
    int terrainTile = 0;
    int grass = 0; // 0 off, else the ground-cover style 1..3
};

TSettings& Settings();

// Setters (configuration reader at start, systemSetting later). Out-of-range values count as 0.
// SetGraphicsLevel tests the adapter and loads the shaders once a device exists; the
// application calls it again after creating the device.
void SetGraphicsLevel(int level);
// Stores the flag and the size setting; drops maps of another size so that the next frame
// makes them again.
void SetShadowFine(int on);
// On a change of the flag every relief texture is released and tried again from the other
// folder.
void SetNormalMapFull(int on);
// Sharpen level 0..3 and death grey 0..1 of the full-screen pass (out of range: 0). Death grey
// off also ends a running fade to grey; both off release the pass.
void SetPostEffects(int sharpen, int deathGray);

// Frame functions, called by the outdoor map's renderer in this order within a frame.
void SelectSkyLightStrength(const char* skyBoxName);
bool BeginShadowFrame(const D3DXVECTOR3& lightDirection, const D3DXVECTOR3& shadowCenter);
bool BeginShadowPass(int cascade);
void EndShadowPass();
// Inside an open shadow pass: the depth pixel shader that clips transparent texels (leaves) or
// the one that does not.
void BindShadowPixelShader(bool clip);
// The shaded terrain's "terrainbase" vertex and pixel shaders (when loaded), or none.
void BindTerrainShaders(bool on);
// The caller's note that both shadow passes of this frame opened.
void SetFrameHasShadowMaps(bool on);
bool FrameHasShadowMaps();
// Pass type 1: buildings; type 2: characters.
bool BeginPass(int type);
void EndPass();
void SetPassShaders(bool on);
void SuspendPassShaders();
void ResumePassShaders();
void SetActorColor(const D3DXVECTOR4& color, float value);
bool SetWetGroundColor(uint32_t argb);
void BindWetGround();
void UnbindWetGround();
// Once after the 3D scene: cleans state left behind and, on a fault, switches the effects off
// for the rest of the run.
void EndSceneCheck();

// The full-screen pass, once per frame after the world and its end-of-scene step and before the
// interface, when the sharpen level or death grey is on: copies the frame and draws it back
// through the "ekran" pixel shader, sharpened and faded toward grey while dead is true (death
// grey on and the player's character dead). The first failure switches it off for the run.
void RenderPostEffect(bool dead);
void ReleasePostEffect();
void DisablePostEffect(const char* reason, HRESULT result);
void ReleaseScreenCopy();
float GetDeathIntensity();
bool IsPostEffectDisabled();

// Relief (normal-map) textures for the terrain layers: a terrain texture file name is matched to
// one of 96 relief textures by a fixed table of name parts (no match: 0). The outdoor map asks
// for the reliefs of its texture set between BeginReliefStats and ReleaseUnusedRelief, which
// drops the ones no longer asked for. A missing, short or undecodable file marks its index as
// failed; the layer is then drawn with the flat normal texture.
constexpr int kReliefCount = 96;
int FindReliefIndex(const char* fileName);
// The index of the "beach" row (8), or -1.
int FindBeachReliefIndex();
int GetSharedReliefIndex();
// The file stem of a relief index, or null.
const char* GetReliefFileName(int index);
IDirect3DTexture9* LoadRelief(int index);
void BeginReliefStats();
void ReleaseUnusedRelief();
void ReleaseAllRelief();
// Increased whenever all relief textures are released; caches of relief textures key on it.
int GetReliefGeneration();
bool IsReliefTexture(IDirect3DBaseTexture9* texture);
// The flat normal texture (loaded with the shadow maps), or null.
IDirect3DTexture9* GetBlankNormal();

// The outdoor map's per-frame fog values for the passes; without fog the range falls back to
// 100000000..200000000.
void SetPassFog(const D3DXVECTOR4& color, bool fogOn, float fogStart, float fogEnd);
// Loading a map: the effects are off while its terrain is tiled in software.
void SetSoftwareTilingBlock(bool on);

// Queries.
int GetPassType();
float GetCascadeSize(int cascade);
uint32_t QueryRenderState(D3DRENDERSTATETYPE state);
// Four constant rows (the transposed light view x projection) of a cascade.
const D3DXMATRIX& GetCascadeMatrix(int cascade);
const D3DXMATRIX& GetCascadeView(int cascade);
const D3DXMATRIX& GetCascadeProjection(int cascade);
const D3DXVECTOR3& GetLightPosition();
const D3DXVECTOR3& GetShadowCenter();
const D3DXVECTOR3& GetSmoothedLightDirection();
IDirect3DTexture9* GetCascadeTexture(int cascade);
bool IsR32FFilterable();
bool AreShadersLoaded();
bool IsRunBlocked();
bool IsOwnTexture(IDirect3DBaseTexture9* texture);

// Lifetime.
void Shutdown();
void ReleaseDeviceResources();
void ReleaseShadowMaps();
// Application end, after Shutdown: drops the saved device-state references of open passes and
// returns the whole state to its start values.
void DestroyStates();
void AddTiming(int slot, double milliseconds);

// Steps exposed for the loaders and tests.
bool CheckCapabilities();
bool LoadShaders();
void ReleaseShaders();
// Reads a shader token stream from the packs into words; on failure gives the reason text.
bool LoadShaderFile(const char* fileName, uint32_t versionToken, std::vector<uint32_t>& words, const char** reason);
// The token-stream checks alone: length at least 8 and a multiple of 4, the version token first
// and the end token last.
bool IsValidShaderStream(const void* data, uint32_t size, uint32_t versionToken, const char** reason);
bool CreateShadowMaps(uint32_t size);
bool LoadBlankNormal();
void ReleaseBlankNormal();
void UnbindTexture(IDirect3DBaseTexture9* texture);
void UnbindAllOwnTextures();
bool FillTexture(IDirect3DTexture9* texture, uint32_t argb);
} // namespace ShaderFx
