// Releases every pooled effect object and text-loader node when a test program ends, so that
// the leak checker sees only real leaks.

#include "base/TextFileLoader.h"
#include "graphics/GraphicImageInstance.h"
#include "model/EffectData.h"
#include "model/EffectInstance.h"
#include "model/EffectMesh.h"
#include "model/EffectMeshInstance.h"
#include "model/EffectMeshScript.h"
#include "model/EffectUpdateDecorator.h"
#include "model/LightData.h"
#include "model/LightInstance.h"
#include "model/ParticleInstance.h"
#include "model/ParticleSystemData.h"
#include "model/ParticleSystemInstance.h"

#include <gtest/gtest.h>

namespace
{
class EffectPools : public ::testing::Environment
{
public:
    // GoogleTest calls this once all tests have run. Instance pools go before the pools of the
    // data they are bound to, for example particle system instances before the decorators and then
    // the particle system data. Keep that order when adding a pool.
    void TearDown() override
    {
        CEffectInstance::DestroySystem();
        CEffectData::DestroySystem();
        CParticleSystemInstance::DestroySystem();
        NEffectUpdateDecorator::CBaseDecorator::DestroySystem();
        CParticleSystemData::DestroySystem();
        CLightInstance::DestroySystem();
        CLightData::DestroySystem();
        CEffectMeshInstance::DestroySystem();
        CEffectMeshScript::DestroySystem();
        CEffectMesh::SEffectMeshData::DestroySystem();
        CGraphicImageInstance::DestroyPool();
        CTextFileLoader::DestroySystem();
    }
};

// The initializer registers the environment before main runs the tests. GoogleTest takes ownership
// of the object, so it is not deleted here; the variable exists only to make the call happen.
const auto* const g_pools = ::testing::AddGlobalTestEnvironment(new EffectPools);
} // namespace
