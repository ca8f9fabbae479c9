#include "model/GrannyModelInstance.h"
#include "model/GraphicThingInstance.h"

#include <gtest/gtest.h>

// The process-wide pools go at the end of the run, as at application shutdown.
namespace
{
class ModelPools : public ::testing::Environment
{
public:
    void TearDown() override
    {
        CGraphicThingInstance::DestroySystem();
        CGrannyModelInstance::DestroySystem();
    }
};

const auto* const g_pools = ::testing::AddGlobalTestEnvironment(new ModelPools);
} // namespace
