/*
 * Applies a pass's states through CStateManager on construction and restores them on destruction,
 * so the object must live until the pass has drawn.
 */
#include "world/SavedPassStates.h"

#include "graphics/StateManager.h"

// The lists are copied into vectors because an initializer list's array does not outlive the
// constructor call, and the destructor needs the same entries.
CSavedPassStates::CSavedPassStates(std::initializer_list<SRenderState> renderStates,
                                   std::initializer_list<SStageState> stageStates)
    : m_renderStates(renderStates), m_stageStates(stageStates)
{
    CStateManager& states = CStateManager::Instance();
    for (const SRenderState& render : m_renderStates)
        states.SaveRenderState(render.state, render.value);
    for (const SStageState& stage : m_stageStates)
        states.SaveTextureStageState(stage.stage, stage.type, stage.value);
}

CSavedPassStates::~CSavedPassStates()
{
    CStateManager& states = CStateManager::Instance();
    for (auto stage = m_stageStates.rbegin(); stage != m_stageStates.rend(); ++stage)
        states.RestoreTextureStageState(stage->stage, stage->type);
    for (auto render = m_renderStates.rbegin(); render != m_renderStates.rend(); ++render)
        states.RestoreRenderState(render->state);
}
