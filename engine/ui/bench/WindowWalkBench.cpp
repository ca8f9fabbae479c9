// The per-frame walks of the window manager over 1,000 and 3,000 script windows, and picking
// under the mouse. The windows' owners are script objects of the embedded interpreter, as in
// the game; most lack "OnUpdate" and "OnRender", which must stay cheap to skip. The update walk
// over owners without methods is measured beside its anchor: the same tree walked with one
// lookup of the interned name in each owner's type, and the ratio printed.

#include "app/PythonWindowHost.h"
#include "base/bench/AnchorRatio.h"
#include "graphics/StateManager.h"
#include "script/PythonUtils.h"
#include "ui/WindowManager.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace
{
// The interpreter, once for the whole program.
void StartInterpreter()
{
    if (Py_IsInitialized())
        return;
    Py_InitializeEx(0);
    PyRun_SimpleString("class Silent:\n"
                       "    pass\n"
                       "class Busy:\n"
                       "    def OnUpdate(self):\n"
                       "        pass\n"
                       "    def OnRender(self):\n"
                       "        pass\n");
}

PyObject* NewOwner(const char* className)
{
    PyObject* main = PyImport_AddModule("__main__");
    PyObject* type = PyObject_GetAttrString(main, className);
    PyObject* owner = PyObject_CallNoArgs(type);
    Py_DECREF(type);
    return owner;
}

// Windows in frames of ten (one frame and nine children) spread over an 800x600 screen.
class CScene
{
public:
    CScene(int count, const char* ownerClass)
    {
        StartInterpreter();
        m_manager.SetScreenSize(800, 600);
        m_manager.SetResolution(800, 600);
        UI::CWindow* frame = nullptr;
        for (int i = 0; i < count; ++i)
        {
            PyObject* owner = NewOwner(ownerClass);
            m_owners.push_back(owner);
            UI::CWindow* window = m_manager.RegisterWindow(owner, "UI");
            if (i % 10 == 0)
            {
                frame = window;
                window->SetSize(120, 90);
                window->SetPosition((i / 10) * 37 % 680, (i / 10) * 23 % 510);
            }
            else
            {
                m_manager.SetParent(window, frame);
                window->SetSize(30, 20);
                window->SetPosition((i % 10) % 3 * 35, (i % 10) / 3 * 25);
            }
            window->Show();
        }
    }

    ~CScene()
    {
        for (PyObject* owner : m_owners)
            Py_DECREF(owner);
    }

    UI::CWindowManager& Manager() { return m_manager; }

private:
    CPythonWindowHost m_host;
    CStateManager m_states{nullptr};
    UI::CWindowManager m_manager;
    std::vector<PyObject*> m_owners;
};

void BM_UpdateWalk(benchmark::State& state, const char* ownerClass)
{
    CScene scene(int(state.range(0)), ownerClass);
    for (auto _ : state)
        scene.Manager().Update();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The anchor's walk: every shown window's owner type is asked for the method, nothing more.
size_t TypeLookupWalk(const UI::CWindow& window, PyObject* name)
{
    if (!window.IsShow())
        return 0;
    size_t found = 0;
    if (PyObject* owner = window.GetHandler())
        found += _PyType_Lookup(Py_TYPE(owner), name) != nullptr;
    for (const UI::CWindow* child : window.GetChildren())
        found += TypeLookupWalk(*child, name);
    return found;
}

void BM_UpdateWalkBesideTypeLookup(benchmark::State& state)
{
    CScene scene(int(state.range(0)), "Silent");
    const auto ours = [&] { scene.Manager().Update(); };
    for (auto _ : state)
        ours();
    state.SetItemsProcessed(state.iterations() * state.range(0));
    PyObject* name = PyUnicode_InternFromString("OnUpdate");
    bench::RecordRatio(state, ours,
                       [&] { benchmark::DoNotOptimize(TypeLookupWalk(*scene.Manager().GetRootWindow(), name)); });
    Py_DECREF(name);
}

void BM_RenderWalk(benchmark::State& state, const char* ownerClass)
{
    CScene scene(int(state.range(0)), ownerClass);
    for (auto _ : state)
        scene.Manager().Render();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_PickUnderMouse(benchmark::State& state)
{
    CScene scene(int(state.range(0)), "Silent");
    int step = 0;
    for (auto _ : state)
    {
        step = (step + 97) % 4800;
        scene.Manager().RunMouseMove(step % 800, step / 8);
        benchmark::DoNotOptimize(scene.Manager().GetPickedWindow());
    }
}

// The cost the walks avoid: asking for a missing method by raising and clearing the error.
void BM_MissingMethodRaiseAndClear(benchmark::State& state)
{
    StartInterpreter();
    PyObject* owner = NewOwner("Silent");
    for (auto _ : state)
    {
        PyObject* method = PyObject_GetAttrString(owner, "OnUpdate");
        if (!method)
            PyErr_Clear();
        Py_XDECREF(method);
    }
    Py_DECREF(owner);
}

void BM_MissingMethodThroughHost(benchmark::State& state)
{
    StartInterpreter();
    CPythonWindowHost host;
    PyObject* owner = NewOwner("Silent");
    UI::SScriptAnswer answer;
    for (auto _ : state)
        benchmark::DoNotOptimize(host.CallMethod(owner, "OnUpdate", {}, &answer));
    Py_DECREF(owner);
}
} // namespace

BENCHMARK_CAPTURE(BM_UpdateWalk, owners_without_methods, "Silent")->Arg(1000)->Arg(3000);
BENCHMARK_CAPTURE(BM_UpdateWalk, owners_with_methods, "Busy")->Arg(1000)->Arg(3000);
BENCHMARK(BM_UpdateWalkBesideTypeLookup)->Arg(3000);
BENCHMARK_CAPTURE(BM_RenderWalk, owners_without_methods, "Silent")->Arg(1000)->Arg(3000);
BENCHMARK_CAPTURE(BM_RenderWalk, owners_with_methods, "Busy")->Arg(1000)->Arg(3000);
BENCHMARK(BM_PickUnderMouse)->Arg(1000)->Arg(3000);
BENCHMARK(BM_MissingMethodRaiseAndClear);
BENCHMARK(BM_MissingMethodThroughHost);
