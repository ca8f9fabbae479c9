/*
 * Fills a motion data object from a parsed motion script and answers queries about its events.
 * Loading reads the top-level keys, visits the child groups by index and hands the known ones to
 * their own readers, then derives the sound script's name from the script's path. The readers
 * share the loader's cursor, so it has to be brought back to a known node between groups and
 * between events. Objects are recycled through a pool and are reset before they go back to it.
 */
#include "actor/RaceMotionData.h"

#include "base/LogFile.h"
#include "resource/TextFileLoader.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <strings.h>

namespace
{
// The single-precision 1/60 the actor plays motions at; slightly more than 1/60, so whole
// multiples of it land one frame early.
constexpr float kFrameTime = 1.0f / 60.0f;

// The length of the asset root "d:/quor vuva/" that sound scripts do not carry.
constexpr std::size_t kAssetRootLength = 13;

// Gives -1 for a number without a type, such as 39 to 49 or anything above 351. Numbers from a
// motion list fit in here: COMBO_ATTACK, 14, is a combo, SKILL1, 171, a skill and SPECIAL, 33, an
// event.
int32_t MotionTypeOf(int32_t motion)
{
    switch (motion)
    {
    case 0: return CRaceMotionData::MOTION_TYPE_NONE;
    case 1:
    case 22:
    case 32: return CRaceMotionData::MOTION_TYPE_WAIT;
    case 2:
    case 3: return CRaceMotionData::MOTION_TYPE_MOVE;
    case 13: return CRaceMotionData::MOTION_TYPE_ATTACK;
    case 5:
    case 8: return CRaceMotionData::MOTION_TYPE_DAMAGE;
    case 6:
    case 9: return CRaceMotionData::MOTION_TYPE_KNOCKDOWN;
    case 11:
    case 12: return CRaceMotionData::MOTION_TYPE_DIE;
    case 7:
    case 10: return CRaceMotionData::MOTION_TYPE_STANDUP;
    case 4:
    case 23:
    case 24:
    case 25: return CRaceMotionData::MOTION_TYPE_EVENT;
    default: break;
    }
    if (motion >= 14 && motion <= 21)
        return CRaceMotionData::MOTION_TYPE_COMBO;
    if (motion >= 26 && motion <= 31)
        return CRaceMotionData::MOTION_TYPE_FISHING;
    if (motion >= 50 && motion <= 305)
        return CRaceMotionData::MOTION_TYPE_SKILL;
    if ((motion >= 33 && motion <= 38) || (motion >= 306 && motion <= 331) || (motion >= 343 && motion <= 351))
        return CRaceMotionData::MOTION_TYPE_EVENT;
    return -1;
}

bool IsGroupNamed(const CTextFileLoader& loader, const char* name)
{
    std::string current;
    return loader.GetCurrentNodeName(&current) && strcasecmp(current.c_str(), name) == 0;
}
} // namespace

// A function-local static is built on first use, so the pool does not depend on the order in which
// globals are initialized.
CDynamicPool<CRaceMotionData>& CRaceMotionData::Pool()
{
    static CDynamicPool<CRaceMotionData> pool;
    return pool;
}

void CRaceMotionData::CreateSystem(uint32_t capacity)
{
    Pool().Create(capacity);
}

CRaceMotionData* CRaceMotionData::New()
{
    return Pool().Alloc();
}

void CRaceMotionData::Delete(CRaceMotionData* data)
{
    if (!data)
        return;
    // Releases the events now instead of holding them until the slot is used again.
    data->Destroy();
    Pool().Free(data);
}

void CRaceMotionData::DestroySystem()
{
    Pool().Destroy();
}

CRaceMotionData::CRaceMotionData()
{
    Initialize();
}

CRaceMotionData::~CRaceMotionData()
{
    Destroy();
}

void CRaceMotionData::Destroy()
{
    DeleteEvents();
    Initialize();
}

// Leaves null entries in the vector, which GetEventStartTime and GetEventType would dereference.
// The vector must be cleared right after, as Initialize and LoadMotionEventData do.
void CRaceMotionData::DeleteEvents()
{
    for (auto& event : m_MotionEventDataVector)
        event.reset();
}

void CRaceMotionData::Initialize()
{
    m_iType = MOTION_TYPE_NONE;
    m_iMotionNumber = 0;
    m_bAttackTypeMotion = 0;
    m_iLoopCount = 0;
    // A reused object must not report the file names of its previous motion.
    m_strMotionFileName.clear();
    m_strSoundScriptFileName.clear();
    m_fMotionDuration = 0.0f;
    m_isAccumulationMotion = 0;
    m_v3Accumulation = D3DXVECTOR3(0.0f, 0.0f, 0.0f);
    m_isComboMotion = 0;
    m_isLoopMotion = 0;
    m_fLoopStartTime = 0.0f;
    m_fLoopEndTime = 0.0f;
    m_isAttackingMotion = 0;
    m_bCancelEnableSkill = 0;
    m_hasSplashEvent = 0;
    m_MotionEventDataVector.clear();
    m_SoundInstanceVector.clear();
}

