// The characters' add-on pass: with this frame's shadow maps the character manager draws its
// instances inside the character pass (whose constants the actors' shaders read) and closes it;
// without them, or while another pass is open, it draws them the plain way.
#include "graphics/tests/ShaderFxFixture.h"

#include "actor/PythonCharacterManager.h"
#include "graphics/ShaderFx.h"

#include <gtest/gtest.h>

namespace
{
class CharacterShaderPass : public shaderfx_fixture::CShaderFxFixture
{
protected:
    void SetUp() override
    {
        CShaderFxFixture::SetUp();
        StartLevel();
    }

    // The shadow passes of a frame, as the background runs them.
    void DrawShadowMaps()
    {
        ASSERT_TRUE(BeginFrame());
        for (int cascade = 0; cascade < 2; ++cascade)
        {
            ASSERT_TRUE(ShaderFx::BeginShadowPass(cascade));
            ShaderFx::EndShadowPass();
        }
        ShaderFx::SetFrameHasShadowMaps(true);
    }

    // The character pass's own constant: the fourth row of its shadow parameters.
    bool CharacterPassRan() { return m_device->pixelConstants.count(92) && Pixel(92)[0] == 0.33f; }
};

TEST_F(CharacterShaderPass, OpensAroundTheCharactersOnlyWithThisFramesShadowMaps)
{
    CPythonCharacterManager characters;
    characters.Render();
    EXPECT_FALSE(CharacterPassRan()) << "no shadow maps this frame";

    DrawShadowMaps();
    characters.Render();
    EXPECT_TRUE(CharacterPassRan());
    EXPECT_EQ(ShaderFx::GetPassType(), 0) << "closed again after the characters";
    EXPECT_EQ(m_device->textures[2], nullptr) << "the cascades leave their stages";
    ShaderFx::EndSceneCheck();
}

TEST_F(CharacterShaderPass, LeavesAnOpenBuildingPassAlone)
{
    DrawShadowMaps();
    ASSERT_TRUE(ShaderFx::BeginPass(1));
    CPythonCharacterManager characters;
    characters.Render();
    EXPECT_EQ(ShaderFx::GetPassType(), 1);
    EXPECT_FALSE(CharacterPassRan());
    ShaderFx::EndPass();
}
} // namespace
