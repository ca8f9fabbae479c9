/*
 * Checks that CSavedPassStates applies a list of render states and texture stage states when
 * built, and puts the earlier values back when its scope ends. The state manager is read inside
 * and after the scope.
 */
#include "world/SavedPassStates.h"

#include "graphics/tests/DeviceFixture.h"

namespace
{
using SavedPassStatesTest = CDeviceFixture;

TEST_F(SavedPassStatesTest, SetsThePassStatesAndPutsThemBack)
{
    CStateManager& states = CStateManager::Instance();
    // Each starting value differs from the one the pass sets, so a missing change or a missing
    // restore would both show.
    states.SetRenderState(D3DRS_ZWRITEENABLE, 1);
    states.SetRenderState(D3DRS_TEXTUREFACTOR, 0x12345678u);
    states.SetTextureStageState(1, D3DTSS_COLOROP, D3DTOP_MODULATE);
    {
        const CSavedPassStates saved({{D3DRS_ZWRITEENABLE, 0}, {D3DRS_TEXTUREFACTOR, 0xFF00FF00u}},
                                     {{1, D3DTSS_COLOROP, D3DTOP_DISABLE}});
        EXPECT_EQ(states.GetRenderState(D3DRS_ZWRITEENABLE), 0u);
        EXPECT_EQ(states.GetRenderState(D3DRS_TEXTUREFACTOR), 0xFF00FF00u);
        uint32_t op = 0;
        states.GetTextureStageState(1, D3DTSS_COLOROP, &op);
        EXPECT_EQ(op, uint32_t(D3DTOP_DISABLE));
    }
    EXPECT_EQ(states.GetRenderState(D3DRS_ZWRITEENABLE), 1u);
    EXPECT_EQ(states.GetRenderState(D3DRS_TEXTUREFACTOR), 0x12345678u);
    uint32_t op = 0;
    states.GetTextureStageState(1, D3DTSS_COLOROP, &op);
    EXPECT_EQ(op, uint32_t(D3DTOP_MODULATE));
}
} // namespace
