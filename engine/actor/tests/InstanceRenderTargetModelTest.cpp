// Model previews: a render target builds its character instance through the installed factory,
// keeps it while the same race is selected, rebuilds it for a new scale and never registers it
// with the character manager.

#include "actor/InstanceRenderTargetModel.h"

#include "InstanceFixture.h"

#include "graphics/RenderTarget.h"

#include <gtest/gtest.h>

namespace
{
class InstanceRenderTargetModelTest : public CInstanceFixture
{
protected:
    void SetUp() override
    {
        CInstanceFixture::SetUp();
        CInstanceRenderTargetModel::InstallFactory(true);
    }

    void TearDown() override
    {
        CInstanceRenderTargetModel::InstallFactory(false);
        CInstanceFixture::TearDown();
    }

    static CInstanceBase* Instance(const CRenderTarget& target)
    {
        auto* model = dynamic_cast<CInstanceRenderTargetModel*>(target.GetModel());
        return model ? model->GetInstance() : nullptr;
    }
};
} // namespace

TEST_F(InstanceRenderTargetModelTest, SelectingTheSameRaceKeepsTheModelAndANewScaleRebuildsIt)
{
    CRenderTarget target(32, 32);
    ASSERT_TRUE(target.IsCreated());
    target.SelectModel(kMobRace);
    CInstanceBase* first = Instance(target);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetRace(), kMobRace);
    EXPECT_TRUE(first->IsPreviewModel());
    EXPECT_TRUE(m_manager->GetAliveInstances().empty());

    target.SelectModel(kMobRace);
    EXPECT_EQ(Instance(target), first);
    // A rebuilt instance may take the pool slot the old one left, so the old one is told apart
    // by a name no new instance has.
    first->SetNameString("kept", 4);

    // Hidden: the scale is only stored.
    target.SetScale(2.0f);
    EXPECT_EQ(Instance(target), first);
    target.SetVisibility(true);
    target.SetScale(1.5f);
    ASSERT_NE(Instance(target), nullptr);
    EXPECT_EQ(Instance(target)->GetNameString(), "");
    EXPECT_EQ(Instance(target)->GetRace(), kMobRace);
}

TEST_F(InstanceRenderTargetModelTest, PlayerRacesArePlayersAndOthersNPCs)
{
    CRenderTarget target(32, 32);
    target.SelectModel(kPlayerRace);
    ASSERT_NE(Instance(target), nullptr);
    EXPECT_TRUE(Instance(target)->IsPC());
    target.SelectModel(kMobRace);
    ASSERT_NE(Instance(target), nullptr);
    EXPECT_TRUE(Instance(target)->IsNPC());
}

TEST_F(InstanceRenderTargetModelTest, ARaceWithoutDataLeavesNoModel)
{
    CRenderTarget target(32, 32);
    target.SelectModel(kMobRace);
    target.SelectModel(999);
    EXPECT_EQ(target.GetModel(), nullptr);
}
