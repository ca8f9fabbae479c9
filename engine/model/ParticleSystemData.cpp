/*
 * Reads the particle group of an effect script into an emitter property and a particle property,
 * and builds from the latter the update chain of a new particle. Loading takes the emitter keys
 * first, then the particle keys; a missing mandatory key makes it fail, while optional keys fall
 * back to defaults. The data is shared by the systems that play it, so the state of a single
 * particle is written to that particle and not here. BuildDecorator relies on the table sizes that
 * loading leaves, since an empty, a one-entry and a longer table can lead to different chains.
 */
#include "model/ParticleSystemData.h"

#include "base/LogFile.h"
#include "base/Random.h"
#include "model/EffectUpdateDecorator.h"
#include "model/ParticleInstance.h"
#include "resource/TextFileLoader.h"

#include <set>
#include <string>

namespace
{
// Channel value to byte: clamped to [0, 1], then x 255 + 0.5 truncated.
uint32_t ChannelByte(float value)
{
    // Testing the limits first keeps the cast in range, so a channel cannot spill into its
    // neighbour when the four are packed. A value of 0.5 gives 127.5 + 0.5 = 128.
    if (value >= 1.0f)
        return 255;
    if (value <= 0.0f)
        return 0;
    return uint32_t(value * 255.0f + 0.5f);
}

// A single value key gives a one-entry table; otherwise the table key is read; neither leaves
// the table empty.
void ReadValueOrTable(const CTextFileLoader& loader, const char* valueKey, const char* tableKey,
                      TTimeEventTableFloat* table)
{
    float value = 0.0f;
    // The single value wins even when the script also holds the table key.
    if (loader.GetTokenFloat(valueKey, &value))
    {
        table->clear();
        table->push_back({0.0f, value});
        return;
    }
    // The result is dropped on purpose of the contract above: a missing key is no load error here,
    // and BuildDecorator adds no step for an empty table.
    GetTokenTimeEventFloat(loader, tableKey, table);
}

// A table key that may be absent: one entry (0, 0) then.
void ReadTableOrZero(const CTextFileLoader& loader, const char* key, TTimeEventTableFloat* table)
{
    if (GetTokenTimeEventFloat(loader, key, table))
        return;
    // Clearing first guarantees exactly one entry, whatever the table held before.
    table->clear();
    table->push_back({0.0f, 0.0f});
}

// Joins four separately keyed channels into one table of packed colours, with an entry at each
// time where at least one channel has a key. Red keys at 0 and 1 with alpha keys at 0, 0.5 and 1
// give three entries, and red is sampled from its own table at 0.5.
void MergeColorTables(const TTimeEventTableFloat& red, const TTimeEventTableFloat& green,
                      const TTimeEventTableFloat& blue, const TTimeEventTableFloat& alpha, TTimeEventTableColor* out)
{
    // The set sorts the times and drops exact duplicates, so the merged table is in ascending
    // order.
    std::set<float> times;
    for (const TTimeEventTableFloat* table : {&red, &green, &blue, &alpha})
        for (const TTimeEventTypeFloat& event : *table)
            times.insert(event.m_fTime);

    out->clear();
    for (float time : times)
    {
        float r = 0.0f, g = 0.0f, b = 0.0f, a = 0.0f;
        GetTimeEventBlendValue(time, red, &r);
        GetTimeEventBlendValue(time, green, &g);
        GetTimeEventBlendValue(time, blue, &b);
        GetTimeEventBlendValue(time, alpha, &a);
        // Alpha sits in the top byte, then red, green and blue. Opaque with r = 1, g = 0.5 and b =
        // 0 becomes 0xFFFF8000.
        const DWORDCOLOR color = ChannelByte(a) << 24 | ChannelByte(r) << 16 | ChannelByte(g) << 8 | ChannelByte(b);
        out->push_back({time, color});
    }
}

// The folder part of a script name, up to and including its last separator.
std::string FolderOf(const std::string& fileName)
{
    // Both separators count, and the last one is kept so that a file name can be appended
    // directly. "effect/fire/a" gives "effect/fire/", and a bare name gives an empty folder.
    const std::size_t slash = fileName.find_last_of("/\\");
    return slash == std::string::npos ? std::string() : fileName.substr(0, slash + 1);
}
} // namespace

CDynamicPool<CParticleSystemData>& CParticleSystemData::Pool()
{
    static CDynamicPool<CParticleSystemData> pool;
    return pool;
}

CParticleSystemData* CParticleSystemData::New()
{
    return Pool().Alloc();
}

void CParticleSystemData::Delete(CParticleSystemData* data)
{
    // Clearing comes before Free, because a freed object may be handed out again by New.
    data->Clear();
    Pool().Free(data);
}

void CParticleSystemData::DestroySystem()
{
    Pool().Destroy();
}

