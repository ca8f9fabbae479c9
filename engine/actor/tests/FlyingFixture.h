#pragma once

// The world a flying object needs: the game clock in fixed steps, the effect manager with a
// short light effect written to disk, the culling tree that the hit tests query, the flying
// manager, and stand-ins for the things a projectile meets (an aimed object, a character body
// in the scene, the event handler that hears the outcome).

#include "RaceFileFixture.h"

#include "actor/ActorInstanceInterface.h"
#include "actor/FlyEventHandler.h"
#include "actor/FlyTarget.h"
#include "actor/FlyTrace.h"
#include "actor/FlyingData.h"
#include "actor/FlyingInstance.h"
#include "actor/FlyingManager.h"
#include "base/MovingSphere.h"
#include "base/Timer.h"
#include "graphics/CameraManager.h"
#include "graphics/CullingManager.h"
#include "graphics/StateManager.h"
#include "graphics/tests/RecordingDevice.h"
#include "model/EffectInstance.h"
#include "model/EffectManager.h"

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

inline constexpr char kFlyLightEffect[] = "Group Light\n{\nDuration 5\nAmbientColor 1 1 1 1\nDiffuseColor 1 1 1 1\n"
                                          "MaxRange 100\nAttenuation0 0\nAttenuation1 0.1\nAttenuation2 0\n}\n";

// An aimed object whose position the test moves.
class CFakeFlyTarget : public IFlyTargetableObject
{
public:
    explicit CFakeFlyTarget(const D3DXVECTOR3& position) : position(position) {}
    D3DXVECTOR3 OnGetFlyTargetPosition() override { return position; }
    void OnShootDamage() override { ++shots; }

    D3DXVECTOR3 position;
    int shots = 0;
};

// A character body in the scene graph: a sphere of the given radius around its centre.
class CFakeFlyActor : public IActorInstance
{
public:
    CFakeFlyActor(uint32_t vid, const D3DXVECTOR3& center, float radius)
        : m_vid(vid), m_center(center), m_radius(radius)
    {
    }

    bool TestCollisionWithSphere(const SMovingSphere& sphere) override
    {
        const D3DXVECTOR3 position(sphere.position.x, sphere.position.y, sphere.position.z);
        const D3DXVECTOR3 toCenter = m_center - position;
        const float reach = m_radius + sphere.radius;
        return D3DXVec3LengthSq(&toCenter) < reach * reach;
    }
    uint32_t GetVirtualID() override { return m_vid; }
    void GetBoundingSphere(D3DXVECTOR3& center, float& radius) override
    {
        center = m_center;
        radius = m_radius;
    }

private:
    uint32_t m_vid;
    D3DXVECTOR3 m_center;
    float m_radius;
};

// What the flying object told its handler, in order.
class CRecordingFlyHandler : public IFlyEventHandler
{
public:
    void OnRangeExhausted() override { events.push_back("range"); }
    void OnHitBackground() override { events.push_back("background"); }
    void OnHitOtherCharacter(uint32_t skill, uint32_t vid) override
    {
        events.push_back("other " + std::to_string(skill) + " " + std::to_string(vid));
    }
    void OnHitTarget(uint32_t skill) override { events.push_back("target " + std::to_string(skill)); }

    std::vector<std::string> events;
};

class CFlyingFixture : public CRaceFileFixture
{
protected:
    void SetUp() override
    {
        CRaceFileFixture::SetUp();
        m_timer.UseFixedStep();
        m_timer.Advance();
        m_device = new RecordingDevice();
        m_states = std::make_unique<CStateManager>(m_device);
        m_cameras = std::make_unique<CCameraManager>();
        m_culling = std::make_unique<CCullingManager>();
        m_effects = std::make_unique<CEffectManager>();
        m_flying = std::make_unique<CFlyingManager>();
        WriteFile("fx/bomb.mse", kFlyLightEffect);
        WriteFile("fx/glow.mse", kFlyLightEffect);
        ASSERT_TRUE(m_effects->RegisterEffect("fx/glow.mse"));
    }

    void TearDown() override
    {
        m_flying.reset();
        CFlyingInstance::DestroySystem();
        CFlyingManager::DestroyDataPool();
        CFlyTrace::DestroySystem();
        m_effects.reset();
        CEffectManager::DestroySystem();
        m_culling.reset();
        m_cameras.reset();
        m_states.reset();
        m_device->Release();
        CRaceFileFixture::TearDown();
    }

    // Fly data flying straight at its target with no spread, gravity or acceleration.
    static void StraightData(CFlyingData& data, float velocity)
    {
        data.Clear();
        data.initialVelocity = velocity;
        data.range = 100000.0f;
        data.homing = false;
    }

    void AddAttachment(CFlyingData& data, int32_t flyType, bool tail = false)
    {
        SFlyAttachment attachment;
        attachment.flyType = flyType;
        attachment.fileName = "fx/glow.mse";
        attachment.hasTail = tail;
        attachment.distance = 20.0f;
        data.attachments.push_back(attachment);
    }

    // The scene objects' tree settles its deferred insertions.
    void SettleCulling()
    {
        m_culling->GetFactory().Process();
        m_culling->GetFactory().Process();
    }

    // Updates once per game step until the object ends; the number of steps it lived.
    int FlyUntilEnd(CFlyingInstance& instance, int maxSteps = 2000)
    {
        for (int step = 1; step <= maxSteps; ++step)
        {
            m_timer.Advance();
            if (!instance.Update())
                return step;
        }
        return -1;
    }

    // The live effect instances other than the ones the flying object carries.
    std::size_t LooseEffectCount(const CFlyingInstance& instance) const
    {
        return m_effects->GetInstanceCount() - instance.GetAttachedEffects().size();
    }

    static D3DXVECTOR3 Translation(const D3DXMATRIX& matrix) { return {matrix._41, matrix._42, matrix._43}; }

    CTimer m_timer;
    RecordingDevice* m_device = nullptr;
    std::unique_ptr<CStateManager> m_states;
    std::unique_ptr<CCameraManager> m_cameras;
    std::unique_ptr<CCullingManager> m_culling;
    std::unique_ptr<CEffectManager> m_effects;
    std::unique_ptr<CFlyingManager> m_flying;
};
