// Releases every pooled effect object and text-loader node when a test program ends, so that
// the leak checker sees only real leaks.

#include "base/TextFileLoader.h"
#include "model/EffectMesh.h"
#include "model/EffectMeshScript.h"
#include "model/EffectUpdateDecorator.h"
#include "model/ParticleInstance.h"
#include "model/ParticleSystemData.h"

#include <gtest/gtest.h>

namespace
{
class EffectPools : public ::testing::Environment
{
public:
    void TearDown() override
    {
        CParticleInstance::DestroySystem();
        NEffectUpdateDecorator::CBaseDecorator::DestroySystem();
        CParticleSystemData::DestroySystem();
        CEffectMeshScript::DestroySystem();
        CEffectMesh::SEffectMeshData::DestroySystem();
        CTextFileLoader::DestroySystem();
    }
};

const auto* const g_pools = ::testing::AddGlobalTestEnvironment(new EffectPools);
} // namespace