uint32_t CParticleSystemData::GetCreatedCount()
{
    return Pool().GetCreatedCount();
}

void CParticleSystemData::OnClear()
{
    m_EmitterProperty.Clear();
    m_ParticleProperty.Clear();
}

bool CParticleSystemData::OnLoadScript(CTextFileLoader& loader)
{
    // A missing property group leaves the keys to be looked up in the particle group itself;
    // the cursor goes back up only from a group that was entered.
    const bool inEmitter = loader.SetChildNode("emitterproperty");
    const bool emitterRead = LoadEmitterProperty(loader);
    if (inEmitter)
        loader.SetParentNode();
    // The result is tested only after the cursor has gone back up, so a failed load also leaves
    // the loader at the particle group.
    if (!emitterRead)
        return false;

    const bool inParticle = loader.SetChildNode("particleproperty");
    const bool particleRead = LoadParticleProperty(loader);
    if (inParticle)
        loader.SetParentNode();
    return particleRead;
}

// Fills the emitter property and returns false when the emission maximum, the shape or one of the
// four last tables is missing. Fields read before the failure keep their new values.
bool CParticleSystemData::LoadEmitterProperty(CTextFileLoader& loader)
{
    CEmitterProperty& e = m_EmitterProperty;
    if (!loader.GetTokenInteger("maxemissioncount", &e.m_dwMaxEmissionCount))
        return false;
    if (!loader.GetTokenFloat("cyclelength", &e.m_fCycleLength))
        e.m_fCycleLength = 0.05f;
    if (!loader.GetTokenDoubleWord("cycleloopenable", &e.m_bCycleLoopFlag))
        e.m_bCycleLoopFlag = 0;
    // With the cycle loop enabled, a count of 0 makes the particle system repeat without end; see
    // the countdown in CParticleSystemInstance::OnUpdate.
    if (!loader.GetTokenInteger("loopcount", &e.m_iLoopCount))
        e.m_iLoopCount = 0;
    if (!loader.GetTokenByte("emittershape", &e.m_byEmitterShape))
        return false;
    if (!loader.GetTokenByte("emitteradvancedtype", &e.m_byEmitterAdvancedType))
        e.m_byEmitterAdvancedType = 0;
    if (!loader.GetTokenVector3("emittingsize", &e.m_v3EmittingSize.x, &e.m_v3EmittingSize.y, &e.m_v3EmittingSize.z))
        e.m_v3EmittingSize = D3DXVECTOR3(0.0f, 0.0f, 0.0f);
    if (!loader.GetTokenFloat("emittingradius", &e.m_fEmittingRadius))
        e.m_fEmittingRadius = 0.0f;
    if (!loader.GetTokenDoubleWord("emitteremitfromedgeflag", &e.m_bEmitFromEdgeFlag))
        e.m_bEmitFromEdgeFlag = 0;
    if (!loader.GetTokenVector3("emittingdirection", &e.m_v3EmittingDirection.x, &e.m_v3EmittingDirection.y,
                                &e.m_v3EmittingDirection.z))
        e.m_v3EmittingDirection = D3DXVECTOR3(0.0f, 0.0f, 0.0f);

    // These curves are optional, and a missing one becomes a constant zero rather than an empty
    // table.
    ReadTableOrZero(loader, "timeeventemittingsize", &e.m_TimeEventEmittingSize);
    ReadTableOrZero(loader, "timeeventemittingangularvelocity", &e.m_TimeEventEmittingAngularVelocity);
    ReadTableOrZero(loader, "timeeventemittingdirectionx", &e.m_TimeEventEmittingDirectionX);
    ReadTableOrZero(loader, "timeeventemittingdirectiony", &e.m_TimeEventEmittingDirectionY);
    ReadTableOrZero(loader, "timeeventemittingdirectionz", &e.m_TimeEventEmittingDirectionZ);
    ReadTableOrZero(loader, "timeeventemittingvelocity", &e.m_TimeEventEmittingVelocity);
    // These four are mandatory. The && chain stops at the first missing table, so the ones after
    // it are not read.
    return GetTokenTimeEventFloat(loader, "timeeventemissioncountpersecond", &e.m_TimeEventEmissionCountPerSecond) &&
           GetTokenTimeEventFloat(loader, "timeeventlifetime", &e.m_TimeEventLifeTime) &&
           GetTokenTimeEventFloat(loader, "timeeventsizex", &e.m_TimeEventSizeX) &&
           GetTokenTimeEventFloat(loader, "timeeventsizey", &e.m_TimeEventSizeY);
}