// The number is stored before the type is looked up, so an unknown one such as 40 is kept while
// the type stays what it was.
void CRaceMotionData::SetName(int32_t motionNumber)
{
    m_iMotionNumber = motionNumber;
    const int32_t type = MotionTypeOf(motionNumber);
    if (type < 0)
    {
        TraceError("CRaceMotionData::SetName - UNKNOWN NAME %d", motionNumber);
        return;
    }
    SetType(type);
}

// The attack flag is derived from the type here, so a type change has to go through this method to
// keep the two in step.
void CRaceMotionData::SetType(int32_t type)
{
    m_iType = type;
    m_bAttackTypeMotion = type == MOTION_TYPE_ATTACK || type == MOTION_TYPE_COMBO || type == MOTION_TYPE_SKILL;
}

// The flag, not the vector, marks root movement: a zero position still counts as an accumulation
// motion.
void CRaceMotionData::SetAccumulationPosition(const D3DXVECTOR3& position)
{
    m_v3Accumulation = position;
    m_isAccumulationMotion = 1;
}

uint32_t CRaceMotionData::TimeToFrame(float seconds)
{
    const float frame = seconds / kFrameTime;
    // The negated comparison also catches NaN. 4294967040 is the largest float below 2^32, and
    // converting a value outside the uint32_t range would be undefined.
    if (!(frame >= 0.0f) || frame >= 4294967040.0f)
        return 0;
    // Truncation makes 0.5 s frame 29, not 30, because the quotient comes out just under 30.
    return static_cast<uint32_t>(frame);
}

// Turns "d:/quor vuva/npc/wolf/wait.msa" into "sound/npc/wolf/wait.mss". The root is cut by
// length, not compared, and the length test runs after ".mss" is added; a null name becomes
// ".mss", four characters, and so gives an empty result.
std::string CRaceMotionData::MakeSoundScriptFileName(const char* motionFileName)
{
    std::string name = motionFileName ? motionFileName : "";
    const std::size_t dot = name.rfind('.');
    if (dot != std::string::npos)
        name.resize(dot);
    name += ".mss";
    if (name.size() <= kAssetRootLength)
        return {};
    return "sound/" + name.substr(kAssetRootLength);
}

bool CRaceMotionData::LoadMotionData(const char* fileName)
{
    CTextFileLoader* loader = CTextFileLoader::Cache(fileName);
    if (!loader || loader->IsEmpty())
        return false;
    return ReadMotionData(*loader, fileName);
}

bool CRaceMotionData::ReadMotionData(CTextFileLoader& file, const char* fileName)
{
    CTextFileLoader* loader = &file;
    // The loader may arrive with its cursor anywhere, and the keys below are read from the top
    // node.
    loader->SetTop();

    if (!loader->GetTokenString("motionfilename", &m_strMotionFileName))
        return false;
    if (!loader->GetTokenFloat("motionduration", &m_fMotionDuration))
        return false;

    const TTokenVector* accumulation = nullptr;
    // The key is optional, but once present it must hold exactly three values, or the whole load
    // fails.
    if (loader->GetTokenVector("accumulation", &accumulation))
    {
        if (accumulation->size() != 3)
        {
            TraceError("CRaceMotioNData::LoadMotionData : syntax error on accumulation, vector size %d",
                       static_cast<int>(accumulation->size()));
            return false;
        }
        SetAccumulationPosition(D3DXVECTOR3(std::strtof((*accumulation)[0].c_str(), nullptr),
                                            std::strtof((*accumulation)[1].c_str(), nullptr),
                                            std::strtof((*accumulation)[2].c_str(), nullptr)));
    }

    const uint32_t groupCount = loader->GetChildNodeCount();
    for (uint32_t i = 0; i < groupCount; ++i)
    {
        // Child indexes count from the current node, so the cursor has to be at the top before the
        // next group is selected.
        loader->SetTop();
        if (!loader->SetChildNodeByIndex(i))
            continue;
        // Stays true for a group with another name, so unknown groups are skipped without failing
        // the load.
        bool loaded = true;
        if (IsGroupNamed(*loader, "comboinputdata"))
            loaded = LoadComboInputData(*loader);
        else if (IsGroupNamed(*loader, "attackingdata"))
        {
            m_isAttackingMotion = 1;
            loaded = NRaceData::LoadMotionAttackData(*loader, m_MotionAttackData);
        }
        else if (IsGroupNamed(*loader, "loopdata"))
            loaded = LoadLoopData(*loader);
        else if (IsGroupNamed(*loader, "motioneventdata"))
            loaded = LoadMotionEventData(*loader, i);
        loader->SetTop();
        if (!loaded)
            return false;
    }

    // Built from the script's own path, not from the motion file name read above.
    const std::string soundScript = MakeSoundScriptFileName(fileName);
    if (!soundScript.empty())
    {
        m_strSoundScriptFileName = soundScript;
        LoadSoundScript(m_strSoundScriptFileName.c_str());
    }
    return true;
}

