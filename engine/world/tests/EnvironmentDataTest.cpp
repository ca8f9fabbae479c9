/*
 * Checks the default values of an environment record and that Initialize brings a changed record
 * back to them. The fog distances are read through their getters, the rest directly from the
 * fields.
 */
#include "world/EnvironmentData.h"

#include <gtest/gtest.h>

namespace
{
TEST(EnvironmentData, FogDistancesStartAtTheirDefaults)
{
    const EnvironmentData env;
    EXPECT_FLOAT_EQ(env.GetFogNearDistance(), 12800.0f);
    EXPECT_FLOAT_EQ(env.GetFogFarDistance(), 17920.0f);
}

TEST(EnvironmentData, InitializeRestoresEveryChangedField)
{
    EnvironmentData env;
    env.fFogNearDistance = 1.0f;
    env.fFogFarDistance = 2.0f;
    env.DirLights[EnvironmentData::ENV_DIRLIGHT_CHARACTER].Direction = D3DVECTOR{0.0f, 0.0f, 1.0f};
    env.SkyBoxGradientColorVector.push_back({});
    env.strSkyBoxFaceFileName[2] = "left.dds";
    env.iReserved = 7;
    // Initialize has to rebuild the lights, not just zero them: the type must be directional and
    // the direction returns from (0, 0, 1) to its slanted default. Containers and strings must end
    // up empty.
    env.Initialize();

    EXPECT_FLOAT_EQ(env.GetFogNearDistance(), 12800.0f);
    EXPECT_FLOAT_EQ(env.GetFogFarDistance(), 17920.0f);
    const D3DLIGHT9& light = env.DirLights[EnvironmentData::ENV_DIRLIGHT_CHARACTER];
    EXPECT_EQ(light.Type, D3DLIGHT_DIRECTIONAL);
    EXPECT_FLOAT_EQ(light.Direction.x, 0.5f);
    EXPECT_FLOAT_EQ(light.Direction.z, -0.5f);
    EXPECT_FLOAT_EQ(light.Attenuation1, 1.0f);
    EXPECT_TRUE(env.SkyBoxGradientColorVector.empty());
    EXPECT_TRUE(env.strSkyBoxFaceFileName[2].empty());
    EXPECT_EQ(env.iReserved, 0);
    EXPECT_FLOAT_EQ(env.fWindStrength, 0.2f);
    EXPECT_EQ(env.byFilteringAlphaSrc, 2);
}
} // namespace