bool CParticleSystemData::LoadParticleProperty(CTextFileLoader& loader)
{
    CParticleProperty& p = m_ParticleProperty;
    // The blend and colour operation numbers go unchanged to the Direct3D states when rendering,
    // so the script must hold valid D3DBLEND and D3DTOP values.
    if (!loader.GetTokenByte("srcblendtype", &p.m_bySrcBlendType))
        p.m_bySrcBlendType = 5;
    if (!loader.GetTokenByte("destblendtype", &p.m_byDestBlendType))
        p.m_byDestBlendType = 2;
    if (!loader.GetTokenByte("coloroperationtype", &p.m_byColorOperationType))
        p.m_byColorOperationType = 4;
    // No defaults here: the first absent key ends the load, even for a rotation type that makes no
    // use of the speed.
    if (!loader.GetTokenByte("billboardtype", &p.m_byBillboardType) ||
        !loader.GetTokenByte("rotationtype", &p.m_byRotationType) ||
        !loader.GetTokenFloat("rotationspeed", &p.m_fRotationSpeed) ||
        !loader.GetTokenWord("rotationrandomstartingbegin", &p.m_wRotationRandomStartingBegin) ||
        !loader.GetTokenWord("rotationrandomstartingend", &p.m_wRotationRandomStartingEnd))
        return false;
    if (!loader.GetTokenDoubleWord("attachenable", &p.m_bAttachFlag))
        p.m_bAttachFlag = 0;
    if (!loader.GetTokenDoubleWord("stretchenable", &p.m_bStretchFlag) ||
        !loader.GetTokenByte("texanitype", &p.m_byTexAniType) ||
        !loader.GetTokenFloat("texanidelay", &p.m_fTexAniDelay) ||
        !loader.GetTokenDoubleWord("texanirandomstartframeenable", &p.m_bTexAniRandomStartFrameFlag))
        return false;

    ReadValueOrTable(loader, "gravity", "timeeventgravity", &p.m_TimeEventGravity);
    ReadValueOrTable(loader, "airresistance", "timeeventairresistance", &p.m_TimeEventAirResistance);

    if (!GetTokenTimeEventFloat(loader, "timeeventscalex", &p.m_TimeEventScaleX) ||
        !GetTokenTimeEventFloat(loader, "timeeventscaley", &p.m_TimeEventScaleY))
        return false;

    // The channels are read into locals, so the colour table of the property is replaced only when
    // all four are present.
    TTimeEventTableFloat red, green, blue, alpha;
    if (!GetTokenTimeEventFloat(loader, "timeeventcolorred", &red) ||
        !GetTokenTimeEventFloat(loader, "timeeventcolorgreen", &green) ||
        !GetTokenTimeEventFloat(loader, "timeeventcolorblue", &blue) ||
        !GetTokenTimeEventFloat(loader, "timeeventalpha", &alpha))
        return false;
    MergeColorTables(red, green, blue, alpha, &p.m_TimeEventColor);

    if (!GetTokenTimeEventFloat(loader, "timeeventrotation", &p.m_TimeEventRotation))
        return false;

    const TTokenVector* textures = nullptr;
    if (!loader.GetTokenVector("texturefiles", &textures))
        return false;
    // A texture that cannot be found is logged and skipped, and the load still succeeds; only the
    // absence of the key itself is an error.
    LoadTextures(loader, *textures);
    return true;
}

void CParticleSystemData::LoadTextures(const CTextFileLoader& loader, const TTokenVector& names)
{
    // Relative names are resolved against the folder of the script, so "a.dds" in a script under
    // "effect/fire/" becomes "effect/fire/a.dds".
    const std::string folder = FolderOf(loader.GetFileName());
    for (const std::string& name : names)
    {
        // A colon marks a name with a drive, which is already complete and must not get the folder
        // in front. The order of the names sets the frame indices.
        if (name.find(':') != std::string::npos)
            m_ParticleProperty.InsertTexture(name.c_str());
        else
            m_ParticleProperty.InsertTexture((folder + name).c_str());
    }
}

