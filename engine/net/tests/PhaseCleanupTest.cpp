// What the phase switches clear of the world: projectiles and effects when Loading begins; the
// network actors, the character instances and the PVP pairs when the game phase ends.
#include "actor/FlyTarget.h"
#include "actor/FlyTrace.h"
#include "actor/FlyingInstance.h"
#include "actor/FlyingManager.h"
#include "actor/InstanceBase.h"
#include "actor/PythonCharacterManager.h"
#include "gamedata/PythonPlayer.h"
#include "model/EffectManager.h"
#include "net/PythonNetworkStream.h"
#include "pack/LumoPackManager.h"
#include "resource/TextFileLoader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace
{
// Each test runs in a temporary folder of its own, made the current directory so that relative
// paths such as fly/arrow.msf resolve there. The fixture builds the effect and flying managers,
// the player and the stream. A test fills the world, switches the stream's phase and checks what
// is left. TearDown must free the managers before the static pools they draw on.
class PhaseCleanup : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_previous = std::filesystem::current_path();
        m_folder = std::filesystem::temp_directory_path() /
                   ("net_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
                    std::to_string(::getpid()));
        // A folder left by an earlier run with the same test name and process id would otherwise
        // leak its files into this one.
        std::filesystem::remove_all(m_folder);
        std::filesystem::create_directories(m_folder / "fly");
        std::filesystem::current_path(m_folder);
        std::ofstream("fly/arrow.msf") << "InitialVelocity 600\nRange 2000\n";
        m_packs.SetSearchMode(false);
    }

    void TearDown() override
    {
        // The flying manager goes first, while the effect manager, built before it, still exists.
        // The static pools follow once no manager can hold instances from them.
        m_flying.reset();
        CFlyingInstance::DestroySystem();
        CFlyingManager::DestroyDataPool();
        CFlyTrace::DestroySystem();
        m_effects.reset();
        CEffectManager::DestroySystem();
        CTextFileLoader::DestroySystem();
        // Step out of the folder before deleting it, because it is still the current directory.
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
    ASSERT_NE(
        m_flying->CreateFlyingInstanceFlyTarget(id, D3DXVECTOR3(0, 0, 0), CFlyTarget(D3DXVECTOR3(0, -500, 0)), true),
        nullptr);
    // The count of one makes the later zero prove that the phase switch removed something.
    ASSERT_EQ(m_flying->GetInstanceCount(), 1u);

    m_stream.SetLoadingPhase();
    EXPECT_EQ(m_flying->GetInstanceCount(), 0u);
    EXPECT_EQ(m_flying->GetDataCount(), 1u);
}

TEST_F(PhaseCleanup, LeavingTheGameForgetsTheCharactersAndThePvpPairs)
{
    CPythonCharacterManager characters;
    // Turned on first, so that the default range checked below comes from entering the game.
    characters.ApplyDynamicFieldOfView(true);
    m_stream.SetGamePhase();
    // Entering the game applies the field-of-view setting (off without the settings object).
    EXPECT_EQ(characters.GetViewRange(), CPythonCharacterManager::kDefaultViewRange);

    CNetworkActorManager& actors = m_stream.GetNetworkActorManager();
    actors.SetMainActor(7);
    SNetworkActorData far;
    far.m_dwVID = 8;
    far.m_lCurX = 1000000;
    actors.AppendActor(far);
    // Only the appended actor 8 counts; naming 7 as the main actor adds no entry.
    ASSERT_EQ(actors.GetActorCount(), 1u);
    CInstanceBase::InsertPVPKey(7, 8);

    m_stream.SetOffLinePhase();
    EXPECT_EQ(actors.GetActorCount(), 0u);
    EXPECT_EQ(actors.GetMainActorVID(), 0u);
    EXPECT_FALSE(CInstanceBase::FindPVPKey(7, 8));

    // Switching between other phases leaves the actors alone.
    actors.AppendActor(far);
    // The stream is already offline, so this switch does not leave the game phase, which is what
    // emptied the list above.
    m_stream.SetSelectPhase();
    EXPECT_EQ(actors.GetActorCount(), 1u);
}