// The three times are required and read in order; the first one missing ends the reading, and the
// later ones keep their old values.
bool CRaceMotionData::LoadComboInputData(CTextFileLoader& loader)
{
    m_isComboMotion = 1;
    return loader.GetTokenFloat("preinputtime", &m_fPreInputTime) &&
           loader.GetTokenFloat("directinputtime", &m_fDirectInputTime) &&
           loader.GetTokenFloat("inputlimittime", &m_fInputLimitTime);
}

bool CRaceMotionData::LoadLoopData(CTextFileLoader& loader)
{
    m_isLoopMotion = 1;
    // Loop count and cancel flag are optional, with -1 and 0 as defaults; the start and end times
    // are required.
    if (!loader.GetTokenInteger("motionloopcount", &m_iLoopCount))
        m_iLoopCount = -1;
    if (!loader.GetTokenInteger("loopcancelenable", &m_bCancelEnableSkill))
        m_bCancelEnableSkill = 0;
    return loader.GetTokenFloat("loopstarttime", &m_fLoopStartTime) &&
           loader.GetTokenFloat("loopendtime", &m_fLoopEndTime);
}

// Events are appended as they are read rather than reserved from the announced count, so a
// count far above the groups present cannot exhaust memory, and a failed file never leaves
// empty entries behind for the accessors to trip over.
bool CRaceMotionData::LoadMotionEventData(CTextFileLoader& loader, uint32_t groupIndex)
{
    int32_t count = 0;
    // A group without a count is accepted and leaves the events as they were; with a count, the
    // group replaces events read earlier.
    if (!loader.GetTokenInteger("motioneventdatacount", &count))
        return true;

    DeleteEvents();
    m_MotionEventDataVector.clear();
    for (int32_t i = 0; i < count; ++i)
    {
        if (!loader.SetChildNodeIndexed("event", static_cast<uint32_t>(i)))
            return false;
        int32_t type = 0;
        if (!loader.GetTokenInteger("motioneventtype", &type))
            return false;
        // An unknown event type gives no object and fails the load; events already appended stay.
        std::unique_ptr<NMotionEvent::SMotionEventData> event = NMotionEvent::CreateMotionEventData(type);
        if (!event)
            return false;
        if (type == NMotionEvent::MOTION_EVENT_TYPE_ATTACK)
            m_hasSplashEvent = 1;
        // A nested reader may stop anywhere below the event; the event keeps its defaults.
        event->Load(loader);
        // Set after Load, so the type from the script is the one that stands.
        // GetAttackEventDataPointer relies on it for its cast.
        event->iType = type;

        // Back on the event's own group whatever the nested reader left.
        loader.SetTop();
        // Walks down again from the top, which is why the caller passes the index of this group.
        loader.SetChildNodeByIndex(groupIndex);
        loader.SetChildNodeIndexed("event", static_cast<uint32_t>(i));

        float startingTime = 0.0f;
        const bool hasTime = loader.GetTokenFloat("startingtime", &startingTime);
        if (hasTime)
        {
            event->fStartingTime = startingTime;
            event->dwFrame = TimeToFrame(startingTime);
        }
        m_MotionEventDataVector.push_back(std::move(event));
        // Back up to the group, so that the next "event" lookup starts there. An event without a
        // starting time is kept in the list, but it ends the load with false.
        loader.SetParentNode();
        if (!hasTime)
            return false;
    }
    return true;
}

bool CRaceMotionData::LoadSoundScript(const char* fileName)
{
    // Read into a local list first, so a script that fails halfway cannot disturb the sounds
    // already held.
    TSoundDataVector sounds;
    if (!LoadCharacterSoundInformation(fileName, &sounds))
        return false;
    ConvertSoundTimesToFrames(sounds, &m_SoundInstanceVector);
    return true;
}

// The pointer handed out still belongs to this object and ends with Destroy or a reload of the
// events. On false, *event is not written.
bool CRaceMotionData::GetEventDataPointer(uint8_t index, const NMotionEvent::SMotionEventData** event) const
{
    if (index >= m_MotionEventDataVector.size())
        return false;
    *event = m_MotionEventDataVector[index].get();
    return true;
}

// The downcast is allowed only because iType was checked first; an event of another type gives
// false, just like an index past the end.
bool CRaceMotionData::GetAttackEventDataPointer(uint8_t index, const NMotionEvent::SMotionEventDataAttack** event) const
{
    const NMotionEvent::SMotionEventData* found = nullptr;
    if (!GetEventDataPointer(index, &found) || found->iType != NMotionEvent::MOTION_EVENT_TYPE_ATTACK)
        return false;
    *event = static_cast<const NMotionEvent::SMotionEventDataAttack*>(found);
    return true;
}

// An index past the end gives 0.0, the same as an event that starts at once; compare with
// GetEventCount to tell them apart.
float CRaceMotionData::GetEventStartTime(uint32_t index) const
{
    return index < m_MotionEventDataVector.size() ? m_MotionEventDataVector[index]->fStartingTime : 0.0f;
}

int32_t CRaceMotionData::GetEventType(uint32_t index) const
{
    return index < m_MotionEventDataVector.size() ? m_MotionEventDataVector[index]->iType : 0;
}
