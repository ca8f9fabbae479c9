#pragma once

// The benchmarks of one program share the process's singletons and pools (the resource manager,
// the instance pools, the areas, the loaders): two scenes alive at once would share them unawares,
// and the first to go would pull from under the other what it still holds. A benchmark asks for
// its scene here: the scene alive is kept for the benchmarks of its kind, and destroyed before a
// scene of another kind is made. The last one is destroyed when the process ends, before the
// engine's statics made while it lived.

#include <cstdlib>
#include <memory>

namespace bench
{
class CBenchScene
{
public:
    CBenchScene() = default;
    virtual ~CBenchScene() = default;

    CBenchScene(const CBenchScene&) = delete;
    CBenchScene& operator=(const CBenchScene&) = delete;
};

inline std::unique_ptr<CBenchScene>& SceneSlot()
{
    static std::unique_ptr<CBenchScene> slot;
    return slot;
}

template <typename T>
T& OnlyScene()
{
    std::unique_ptr<CBenchScene>& slot = SceneSlot();
    if (T* scene = dynamic_cast<T*>(slot.get()))
        return *scene;
    slot.reset();
    slot = std::make_unique<T>();
    // Registered once the scene is made, so it runs before the destructors of the statics the
    // scene made (exit handlers and destructors run in the reverse order of their making).
    static const bool released = std::atexit([] { SceneSlot().reset(); }) == 0;
    static_cast<void>(released);
    return static_cast<T&>(*slot);
}
} // namespace bench
