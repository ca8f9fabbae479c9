// What the phase switches clear of the world: projectiles and effects when Loading begins.
#include "actor/FlyTarget.h"
#include "actor/FlyTrace.h"
#include "actor/FlyingInstance.h"
#include "actor/FlyingManager.h"
#include "base/LumoPackManager.h"
#include "base/TextFileLoader.h"
#include "gamedata/PythonPlayer.h"
#include "model/EffectManager.h"
#include "net/PythonNetworkStream.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace
{
class PhaseCleanup : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_previous = std::filesystem::current_path();
        m_folder = std::filesystem::temp_directory_path() /
                   ("net_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(m_folder);
        std::filesystem::create_directories(m_folder / "fly");
        std::filesystem::current_path(m_folder);
        std::ofstream("fly/arrow.msf") << "InitialVelocity 600\nRange 2000\n";
        m_packs.SetSearchMode(false);
    }

    void TearDown() override
    {
        m_flying.reset();
        CFlyingInstance::DestroySystem();
        CFlyingManager::DestroyDataPool();
        CFlyTrace::DestroySystem();
        m_effects.reset();
        CEffectManager::DestroySystem();
        CTextFileLoader::DestroySystem();
        std::filesystem::current_path(m_previous);
        std::filesystem::remove_all(m_folder);
    }

    std::filesystem::path m_previous;
    std::filesystem::path m_folder;
    CLumoPackManager m_packs;
    std::unique_ptr<CEffectManager> m_effects = std::make_unique<CEffectManager>();
    std::unique_ptr<CFlyingManager> m_flying = std::make_unique<CFlyingManager>();
    CPythonPlayer m_player;
    CPythonNetworkStream m_stream;
};
} // namespace

TEST_F(PhaseCleanup, LoadingClearsTheFlyingObjectsButKeepsTheirData)
{
    uint32_t id = 0;
    ASSERT_TRUE(m_flying->RegisterFlyingData("fly/arrow.msf", id));
    ASSERT_NE(m_flying->CreateFlyingInstanceFlyTarget(id, D3DXVECTOR3(0, 0, 0), CFlyTarget(D3DXVECTOR3(0, -500, 0)), true),
              nullptr);
    ASSERT_EQ(m_flying->GetInstanceCount(), 1u);

    m_stream.SetLoadingPhase();
    EXPECT_EQ(m_flying->GetInstanceCount(), 0u);
    EXPECT_EQ(m_flying->GetDataCount(), 1u);
}
