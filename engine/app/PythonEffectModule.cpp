// The effect script module: scripts register effect files and place, move, update, draw and
// delete live effects through the effect manager. An argument that cannot be read makes the
// call do nothing and answer None; so does a host without an effect manager (tools, tests).
#include "script/PythonBinding.h"
#include "app/ScriptHostModules.h"
#include "model/EffectManager.h"

#include <string>

namespace
{
PyObject* Fail()
{
    return Py_RaiseRuntimeError(nullptr);
}

// A module function on the effect manager: the arguments are read first, then the manager is
// found; without one the call answers None with nothing pending.
template <auto Fn>
PyObject* On(PyObject*, PyObject* args)
{
    typename scriptbind::Signature<decltype(Fn)>::template Values<1> values;
    if (!scriptbind::ReadArguments(args, values))
        return Fail();
    CEffectManager* manager = CEffectManager::InstancePtr();
    if (!manager)
        return Py_BuildNone();
    return scriptbind::Invoke(Fn, values, *manager);
}

void RegisterEffect(CEffectManager& manager, std::string fileName)
{
    manager.RegisterEffect(fileName.c_str(), false, false);
}

void DeleteEffect(CEffectManager& manager, int index)
{
    manager.DestroyEffectInstance(uint32_t(index));
}

void SetPosition(CEffectManager& manager, int index, float x, float y, float z)
{
    manager.SelectEffectInstance(uint32_t(index));
    manager.SetEffectInstancePosition(D3DXVECTOR3(x, y, z));
}

void Update(CEffectManager& manager)
{
    manager.Update();
}

void Render(CEffectManager& manager)
{
    manager.Render();
}

PyMethodDef s_methods[] = {
    {"RegisterEffect", On<&RegisterEffect>, METH_VARARGS, nullptr},
    {"DeleteEffect", On<&DeleteEffect>, METH_VARARGS, nullptr},
    {"SetPosition", On<&SetPosition>, METH_VARARGS, nullptr},
    {"Update", On<&Update>, METH_VARARGS, nullptr},
    {"Render", On<&Render>, METH_VARARGS, nullptr},
    {nullptr, nullptr, 0, nullptr},
};

int AddConstants(PyObject* module)
{
    static const struct
    {
        const char* name;
        int value;
    } constants[] = {
        {"INDEX_FLY_TYPE_NORMAL", 0}, {"INDEX_FLY_TYPE_FIRE_CRACKER", 1}, {"INDEX_FLY_TYPE_AUTO_FIRE", 2},
        {"FLY_NONE", 0},          {"FLY_EXP", 1},           {"FLY_HP_MEDIUM", 2},      {"FLY_HP_BIG", 3},
        {"FLY_SP_SMALL", 4},      {"FLY_SP_MEDIUM", 5},     {"FLY_SP_BIG", 6},         {"FLY_FIREWORK1", 7},
        {"FLY_FIREWORK2", 8},     {"FLY_FIREWORK3", 9},     {"FLY_FIREWORK4", 10},     {"FLY_FIREWORK5", 11},
        {"FLY_FIREWORK6", 12},    {"FLY_FIREWORK_XMAS", 13}, {"FLY_CHAIN_LIGHTNING", 14}, {"FLY_HP_SMALL", 15},
        {"FLY_SKILL_MUYEONG", 16}, {"FLY_QUIVER_ATTACK_NORMAL", 17},
    };
    for (const auto& constant : constants)
        if (PyModule_AddIntConstant(module, constant.name, constant.value) != 0)
            return -1;
    return 0;
}

PyModuleDef s_module = {PyModuleDef_HEAD_INIT, "effect", nullptr, -1, s_methods, nullptr, nullptr, nullptr, nullptr};
} // namespace

PyObject* initeffect()
{
    PyObject* module = PyModule_Create(&s_module);
    if (module && AddConstants(module) != 0)
    {
        Py_DECREF(module);
        return nullptr;
    }
    return module;
}
