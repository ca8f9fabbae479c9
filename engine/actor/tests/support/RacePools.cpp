// Empties the race pools (and the effect pools that smoke effects fill) when the test program
// ends, in the order the application does, so that the leak checker sees only real leaks.

#include "actor/RaceData.h"
#include "actor/RaceMotionData.h"
#include "actor/WeaponTrace.h"
#include "graphics/BaseCollisionInstance.h"
#include "model/AttributeInstance.h"
#include "model/EffectData.h"
#include "model/EffectInstance.h"
#include "model/GrannyModelInstance.h"
#include "model/GraphicThingInstance.h"
#include "model/LightData.h"
#include "resource/TextFileLoader.h"
#include "tables/ItemData.h"

#include <gtest/gtest.h>

namespace
{
class RacePools : public ::testing::Environment
{
public:
    void TearDown() override
    {
        CRaceData::DestroySystem();
        DeleteAllCollisionData();
        CRaceMotionData::DestroySystem();
        CEffectInstance::DestroySystem();
        CEffectData::DestroySystem();
        CLightData::DestroySystem();
        CTextFileLoader::DestroySystem();
        CWeaponTrace::DestroySystem();
        CItemData::DestroySystem();
        CBaseCollisionInstance::DestroySystem();
        CAttributeInstance::DestroySystem();
        CGraphicThingInstance::DestroySystem();
        CGrannyModelInstance::DestroySystem();
    }
};

const auto* const g_racePools = ::testing::AddGlobalTestEnvironment(new RacePools);
} // namespace
