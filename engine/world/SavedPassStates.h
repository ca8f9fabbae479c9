#pragma once

#include "platform/gfx/D3DTypes.h"

#include <cstdint>
#include <initializer_list>
#include <vector>

// Sets and saves, through the render-state cache, the render and texture-stage states a pass
// draws with, and puts every one back in reverse order when the pass ends (goes out of scope).
class CSavedPassStates
{
public:
    struct SRenderState
    {
        D3DRENDERSTATETYPE state;
        uint32_t value;
    };

    struct SStageState
    {
        uint32_t stage;
        D3DTEXTURESTAGESTATETYPE type;
        uint32_t value;
    };

    CSavedPassStates(std::initializer_list<SRenderState> renderStates, std::initializer_list<SStageState> stageStates);
    ~CSavedPassStates();

    CSavedPassStates(const CSavedPassStates&) = delete;
    CSavedPassStates& operator=(const CSavedPassStates&) = delete;

private:
    std::vector<SRenderState> m_renderStates;
    std::vector<SStageState> m_stageStates;
};