// The chain is built from its tail: each AddChainFront puts the new step before the current head,
// so the step added last comes first. The finished order is header, rotation, texture animation,
// scale y, scale x, colour, gravity, air resistance, null. The particle must already have its
// texture animation type, because one of the choices below depends on it.
void CParticleSystemData::BuildDecorator(CParticleInstance* particle)
{
    using namespace NEffectUpdateDecorator;
    const CParticleProperty& p = m_ParticleProperty;
    CBaseDecorator* head = CNullDecorator::New();

    // A table decorator runs just before the decorator that uses the value it writes.
    if (p.m_TimeEventAirResistance.size() > 1)
    {
        head = CAirResistanceDecorator::New()->AddChainFront(head);
        head =
            CTimeEventDecorator<float>::New(p.m_TimeEventAirResistance, particle, &CParticleInstance::m_fAirResistance)
                ->AddChainFront(head);
    }
    else if (p.m_TimeEventAirResistance.size() == 1)
    {
        // A constant needs no table step: the value is stored once and the resistance step finds
        // it there.
        particle->m_fAirResistance = p.m_TimeEventAirResistance.front().m_Value;
        head = CAirResistanceDecorator::New()->AddChainFront(head);
    }

    if (p.m_TimeEventGravity.size() > 1)
    {
        head = CGravityDecorator::New()->AddChainFront(head);
        head = CTimeEventDecorator<float>::New(p.m_TimeEventGravity, particle, &CParticleInstance::m_fGravity)
                   ->AddChainFront(head);
    }
    else if (p.m_TimeEventGravity.size() == 1)
    {
        // As with air resistance, a one-entry table is written straight to the particle, and an
        // empty table adds no gravity step at all.
        particle->m_fGravity = p.m_TimeEventGravity.front().m_Value;
        head = CGravityDecorator::New()->AddChainFront(head);
    }

    // Colour and both scales get a table step whatever the table size, with no shortcut for a
    // single entry.
    head = CTimeEventDecorator<DWORDCOLOR>::New(p.m_TimeEventColor, particle, &CParticleInstance::m_dcColor)
               ->AddChainFront(head);
    head = CTimeEventDecorator<float>::New(p.m_TimeEventScaleX, particle, &CParticleInstance::m_fScaleX)
               ->AddChainFront(head);
    head = CTimeEventDecorator<float>::New(p.m_TimeEventScaleY, particle, &CParticleInstance::m_fScaleY)
               ->AddChainFront(head);

    const uint32_t textureCount = p.GetTextureCount();
    // With one texture there is no frame to change to, and a delay of practically zero switches
    // the animation off, so the frame index stays as emitted.
    if (textureCount > 1 && p.m_fTexAniDelay > 0.000001f)
    {
        // The type is taken from the particle and not from the property, because emission has
        // already turned a random direction into CW or CCW for this particle.
        switch (particle->m_byTextureAnimationType)
        {
        case CParticleProperty::TEXTURE_ANIMATION_TYPE_CW:
            head = CTextureAnimationCWDecorator::New(textureCount, p.m_fTexAniDelay, &particle->m_byFrameIndex)
                       ->AddChainFront(head);
            break;
        case CParticleProperty::TEXTURE_ANIMATION_TYPE_CCW:
            head =
                CTextureAnimationCCWDecorator::New(uint8_t(textureCount), p.m_fTexAniDelay, &particle->m_byFrameIndex)
                    ->AddChainFront(head);
            break;
        case CParticleProperty::TEXTURE_ANIMATION_TYPE_RANDOM_FRAME:
            head = CTextureAnimationRandomDecorator::New(uint8_t(textureCount), p.m_fTexAniDelay,
                                                         &particle->m_byFrameIndex)
                       ->AddChainFront(head);
            break;
        default: break;
        }
    }

    // Worked out in a local copy, since the property is shared and must keep the type from the
    // script.
    uint8_t rotationType = p.m_byRotationType;
    // A zero speed needs no rotation step. The time event type is exempt because its speed comes
    // from the table, not from this field.
    if (p.m_fRotationSpeed == 0.0f && rotationType != CParticleProperty::ROTATION_TYPE_TIME_EVENT)
        rotationType = CParticleProperty::ROTATION_TYPE_NONE;
    // The lowest random bit picks the direction, and the switch below then sees only a definite
    // one.
    if (rotationType == CParticleProperty::ROTATION_TYPE_RANDOM_DIRECTION)
        rotationType = (RandomNext() & 1) ? CParticleProperty::ROTATION_TYPE_CW : CParticleProperty::ROTATION_TYPE_CCW;
    switch (rotationType)
    {
    case CParticleProperty::ROTATION_TYPE_TIME_EVENT:
        // Rotation goes in first and its table second, so the table ends up ahead and the speed is
        // fresh when the rotation step uses it.
        head = CRotationDecorator::New()->AddChainFront(head);
        head = CTimeEventDecorator<float>::New(p.m_TimeEventRotation, particle, &CParticleInstance::m_fRotationSpeed)
                   ->AddChainFront(head);
        break;
    case CParticleProperty::ROTATION_TYPE_CW:
        particle->m_fRotationSpeed = p.m_fRotationSpeed;
        head = CRotationDecorator::New()->AddChainFront(head);
        break;
    case CParticleProperty::ROTATION_TYPE_CCW:
        // Both directions share one step and differ only in sign: a speed of 90 is stored as -90
        // here.
        particle->m_fRotationSpeed = -p.m_fRotationSpeed;
        head = CRotationDecorator::New()->AddChainFront(head);
        break;
    default: break;
    }

    particle->m_pDecorator = CHeaderDecorator::New()->AddChainFront(head);
}
