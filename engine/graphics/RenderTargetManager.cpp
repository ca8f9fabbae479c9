/*
 * Keeps the render targets by index and runs each per-frame step over them through ForEach. A
 * target is stored only after its texture was created, and removing one drops the manager's
 * reference while other holders keep theirs.
 */
#include "graphics/RenderTargetManager.h"

#include <vector>

CRenderTargetManager::~CRenderTargetManager()
{
    ClearRenderTargets();
}

bool CRenderTargetManager::CreateRenderTarget(int32_t index, int width, int height)
{
    if (index < 1 || m_targets.contains(index))
        return false;
    auto target = std::make_shared<CRenderTarget>(width, height);
    if (!target->IsCreated())
        return false;
    m_targets.emplace(index, std::move(target));
    return true;
}

CRenderTargetManager::TRenderTargetPtr CRenderTargetManager::GetRenderTarget(int32_t index) const
{
    const auto it = m_targets.find(index);
    return it == m_targets.end() ? nullptr : it->second;
}

void CRenderTargetManager::RemoveRenderTarget(int32_t index)
{
    const auto it = m_targets.find(index);
    if (it == m_targets.end())
        return;
    // Another holder may keep the target alive after the erase, so its model is released here and
    // does not wait for the destructor.
    it->second->ResetModel();
    m_targets.erase(it);
}

void CRenderTargetManager::ClearRenderTargets()
{
    m_targets.clear();
}

// A step may remove targets (through a script it calls), so it walks a copy of the pointers.
template <typename Step>
void CRenderTargetManager::ForEach(Step step) const
{
    // The copied pointers keep a target alive even if a step removes it from the map, and it still
    // gets its turn in this pass. A target created during the pass is first visited in the next
    // one. The map is unordered, so steps must not rely on index order.
    std::vector<TRenderTargetPtr> targets;
    targets.reserve(m_targets.size());
    for (const auto& [index, target] : m_targets)
        targets.push_back(target);
    for (const TRenderTargetPtr& target : targets)
        step(*target);
}

void CRenderTargetManager::UpdateModels()
{
    ForEach([](CRenderTarget& target) { target.UpdateModel(); });
}

void CRenderTargetManager::DeformModels()
{
    ForEach([](CRenderTarget& target) { target.DeformModel(); });
}

void CRenderTargetManager::RenderBackgrounds()
{
    ForEach([](CRenderTarget& target) { target.RenderBackground(); });
}

void CRenderTargetManager::RenderModels()
{
    ForEach([](CRenderTarget& target) { target.RenderModel(); });
}

void CRenderTargetManager::ReleaseRenderTargetTextures()
{
    ForEach([](CRenderTarget& target) { target.ReleaseTextures(); });
}

void CRenderTargetManager::CreateRenderTargetTextures()
{
    ForEach([](CRenderTarget& target) { target.CreateTextures(); });
}
