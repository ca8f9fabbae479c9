// The effect script module: scripts register effect files and fly data, and create, place,
// move, update, draw and delete live effects through the effect manager. An argument that
// cannot be read makes the call do nothing and answer None; so does a host without an effect
// manager (tools, tests).
#include "actor/FlyingManager.h"
#include "actor/InstanceBase.h"
#include "actor/PythonCharacterManager.h"
#include "app/ScriptHostModules.h"
#include "model/EffectManager.h"
#include "script/ScriptArguments.h"

#include <string>

namespace
{
using scriptbind::BindOrNone;

// Without an effect manager (tools, tests) the functions do nothing.
template <typename Call>
void WithEffectManager(Call call)
{
    if (CEffectManager* manager = CEffectManager::InstancePtr())
        call(*manager);
}

void RegisterEffect(const std::string& fileName)
{
    WithEffectManager([&](CEffectManager& manager) { manager.RegisterEffect(fileName.c_str(), false, false); });
}

// The effect starts where the main character stands; without one (no game phase yet) it
// starts at the origin. Gives 0 when there is no effect manager.
int CreateEffect(const std::string& fileName)
{
    TPixelPosition position;
    if (CPythonCharacterManager* characters = CPythonCharacterManager::InstancePtr())
    {
        if (CInstanceBase* main = characters->GetMainInstancePtr())
            main->GetPixelPosition(&position);
    }
    int index = 0;
    WithEffectManager([&](CEffectManager& manager) {
        index = int(manager.CreateEffect(fileName.c_str(), D3DXVECTOR3(position.x, position.y, position.z),
                                         D3DXVECTOR3(0.0f, 0.0f, 0.0f)));
    });
    return index;
}

void RegisterIndexedFlyData(int index, int type, const std::string& fileName)
{
    if (CFlyingManager* flying = CFlyingManager::InstancePtr())
        flying->RegisterIndexFlyData(uint32_t(index), uint8_t(type), fileName.c_str());
}

void DeleteEffect(int index)
{
    WithEffectManager([&](CEffectManager& manager) { manager.DestroyEffectInstance(uint32_t(index)); });
}

void SetPosition(int index, float x, float y, float z)
{
    WithEffectManager([&](CEffectManager& manager) {
        manager.SelectEffectInstance(uint32_t(index));
        manager.SetEffectInstancePosition(D3DXVECTOR3(x, y, z));
    });
}

void Update()
{
    WithEffectManager([](CEffectManager& manager) { manager.Update(); });
}

void Render()
{
    WithEffectManager([](CEffectManager& manager) { manager.Render(); });
}

PyMethodDef s_methods[] = {
    {"RegisterEffect", BindOrNone<&RegisterEffect>, METH_VARARGS, nullptr},
    {"CreateEffect", BindOrNone<&CreateEffect>, METH_VARARGS, nullptr},
    {"RegisterIndexedFlyData", BindOrNone<&RegisterIndexedFlyData>, METH_VARARGS, nullptr},
    {"DeleteEffect", BindOrNone<&DeleteEffect>, METH_VARARGS, nullptr},
    {"SetPosition", BindOrNone<&SetPosition>, METH_VARARGS, nullptr},
    {"Update", BindOrNone<&Update>, METH_VARARGS, nullptr},
    {"Render", BindOrNone<&Render>, METH_VARARGS, nullptr},
    {nullptr, nullptr, 0, nullptr},
};

constexpr scriptbind::SConstant kConstants[] = {
    {"INDEX_FLY_TYPE_NORMAL", 0},
    {"INDEX_FLY_TYPE_FIRE_CRACKER", 1},
    {"INDEX_FLY_TYPE_AUTO_FIRE", 2},
    {"FLY_NONE", 0},
    {"FLY_EXP", 1},
    {"FLY_HP_MEDIUM", 2},
    {"FLY_HP_BIG", 3},
    {"FLY_SP_SMALL", 4},
    {"FLY_SP_MEDIUM", 5},
    {"FLY_SP_BIG", 6},
    {"FLY_FIREWORK1", 7},
    {"FLY_FIREWORK2", 8},
    {"FLY_FIREWORK3", 9},
    {"FLY_FIREWORK4", 10},
    {"FLY_FIREWORK5", 11},
    {"FLY_FIREWORK6", 12},
    {"FLY_FIREWORK_XMAS", 13},
    {"FLY_CHAIN_LIGHTNING", 14},
    {"FLY_HP_SMALL", 15},
    {"FLY_SKILL_MUYEONG", 16},
    {"FLY_QUIVER_ATTACK_NORMAL", 17},
};

PyModuleDef s_module = {PyModuleDef_HEAD_INIT, "effect", nullptr, -1, s_methods, nullptr, nullptr, nullptr, nullptr};
} // namespace

PyObject* initeffect()
{
    return scriptbind::CreateModuleWithConstants(s_module, kConstants);
}
