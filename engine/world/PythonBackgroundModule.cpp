// The background script module: the world map for the scripts (loading and warping,
// environments, view distance, shadows, weather, render passes and a few queries), each a thin
// wrapper over the background facade. A missing or unusable argument raises the bad-argument
// error, except for TextureChange and SetSkyboxMode, which answer None with the error cleared.
// It lives with the map it shows.
#include "world/PythonBackground.h"
#include "base/LogFile.h"
#include "config/PythonSystem.h"
#include "script/ScriptArguments.h"
#include "world/MapOutdoor.h"
#include "world/WorldModules.h"

#include <cstdio>
#include <string>
#include <vector>

namespace
{
using scriptbind::BindOrNone;
using scriptbind::BindOrRaise;

// A plain int copy of the enum value, so that SetVisiblePart can compare it with its int argument
// and print it with %d. Valid parts end at kPartCount - 1.
constexpr int kPartCount = CMapOutdoor::PART_NUM;
// The per-patch list of GetRenderedSplatNum is cut to this many characters.
constexpr std::size_t kSplatListLimit = 259;

// Supplies the first parameter of the wrappers that need the map. The instance is looked up
// through the singleton and not kept here, so no stale pointer outlives the application's object.
// On null the Python error is already set, and a caller only has to pass the failure on.
CPythonBackground* Background()
{
    CPythonBackground* background = CPythonBackground::InstancePtr();
    if (!background)
        Py_RaiseRuntimeError("background: the world map does not exist");
    return background;
}

// Map, warp and positions

void Initialize(CPythonBackground& background)
{
    background.Initialize();
}

// The shadow level is put to SHADOW_NONE first because the facade's Destroy keeps it; without this
// step the old level would carry over into the next Initialize. A script that sets the map up
// again has to choose its shadow level again.
void Destroy(CPythonBackground& background)
{
    background.SetShadowLevel(CPythonBackground::SHADOW_NONE);
    background.Destroy();
}

void LoadMap(CPythonBackground& background, std::string name, float x, float y, float z)
{
    background.LoadMap(name, x, y, z);
}

// The script gives coordinates in units of 100 world units, so (4693, 9642) warps to the global
// position (469300, 964200). The products are computed as int, so each argument has to stay within
// plus or minus 21474836.
void WarpTest(CPythonBackground& background, int x, int y)
{
    background.Warp(x * 100, y * 100);
}

std::string GetCurrentMapName(CPythonBackground& background)
{
    return background.GetCurrentMapNameString();
}

PyObject* GlobalPositionToLocalPosition(CPythonBackground& background, int x, int y)
{
    // The conversion works in place on its reference arguments, so it gets copies that start as
    // the global position. If the facade leaves them alone, the script gets its own input back.
    int32_t localX = x, localY = y;
    background.GlobalPositionToLocalPosition(localX, localY);
    return Py_BuildValue("(ii)", localX, localY);
}

// Shared by the two map lookups so that a hit and a miss have the same shape, a name and two
// integers. Null means that a Python error is pending.
PyObject* MapInfoTuple(const std::string& name, int a, int b)
{
    PyObject* text = Py_BuildText(name);
    if (!text)
        return nullptr;
    // The N format takes over the reference to the text, so it must not be released here. With O
    // in its place the string would leak on each call.
    return Py_BuildValue("(Nii)", text, a, b);
}

// A position outside every known map gives ("", 0, 0) and neither None nor an error. Scripts
// should test the name, since a base of (0, 0) can also belong to a real map.
PyObject* GlobalPositionToMapInfo(CPythonBackground& background, int x, int y)
{
    const CMapManager::TMapInfo* info = background.GlobalPositionToMapInfo(x, y);
    if (!info)
        return MapInfoTuple("", 0, 0);
    return MapInfoTuple(info->m_strName, info->m_lBaseX, info->m_lBaseY);
}

// Uses the same lookup and the same miss value as GlobalPositionToMapInfo, but returns the map's
// size where that one returns its base. The numbers are passed on in the units of the map info,
// without scaling.
PyObject* GlobalPositionToSizeInfo(CPythonBackground& background, int x, int y)
{
    const CMapManager::TMapInfo* info = background.GlobalPositionToMapInfo(x, y);
    if (!info)
        return MapInfoTuple("", 0, 0);
    return MapInfoTuple(info->m_strName, info->m_dwSizeX, info->m_dwSizeY);
}

void RegisterDungeonMapName(CPythonBackground& background, std::string name)
{
    background.RegisterDungeonMapName(name.c_str());
}

float GetHeight(CPythonBackground& background, float x, float y)
{
    return background.GetHeight(x, y);
}

PyObject* GetPickingPoint(CPythonBackground& background)
{
    // Starts at zero because the result of the pick is not reported to the script: a pick that
    // fails without writing the point comes back as (0, 0, 0).
    D3DXVECTOR3 point(0.0f, 0.0f, 0.0f);
    // The y sign is flipped only for a real hit, so a hit at (100, -250, 30) reaches the script as
    // (100, 250, 30).
    if (background.GetPickingPoint(&point))
        point.y = -point.y;
    return Py_BuildValue("(fff)", double(point.x), double(point.y), double(point.z));
}

int GetShadowMapColor(CPythonBackground& background, float x, float y)
{
    // The qualified name goes past the facade's override, which casts the colour to uint32_t, to
    // the map manager's own version. The script gets a signed int, so a colour with its top bit
    // set is negative: 0xFF808080 arrives as -8355712.
    return background.CMapManager::GetShadowMapColor(x, y);
}

void TextureChange(CPythonBackground& background, std::string fileName)
{
    // Without an outdoor map the call does nothing, and the script still gets None.
    if (CMapOutdoor* map = background.GetOutdoorMap())
        map->TextureChange(fileName.c_str());
}

// Environment and sky

void RegisterEnvironmentData(CPythonBackground& background, int index, std::string fileName)
{
    // A failed registration is only written to the log; the script gets no exception and carries
    // on with its next line.
    if (!background.RegisterEnvironmentData(index, fileName.c_str()))
        TraceError("background.RegisterEnvironmentData(iIndex=%d, szEnvironmentFileName=%s)", index, fileName.c_str());
}

void SetEnvironmentData(CPythonBackground& background, int index)
{
    const EnvironmentData* environment = nullptr;
    // The environment is switched only when the index is found, so an unknown index leaves the
    // current one in place. The cast is there because the getter hands out a const pointer while
    // the setter takes a non-const one.
    if (background.GetEnvironmentData(index, &environment))
        background.SetEnvironmentData(const_cast<EnvironmentData*>(environment));
}

void BeginEnvironment(CPythonBackground& background)
{
    background.BeginEnvironment();
}

void EndEnvironment(CPythonBackground& background)
{
    background.EndEnvironment();
}

void SetCharacterDirLight(CPythonBackground& background)
{
    background.SetCharacterDirLight();
}

void SetBackgroundDirLight(CPythonBackground& background)
{
    background.SetBackgroundDirLight();
}

void SetSkyboxMode(CPythonBackground& background, int mode)
{
    background.ChangeSkyBoxMode(mode);
}

void SetFogMode(CPythonBackground& background, int on)
{
    // Switches arrive from scripts as integers, and every non-zero value, negative ones included,
    // means on. The other on/off wrappers follow the same rule.
    background.SetFogMode(on != 0);
}

bool GetFogMode(CPythonBackground& background)
{
    return background.GetFogMode();
}

void EnableSnow(CPythonBackground& background, int on)
{
    if (on != 0)
        background.EnableSnow();
    else
        background.DisableSnow();
}

void SetXMasTree(CPythonBackground& background, int level)
{
    // The facade stores the level and keeps it through Destroy, so it can be set before the map
    // that shows the tree is loaded.
    background.SetXMasTree(level);
}

// View distance, shadows and parts

void SetViewDistanceSet(CPythonBackground& background, int index, float farClip)
{
    // Only the far clip can be given from here. The fog start and end that GetDistanceSetInfo
    // reports are not arguments of this call.
    background.SetViewDistanceSet(index, farClip);
}

void SelectViewDistanceNum(CPythonBackground& background, int index)
{
    background.SelectViewDistanceNum(index);
}

float GetFarClip(CPythonBackground& background)
{
    return background.GetFarClip();
}

PyObject* GetDistanceSetInfo(CPythonBackground& background)
{
    int32_t index = 0;
    float fogStart = 0.0f, fogEnd = 0.0f, farClip = 0.0f;
    background.GetDistanceSetInfo(&index, &fogStart, &fogEnd, &farClip);
    // Scripts unpack this by position: set index, fog start, fog end, far clip. The f format reads
    // a double from the variable arguments, hence the conversions.
    return Py_BuildValue("(ifff)", index, double(fogStart), double(fogEnd), double(farClip));
}

void SetShadowLevel(CPythonBackground& background, int level)
{
    // The facade's bool result is dropped, and the module offers no getter for the level, so a
    // script is not told whether the level was taken.
    background.SetShadowLevel(level);
}

uint32_t GetRenderShadowTime(CPythonBackground& background)
{
    // The value belongs to the character shadow pass and starts at 0, so read it after
    // RenderCharacterShadowToTexture to get the current frame's time.
    return background.GetRenderShadowTime();
}

PyObject* SetVisiblePart(CPythonBackground& background, int part, int visible)
{
    // Checked before the facade is called, so a part number at or above the count changes nothing
    // and raises a RuntimeError. The wrapper returns PyObject* rather than void so that it can
    // report this.
    if (part >= kPartCount)
        return Py_RaiseRuntimeError("ePart(%d)<background.PART_NUM(%d)", part, kPartCount);
    background.SetVisiblePart(part, visible != 0);
    return Py_BuildNone();
}

PyObject* SetSplatLimit(CPythonBackground& background, int count)
{
    // Zero is accepted; only negative counts are refused. The message shows the broken condition
    // with its value, for example iSplatNum(-1)>=0.
    if (count < 0)
        return Py_RaiseRuntimeError("background.SetSplatLimit(iSplatNum(%d)>=0)", count);
    background.SetSplatLimit(count);
    return Py_BuildNone();
}

void SetRenderSort(CPythonBackground& background, int mode)
{
    background.SetRenderSort(mode);
}

void SetTransparentTree(CPythonBackground& background, int on)
{
    background.SetTransparentTree(on != 0);
}

void EnableSoftwareTiling(CPythonBackground& background, int on)
{
    background.EnableSoftwareTiling(on != 0);
    // The choice is kept in two places, the map manager and the system settings. When the settings
    // object does not exist, only the map side changes.
    if (CPythonSystem* system = CPythonSystem::InstancePtr())
        system->SetSoftwareTiling(on != 0);
}

// Reads the map manager's static flag and not the system settings, so it needs no world map and is
// bound without Background.
bool IsSoftwareTiling()
{
    return CMapManager::IsSoftwareTiling();
}

// Per frame and statistics

void Update(CPythonBackground& background, float x, float y, float z)
{
    // The position goes through with no sign change, so the script has to pass actor coordinates,
    // with world y negated.
    background.Update(x, y, z);
}

void Render(CPythonBackground& background)
{
    // None of the render wrappers checks the order of the passes; the caller has to keep it. The
    // order of the entries in s_methods is not the render order.
    background.Render();
}

void RenderCharacterShadowToTexture(CPythonBackground& background)
{
    background.RenderCharacterShadowToTexture();
}

void RenderSky(CPythonBackground& background)
{
    background.RenderSky();
}

void RenderCloud(CPythonBackground& background)
{
    background.RenderCloud();
}

void RenderBeforeLensFlare(CPythonBackground& background)
{
    background.RenderBeforeLensFlare();
}

void RenderAfterLensFlare(CPythonBackground& background)
{
    background.RenderAfterLensFlare();
}

void RenderPCBlocker(CPythonBackground& background)
{
    background.RenderPCBlocker();
}

void RenderWater(CPythonBackground& background)
{
    background.RenderWater();
}

void RenderEffect(CPythonBackground& background)
{
    background.RenderEffect();
}

void RenderCollision(CPythonBackground& background)
{
    background.RenderCollision();
}

// Does nothing, but keeps the name callable for scripts. It takes no background, so it works
// without a world map too.
void RenderDungeon() {}

// The value is ignored, yet a call still has to pass one integer, because the binding reads its
// arguments from this signature.
void SetBGLoading(int) {}

PyObject* GetRenderedGraphicThingInstanceNum(CPythonBackground& background)
{
    int32_t first = 0, second = 0;
    background.GetRenderedGraphicThingInstanceNum(&first, &second);
    return Py_BuildValue("(ii)", first, second);
}

PyObject* GetRenderedSplatNum(CPythonBackground& background)
{
    int32_t layers = 0, patches = 0;
    float ratio = 0.0f;
    // The call returns the numbers for the list and fills the two counts and the ratio through its
    // pointers. The counts are passed on whole even when the list below is cut.
    const std::vector<int32_t> numbers = background.GetRenderedSplatNum(&layers, &patches, &ratio);
    std::string list;
    for (const int32_t number : numbers)
    {
        const std::string piece = std::to_string(number) + " ";
        // The length is tested before a piece is added, so the cut falls between numbers and never
        // inside one. With three-digit numbers each piece has 4 characters: 64 of them make 256,
        // and the next would make 260, over the limit of 259, so it stops there. Every number kept
        // is followed by a space, the last one too.
        if (list.size() + piece.size() > kSplatListLimit)
            break;
        list += piece;
    }
    PyObject* text = Py_BuildText(list);
    if (!text)
        return nullptr;
    // As in MapInfoTuple, N hands the text's reference to the tuple.
    return Py_BuildValue("(iifN)", layers, patches, double(ratio), text);
}

void VisibleGuildArea(CPythonBackground& background)
{
    background.VisibleGuildArea();
}

void DisableGuildArea(CPythonBackground& background)
{
    background.DisableGuildArea();
}

// The C++ parameters after the background are what a script must pass, so changing a wrapper's
// signature changes the script call. IsSoftwareTiling, RenderDungeon and SetBGLoading are bound
// without Background and so run without a world map. Python reads the table up to the null entry,
// which has to stay last, and the table must live as long as the module, hence its static storage.
PyMethodDef s_methods[] = {
    {"Initialize", BindOrRaise<Initialize, Background>, METH_VARARGS, nullptr},
    {"Destroy", BindOrRaise<Destroy, Background>, METH_VARARGS, nullptr},
    {"LoadMap", BindOrRaise<LoadMap, Background>, METH_VARARGS, nullptr},
    {"WarpTest", BindOrRaise<WarpTest, Background>, METH_VARARGS, nullptr},
    {"GetCurrentMapName", BindOrRaise<GetCurrentMapName, Background>, METH_VARARGS, nullptr},
    {"GlobalPositionToLocalPosition", BindOrRaise<GlobalPositionToLocalPosition, Background>, METH_VARARGS, nullptr},
    {"GlobalPositionToMapInfo", BindOrRaise<GlobalPositionToMapInfo, Background>, METH_VARARGS, nullptr},
    {"GlobalPositionToSizeInfo", BindOrRaise<GlobalPositionToSizeInfo, Background>, METH_VARARGS, nullptr},
    {"RegisterDungeonMapName", BindOrRaise<RegisterDungeonMapName, Background>, METH_VARARGS, nullptr},
    {"GetHeight", BindOrRaise<GetHeight, Background>, METH_VARARGS, nullptr},
    {"GetPickingPoint", BindOrRaise<GetPickingPoint, Background>, METH_VARARGS, nullptr},
    {"GetShadowMapColor", BindOrRaise<GetShadowMapColor, Background>, METH_VARARGS, nullptr},
    {"TextureChange", BindOrNone<TextureChange, Background>, METH_VARARGS, nullptr},
    {"RegisterEnvironmentData", BindOrRaise<RegisterEnvironmentData, Background>, METH_VARARGS, nullptr},
    {"SetEnvironmentData", BindOrRaise<SetEnvironmentData, Background>, METH_VARARGS, nullptr},
    {"BeginEnvironment", BindOrRaise<BeginEnvironment, Background>, METH_VARARGS, nullptr},
    {"EndEnvironment", BindOrRaise<EndEnvironment, Background>, METH_VARARGS, nullptr},
    {"SetCharacterDirLight", BindOrRaise<SetCharacterDirLight, Background>, METH_VARARGS, nullptr},
    {"SetBackgroundDirLight", BindOrRaise<SetBackgroundDirLight, Background>, METH_VARARGS, nullptr},
    {"SetSkyboxMode", BindOrNone<SetSkyboxMode, Background>, METH_VARARGS, nullptr},
    {"SetFogMode", BindOrRaise<SetFogMode, Background>, METH_VARARGS, nullptr},
    {"GetFogMode", BindOrRaise<GetFogMode, Background>, METH_VARARGS, nullptr},
    {"EnableSnow", BindOrRaise<EnableSnow, Background>, METH_VARARGS, nullptr},
    {"SetXMasTree", BindOrRaise<SetXMasTree, Background>, METH_VARARGS, nullptr},
    {"SetViewDistanceSet", BindOrRaise<SetViewDistanceSet, Background>, METH_VARARGS, nullptr},
    {"SelectViewDistanceNum", BindOrRaise<SelectViewDistanceNum, Background>, METH_VARARGS, nullptr},
    {"GetFarClip", BindOrRaise<GetFarClip, Background>, METH_VARARGS, nullptr},
    {"GetDistanceSetInfo", BindOrRaise<GetDistanceSetInfo, Background>, METH_VARARGS, nullptr},
    {"SetShadowLevel", BindOrRaise<SetShadowLevel, Background>, METH_VARARGS, nullptr},
    {"GetRenderShadowTime", BindOrRaise<GetRenderShadowTime, Background>, METH_VARARGS, nullptr},
    {"SetVisiblePart", BindOrRaise<SetVisiblePart, Background>, METH_VARARGS, nullptr},
    {"SetSplatLimit", BindOrRaise<SetSplatLimit, Background>, METH_VARARGS, nullptr},
    {"SetRenderSort", BindOrRaise<SetRenderSort, Background>, METH_VARARGS, nullptr},
    {"SetTransparentTree", BindOrRaise<SetTransparentTree, Background>, METH_VARARGS, nullptr},
    {"EnableSoftwareTiling", BindOrRaise<EnableSoftwareTiling, Background>, METH_VARARGS, nullptr},
    {"IsSoftwareTiling", BindOrRaise<IsSoftwareTiling>, METH_VARARGS, nullptr},
    {"Update", BindOrRaise<Update, Background>, METH_VARARGS, nullptr},
    {"Render", BindOrRaise<Render, Background>, METH_VARARGS, nullptr},
    {"RenderCharacterShadowToTexture", BindOrRaise<RenderCharacterShadowToTexture, Background>, METH_VARARGS, nullptr},
    {"RenderSky", BindOrRaise<RenderSky, Background>, METH_VARARGS, nullptr},
    {"RenderCloud", BindOrRaise<RenderCloud, Background>, METH_VARARGS, nullptr},
    {"RenderWater", BindOrRaise<RenderWater, Background>, METH_VARARGS, nullptr},
    {"RenderPCBlocker", BindOrRaise<RenderPCBlocker, Background>, METH_VARARGS, nullptr},
    {"RenderEffect", BindOrRaise<RenderEffect, Background>, METH_VARARGS, nullptr},
    {"RenderCollision", BindOrRaise<RenderCollision, Background>, METH_VARARGS, nullptr},
    {"RenderBeforeLensFlare", BindOrRaise<RenderBeforeLensFlare, Background>, METH_VARARGS, nullptr},
    {"RenderAfterLensFlare", BindOrRaise<RenderAfterLensFlare, Background>, METH_VARARGS, nullptr},
    {"RenderDungeon", BindOrRaise<RenderDungeon>, METH_VARARGS, nullptr},
    {"SetBGLoading", BindOrRaise<SetBGLoading>, METH_VARARGS, nullptr},
    {"GetRenderedSplatNum", BindOrRaise<GetRenderedSplatNum, Background>, METH_VARARGS, nullptr},
    {"GetRenderedGraphicThingInstanceNum", BindOrRaise<GetRenderedGraphicThingInstanceNum, Background>, METH_VARARGS,
     nullptr},
    {"VisibleGuildArea", BindOrRaise<VisibleGuildArea, Background>, METH_VARARGS, nullptr},
    {"DisableGuildArea", BindOrRaise<DisableGuildArea, Background>, METH_VARARGS, nullptr},
    {nullptr, nullptr, 0, nullptr},
};

// The size of -1 tells Python that the module keeps its state in globals and cannot be set up
// separately for sub-interpreters.
PyModuleDef s_module = {
    PyModuleDef_HEAD_INIT, "background", nullptr, -1, s_methods, nullptr, nullptr, nullptr, nullptr};

using scriptbind::SConstant;

// The part and shadow values come from the C++ enums and follow them when they change. The sky
// mode, distance and sort values are plain numbers and have to be kept in step by hand: DISTANCE0
// to DISTANCE4 match the five sets of kViewDistanceSetCount, so a sixth set would need its own
// entry.
constexpr SConstant kConstants[] = {
    {"PART_TERRAIN", CMapOutdoor::PART_TERRAIN},
    {"PART_OBJECT", CMapOutdoor::PART_OBJECT},
    {"PART_CLOUD", CMapOutdoor::PART_CLOUD},
    {"PART_WATER", CMapOutdoor::PART_WATER},
    {"PART_TREE", CMapOutdoor::PART_TREE},
    {"PART_SKY", CMapOutdoor::PART_SKY},
    {"SKY_RENDER_MODE_DEFAULT", 0},
    {"SKY_RENDER_MODE_DIFFUSE", 1},
    {"SKY_RENDER_MODE_TEXTURE", 2},
    {"SKY_RENDER_MODE_MODULATE", 3},
    {"SKY_RENDER_MODE_MODULATE2X", 4},
    {"SKY_RENDER_MODE_MODULATE4X", 5},
    {"SHADOW_NONE", CPythonBackground::SHADOW_NONE},
    {"SHADOW_GROUND", CPythonBackground::SHADOW_GROUND},
    {"SHADOW_GROUND_AND_SOLO", CPythonBackground::SHADOW_GROUND_AND_SOLO},
    {"SHADOW_ALL", CPythonBackground::SHADOW_ALL},
    {"SHADOW_ALL_HIGH", CPythonBackground::SHADOW_ALL_HIGH},
    {"SHADOW_ALL_MAX", CPythonBackground::SHADOW_ALL_MAX},
    {"DISTANCE0", 0},
    {"DISTANCE1", 1},
    {"DISTANCE2", 2},
    {"DISTANCE3", 3},
    {"DISTANCE4", 4},
    {"DISTANCE_SORT", 0},
    {"TEXTURE_SORT", 1},
};
} // namespace

// The name lacks the PyInit_ prefix that Python 3 looks for in extension files, so the host
// program has to register or call this function itself.
PyObject* initbackground()
{
    return scriptbind::CreateModuleWithConstants(s_module, kConstants);
}
