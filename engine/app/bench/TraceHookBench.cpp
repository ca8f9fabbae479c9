// Script calls under the launcher's trace hook beside the same calls without a hook. The hook
// runs on every call and return of every script function, so what it does there is paid all
// through loading and play; ratio_to_anchor is the speed of the calls with the hook over their
// speed without it.

#include "app/PythonLauncher.h"
#include "base/bench/AnchorRatio.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace
{
CPythonLauncher& Launcher()
{
    static std::unique_ptr<CPythonLauncher> launcher = [] {
        auto made = std::make_unique<CPythonLauncher>();
        if (!made->Create() || !made->RunLine("def leaf(n):\n"
                                              "    return n + 1\n"
                                              "def branch(n):\n"
                                              "    return leaf(n) + leaf(n)\n"
                                              "def calls():\n"
                                              "    total = 0\n"
                                              "    for n in range(2000):\n"
                                              "        total += branch(n)\n"
                                              "    return total\n"))
            made.reset();
        return made;
    }();
    return *launcher;
}

void RunCalls()
{
    CPythonLauncher::ClearCallTrace();
    benchmark::DoNotOptimize(Launcher().RunLine("calls()"));
}

void BM_ScriptCallsUnderTheTraceHook(benchmark::State& state)
{
    Launcher();
    PyThreadState* thread = PyThreadState_Get();
    const Py_tracefunc hook = thread->c_tracefunc;
    if (!hook)
    {
        state.SkipWithError("the launcher installed no trace hook");
        return;
    }
    for (auto _ : state)
        RunCalls();
    // 6,000 calls a run: the loop's own, and two leaves under each branch.
    state.SetItemsProcessed(state.iterations() * 6000);
    bench::RecordRatio(
        state, [] { RunCalls(); },
        [&] {
            PyEval_SetTrace(nullptr, nullptr);
            RunCalls();
            PyEval_SetTrace(hook, nullptr);
        });
}
BENCHMARK(BM_ScriptCallsUnderTheTraceHook)->Unit(benchmark::kMicrosecond);
} // namespace
