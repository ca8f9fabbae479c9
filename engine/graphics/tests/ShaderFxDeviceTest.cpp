/*
 * Runs the shader effects on the device that CDeviceFixture provides, once without any pack to
 * load shaders from and once for the wet ground texture, which needs no shaders. The effects keep
 * state for the whole process, so TearDown shuts them down and destroys their states before the
 * base fixture ends.
 */
#include "DeviceFixture.h"

#include "graphics/ShaderFx.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// The add-on shader effects on the OpenGL device, which runs shader model 3.0.
class ShaderFxOnDevice : public CDeviceFixture
{
protected:
    void TearDown() override
    {
        // Both calls come before the base TearDown, while the device that the effects' objects
        // belong to still exists.
        ShaderFx::Shutdown();
        ShaderFx::DestroyStates();
        CDeviceFixture::TearDown();
    }
};

// The adapter passes the capability test; without the shader files in the packs the loading
// fails once, and the effects stay off for the run.
TEST_F(ShaderFxOnDevice, EffectsSwitchThemselvesOffWithOneLine)
{
    ::testing::internal::CaptureStderr();
    ShaderFx::SetGraphicsLevel(1);
    // A second level change gives the loading another chance to run, which the check for a single
    // log line below depends on.
    ShaderFx::SetGraphicsLevel(2);
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(log.find("ekran karti desteklemiyor"), std::string::npos) << log;
    const std::string line =
        "QelGrafik: golgelendirici yuklenemedi (d:/quor vuva/shader/qel/depthshadowmap.vsc: paket yoneticisi yok, "
        "hr 0x00000000) -> golge ve zemin isigi kapali";
    EXPECT_NE(log.find(line), std::string::npos) << log;
    // Searches again from one character past the first hit. If there was no hit, npos + 1 wraps to
    // 0 and the search fails again, so only the check above reports it.
    EXPECT_EQ(log.find(line, log.find(line) + 1), std::string::npos)
        << "the run block keeps the shaders from loading again";
    EXPECT_FALSE(ShaderFx::AreShadersLoaded());
    EXPECT_TRUE(ShaderFx::IsRunBlocked());
    // Lifts the tiling block, so that it cannot be the reason for the two refusals below.
    ShaderFx::SetSoftwareTilingBlock(false);
    EXPECT_FALSE(ShaderFx::BeginShadowFrame(D3DXVECTOR3(0.0f, 0.0f, -1.0f), D3DXVECTOR3(0.0f, 0.0f, 0.0f)));
    EXPECT_FALSE(ShaderFx::BeginPass(1));
}

TEST_F(ShaderFxOnDevice, WetGroundTextureIsWrittenThroughASystemMemoryCopy)
{
    ASSERT_TRUE(ShaderFx::SetWetGroundColor(0xFFFF8040u));
    ShaderFx::BindWetGround();
    IDirect3DBaseTexture9* bound = nullptr;
    ASSERT_EQ(CGraphicBase::GetDevice()->GetTexture(7, &bound), D3D_OK);
    ASSERT_NE(bound, nullptr);
    auto* texture = dynamic_cast<IDirect3DTexture9*>(bound);
    ASSERT_NE(texture, nullptr);
    D3DLOCKED_RECT locked{};
    ASSERT_EQ(texture->LockRect(0, &locked, nullptr, D3DLOCK_READONLY), D3D_OK);
    // The colour channels end at six tenths, rounded down: 0xFF becomes 153 (0x99), 0x80 becomes
    // 76 (0x4C) and 0x40 becomes 38 (0x26). Alpha stays 0xFF.
    EXPECT_EQ(*static_cast<const uint32_t*>(locked.pBits), 0xFF994C26u);
    texture->UnlockRect(0);
    // Balances the reference GetTexture added. The dynamic_cast added none, so one Release covers
    // both pointers.
    bound->Release();

    ShaderFx::UnbindWetGround();
    ASSERT_EQ(CGraphicBase::GetDevice()->GetTexture(7, &bound), D3D_OK);
    EXPECT_EQ(bound, nullptr);
    uint32_t value = 0;
    CStateManager::Instance().SetRenderState(D3DRS_CULLMODE, D3DCULL_CW);
    EXPECT_EQ(CGraphicBase::GetDevice()->GetRenderState(D3DRS_CULLMODE, &value), D3D_OK)
        << "what the end-of-scene check reads";
    EXPECT_EQ(value, uint32_t(D3DCULL_CW));
}
} // namespace
