// Releases every pooled effect object and text-loader node when a test program ends, so that
// the leak checker sees only real leaks.

#include "graphics/GraphicImageInstance.h"
#include "model/EffectManager.h"
#include "resource/TextFileLoader.h"

#include <gtest/gtest.h>

namespace
{
class EffectPools : public ::testing::Environment
{
public:
    void TearDown() override
    {
        CEffectManager::DestroySystem();
        CGraphicImageInstance::DestroyPool();
        CTextFileLoader::DestroySystem();
    }
};

const auto* const g_pools = ::testing::AddGlobalTestEnvironment(new EffectPools);
} // namespace
