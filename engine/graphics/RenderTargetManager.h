#pragma once

#include "base/Singleton.h"
#include "graphics/RenderTarget.h"

#include <cstdint>
#include <memory>
#include <unordered_map>

// Owns every render target by an integer index (1 and above) and drives them from the main
// loop. Callers hold the shared pointer they receive for the length of a call, so a target
// removed meanwhile stays valid until they let go. Main thread only.
class CRenderTargetManager : public CSingleton<CRenderTargetManager>
{
public:
    using TRenderTargetPtr = std::shared_ptr<CRenderTarget>;

    CRenderTargetManager() = default;
    ~CRenderTargetManager() override;

    // False for an index below 1, an index in use or a texture that cannot be made (nothing is
    // stored then).
    bool CreateRenderTarget(int32_t index, int width, int height);
    TRenderTargetPtr GetRenderTarget(int32_t index) const;
    void RemoveRenderTarget(int32_t index);
    void ClearRenderTargets();
    size_t GetRenderTargetCount() const { return m_targets.size(); }

    void UpdateModels();
    void DeformModels();
    void RenderBackgrounds();
    void RenderModels();
    void ReleaseRenderTargetTextures();
    void CreateRenderTargetTextures();

private:
    template <typename Step>
    void ForEach(Step step) const;

    std::unordered_map<int32_t, TRenderTargetPtr> m_targets;
};
