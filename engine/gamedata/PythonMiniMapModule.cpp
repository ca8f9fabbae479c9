// The miniMap script module: the minimap and atlas windows drive the minimap through it, the
// dungeon list posts boss marks and the automatic-play window its hunting state. A bad argument
// list does nothing and answers None.
#include "gamedata/GameDataModules.h"

#include "base/LogFile.h"
#include "gamedata/PythonMiniMap.h"
#include "gamedata/PythonMiniMapSupport.h"
#include "script/ScriptArguments.h"

#include <cmath>

namespace
{
using namespace scriptbind;
using scriptbind::TObject;
using minimap::ToMapCoordinate;

// Hands script calls on to the single minimap object and turns its answers into Python values.
// Each entry of the method table pairs a typed function with the MiniMap getter; the binding
// template reads the script's arguments, fetches the minimap through the getter and calls the
// function with both. The functions hold no state themselves: what one call sets, a later one
// finds in the minimap object. Most simply forward, while the queries build tuples that open with
// a found flag, and a few convert numbers on the way in.
CPythonMiniMap* MiniMap()
{
    return Require<CPythonMiniMap>("miniMap: the minimap");
}

void SetScale(CPythonMiniMap& minimap, float scale)
{
    minimap.SetScale(scale);
}

void ScaleUp(CPythonMiniMap& minimap)
{
    minimap.ScaleUp();
}

void ScaleDown(CPythonMiniMap& minimap)
{
    minimap.ScaleDown();
}

void SetMiniMapSize(CPythonMiniMap& minimap, float width, float height)
{
    minimap.SetMiniMapSize(width, height);
}

void SetCenterPosition(CPythonMiniMap& minimap, float x, float y)
{
    minimap.SetCenterPosition(x, y);
}

void Destroy(CPythonMiniMap& minimap)
{
    minimap.Destroy();
}

void Create(CPythonMiniMap& minimap)
{
    minimap.Create();
}

void Update(CPythonMiniMap& minimap, float x, float y)
{
    minimap.Update(x, y);
}

void Render(CPythonMiniMap& minimap, float x, float y)
{
    minimap.Render(x, y);
}

void Show(CPythonMiniMap& minimap)
{
    minimap.Show();
}

void Hide(CPythonMiniMap& minimap)
{
    minimap.Hide();
}

bool IsShow(CPythonMiniMap& minimap)
{
    return minimap.IsShow();
}

// Answers (found, name, x, y, colour). Both outcomes give five fields, so a script can unpack the
// tuple before it tests the flag; a miss carries an empty name and zeros.
PyObject* GetInfo(CPythonMiniMap& minimap, float screenX, float screenY)
{
    std::string name;
    float x = 0.0f;
    float y = 0.0f;
    uint32_t color = 0;
    if (!minimap.GetInfo(screenX, screenY, name, &x, &y, &color))
        return Py_BuildValue("(iNiiI)", 0, Py_BuildText(""), 0, 0, 0u);
    // The format letters must match the C types passed: ToMapCoordinate returns long, hence l here
    // where the miss above passes plain int zeros with i. N hands over the new text object's
    // reference, so it needs no release. A world x of 25650.7 is floored to 25650 and shown as
    // 256.
    return Py_BuildValue("(iNllI)", 1, Py_BuildText(name), ToMapCoordinate(x), ToMapCoordinate(y), color);
}

// A failed load is only logged; the script gets no result that tells it so.
void LoadAtlas(CPythonMiniMap& minimap)
{
    if (!minimap.LoadAtlas())
        TraceError("CPythonMiniMap::Instance().LoadAtlas() Failed");
}

void UpdateAtlas(CPythonMiniMap& minimap)
{
    minimap.UpdateAtlas();
}

void RenderAtlas(CPythonMiniMap& minimap, float x, float y)
{
    minimap.RenderAtlas(x, y);
}

void ShowAtlas(CPythonMiniMap& minimap)
{
    minimap.ShowAtlas();
}

void HideAtlas(CPythonMiniMap& minimap)
{
    minimap.HideAtlas();
}

bool IsShowAtlas(CPythonMiniMap& minimap)
{
    return minimap.IsShowAtlas();
}

bool IsAtlas(CPythonMiniMap& minimap)
{
    return minimap.IsAtlas();
}

// Answers eight fields on both paths: found, text, x, y, colour, guild id, seconds and the boss
// flag.
PyObject* GetAtlasInfo(CPythonMiniMap& minimap, float screenX, float screenY)
{
    CPythonMiniMap::SAtlasInfo info;
    const bool found = minimap.GetAtlasInfo(screenX, screenY, info);
    // Unlike GetInfo, a miss still reports the position held in info, so info.x and info.y must
    // have a value even when the minimap finds no mark there. The other fields are blank or zero.
    if (!found)
        return Py_BuildValue("(iNlliiii)", 0, Py_BuildText(""), ToMapCoordinate(info.x), ToMapCoordinate(info.y), 0, 0,
                             0, 0);
    return Py_BuildValue("(iNllIIII)", 1, Py_BuildText(info.text), ToMapCoordinate(info.x), ToMapCoordinate(info.y),
                         info.color, info.guildId, info.seconds, info.isBoss);
}

PyObject* GetAtlasSize(CPythonMiniMap& minimap)
{
    float width = 0.0f;
    float height = 0.0f;
    if (!minimap.GetAtlasSize(&width, &height))
        return Py_BuildValue("(iii)", 0, 0, 0);
    // Fractions are dropped downwards before the values become integers, so a width of 512.9 is
    // reported as 512. The leading 1 tells a real size from the all-zero answer above.
    return Py_BuildValue("(iii)", 1, int(std::floor(width)), int(std::floor(height)));
}

// Marks made here have the type TYPE_WAYPOINT, whatever the script passes. A negative id wraps, -1
// becoming 4294967295; RemoveWayPoint converts in the same way, so the same script id names the
// same mark in both calls.
void AddWayPoint(CPythonMiniMap& minimap, int id, float x, float y, const std::string& text)
{
    minimap.AddWayPoint(CPythonMiniMap::TYPE_WAYPOINT, static_cast<uint32_t>(id), x, y, text, 0);
}

void RemoveWayPoint(CPythonMiniMap& minimap, int id)
{
    minimap.RemoveWayPoint(static_cast<uint32_t>(id));
}

void RegisterAtlasWindow(CPythonMiniMap& minimap, TObject window)
{
    minimap.RegisterAtlasWindow(window.object);
}

void UnregisterAtlasWindow(CPythonMiniMap& minimap)
{
    minimap.UnregisterAtlasWindow();
}

// Truncation toward zero of a script's float; one outside the 32-bit range (or NaN) gives 0.
uint32_t TruncateToInteger(float value)
{
    // Written as a negated range test because a NaN fails both comparisons and so lands in the
    // return of 0. The upper bound is exactly 2 to the power 31, which a float can hold, whereas
    // 2147483647 can't be held.
    if (!(value > -2147483648.0f && value < 2147483648.0f))
        return 0;
    // The signed step matters: converting a negative float straight to an unsigned type is
    // undefined in C++. With it, -3.7 becomes -3 and then wraps to 4294967293.
    return static_cast<uint32_t>(static_cast<int32_t>(value));
}

int GetGuildAreaID(CPythonMiniMap& minimap, float x, float y)
{
    return minimap.GetGuildAreaID(TruncateToInteger(x), TruncateToInteger(y));
}

// Script integers are signed, so each is converted to the unsigned width the minimap takes. The
// state keeps only its low byte: 2 stays 2, but 256 would arrive as 0.
void UpdateBossMark(CPythonMiniMap& minimap, int id, int vnum, const std::string& name, int x, int y, int state,
                    int seconds)
{
    minimap.UpdateBossMark(static_cast<uint32_t>(id), static_cast<uint32_t>(vnum), name, static_cast<uint32_t>(x),
                           static_cast<uint32_t>(y), static_cast<uint8_t>(state), static_cast<uint32_t>(seconds));
}

void ClearBossMarks(CPythonMiniMap& minimap)
{
    minimap.ClearBossMarks();
}

void SetAutoHuntRange(CPythonMiniMap& minimap, float range)
{
    minimap.SetAutoHuntRange(range);
}

// Takes an integer rather than a bool; any value but 0, negative ones included, switches the range
// on.
void SetAutoHuntRangeStatus(CPythonMiniMap& minimap, int on)
{
    minimap.SetAutoHuntRangeStatus(on != 0);
}

void SetAutoHuntStatus(CPythonMiniMap& minimap, int on)
{
    minimap.SetAutoHuntStatus(on != 0);
}

void UpdateAutoHuntPosition(CPythonMiniMap& minimap)
{
    minimap.UpdateAutoHuntPosition();
}

// The quoted names are what scripts call, and they are case-sensitive: isShow and isShowAtlas
// start with a small letter, IsAtlas with a capital. Python keeps pointers into this array, so it
// must live as long as the module. The null entry at the end stops Python's scan and must stay
// last.
PyMethodDef s_methods[] = {
    {"SetScale", BindOrNone<SetScale, MiniMap>, METH_VARARGS, nullptr},
    {"ScaleUp", BindOrNone<ScaleUp, MiniMap>, METH_VARARGS, nullptr},
    {"ScaleDown", BindOrNone<ScaleDown, MiniMap>, METH_VARARGS, nullptr},
    {"SetMiniMapSize", BindOrNone<SetMiniMapSize, MiniMap>, METH_VARARGS, nullptr},
    {"SetCenterPosition", BindOrNone<SetCenterPosition, MiniMap>, METH_VARARGS, nullptr},
    {"Destroy", BindOrNone<Destroy, MiniMap>, METH_VARARGS, nullptr},
    {"Create", BindOrNone<Create, MiniMap>, METH_VARARGS, nullptr},
    {"Update", BindOrNone<Update, MiniMap>, METH_VARARGS, nullptr},
    {"Render", BindOrNone<Render, MiniMap>, METH_VARARGS, nullptr},
    {"Show", BindOrNone<Show, MiniMap>, METH_VARARGS, nullptr},
    {"Hide", BindOrNone<Hide, MiniMap>, METH_VARARGS, nullptr},
    {"isShow", BindOrNone<IsShow, MiniMap>, METH_VARARGS, nullptr},
    {"GetInfo", BindOrNone<GetInfo, MiniMap>, METH_VARARGS, nullptr},
    {"LoadAtlas", BindOrNone<LoadAtlas, MiniMap>, METH_VARARGS, nullptr},
    {"UpdateAtlas", BindOrNone<UpdateAtlas, MiniMap>, METH_VARARGS, nullptr},
    {"RenderAtlas", BindOrNone<RenderAtlas, MiniMap>, METH_VARARGS, nullptr},
    {"ShowAtlas", BindOrNone<ShowAtlas, MiniMap>, METH_VARARGS, nullptr},
    {"HideAtlas", BindOrNone<HideAtlas, MiniMap>, METH_VARARGS, nullptr},
    {"isShowAtlas", BindOrNone<IsShowAtlas, MiniMap>, METH_VARARGS, nullptr},
    {"IsAtlas", BindOrNone<IsAtlas, MiniMap>, METH_VARARGS, nullptr},
    {"GetAtlasInfo", BindOrNone<GetAtlasInfo, MiniMap>, METH_VARARGS, nullptr},
    {"GetAtlasSize", BindOrNone<GetAtlasSize, MiniMap>, METH_VARARGS, nullptr},
    {"AddWayPoint", BindOrNone<AddWayPoint, MiniMap>, METH_VARARGS, nullptr},
    {"RemoveWayPoint", BindOrNone<RemoveWayPoint, MiniMap>, METH_VARARGS, nullptr},
    {"RegisterAtlasWindow", BindOrNone<RegisterAtlasWindow, MiniMap>, METH_VARARGS, nullptr},
    {"UnregisterAtlasWindow", BindOrNone<UnregisterAtlasWindow, MiniMap>, METH_VARARGS, nullptr},
    {"GetGuildAreaID", BindOrNone<GetGuildAreaID, MiniMap>, METH_VARARGS, nullptr},
    {"UpdateBossMark", BindOrNone<UpdateBossMark, MiniMap>, METH_VARARGS, nullptr},
    {"ClearBossMarks", BindOrNone<ClearBossMarks, MiniMap>, METH_VARARGS, nullptr},
    {"SetAutoHuntRange", BindOrNone<SetAutoHuntRange, MiniMap>, METH_VARARGS, nullptr},
    {"SetAutoHuntRangeStatus", BindOrNone<SetAutoHuntRangeStatus, MiniMap>, METH_VARARGS, nullptr},
    {"SetAutoHuntStatus", BindOrNone<SetAutoHuntStatus, MiniMap>, METH_VARARGS, nullptr},
    {"UpdateAutoHuntPosition", BindOrNone<UpdateAutoHuntPosition, MiniMap>, METH_VARARGS, nullptr},
    {nullptr, nullptr, 0, nullptr},
};

// The -1 says that the module keeps its state in globals, so it has no per-module memory and does
// not support several sub-interpreters.
PyModuleDef s_module = {PyModuleDef_HEAD_INIT, "miniMap", nullptr, -1, s_methods, nullptr, nullptr, nullptr, nullptr};

using scriptbind::SConstant;

// The values come from the CPythonMiniMap enumerators, so the script constants follow when those
// are renumbered.
constexpr SConstant kConstants[] = {
    {"TYPE_OPC", CPythonMiniMap::TYPE_OPC},
    {"TYPE_OPCPVP", CPythonMiniMap::TYPE_OPCPVP},
    {"TYPE_OPCPVPSELF", CPythonMiniMap::TYPE_OPCPVPSELF},
    {"TYPE_NPC", CPythonMiniMap::TYPE_NPC},
    {"TYPE_MONSTER", CPythonMiniMap::TYPE_MONSTER},
    {"TYPE_WARP", CPythonMiniMap::TYPE_WARP},
    {"TYPE_WAYPOINT", CPythonMiniMap::TYPE_WAYPOINT},
    {"TYPE_PARTY", CPythonMiniMap::TYPE_PARTY},
    {"TYPE_EMPIRE", CPythonMiniMap::TYPE_EMPIRE},
};
} // namespace

// Stands outside the unnamed namespace so that other source files can link to it. The name lacks
// the PyInit_ prefix that Python's own import looks for, so the program has to call or register it
// itself.
PyObject* initminiMap()
{
    return scriptbind::CreateModuleWithConstants(s_module, kConstants);
}
