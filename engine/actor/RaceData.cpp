/*
 * Fills one race's record from a race data file and from registration calls, then answers lookups
 * on it. Loading reads the plain tokens first, then smoke effects, shapes, hair and attaching
 * data, and stores shapes and hair through the same setters that callers can use. A motion mode
 * must be registered before motions are added to it, and a combo table reserved before its steps
 * are set. Races and motion modes live in two shared pools, and destroying a race gives its modes
 * back. The motion list shared by bodies is cached weakly and forgotten whenever a motion is
 * added.
 */
#include "actor/RaceData.h"

#include "actor/RaceMotionData.h"
#include "base/LogFile.h"
#include "model/AttributeData.h"
#include "model/EffectManager.h"
#include "model/GraphicThing.h"
#include "resource/ResourceManager.h"
#include "resource/TextFileLoader.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <strings.h>

namespace
{
constexpr uint16_t kMotionModeGeneral = 1;
constexpr uint16_t kMotionModeHorse = 9;
// GetMotionKey treats modes 10 to 15, both ends included, as mounted, which makes them fall back
// to the horse mode.
constexpr uint16_t kFirstMountedWeaponMode = 10;
constexpr uint16_t kLastMountedWeaponMode = 15;

// Gives one spelling to paths that differ in case or slash direction, for example "Trees\Oak.SPT"
// becomes "trees/oak.spt". The cast to unsigned char is needed because tolower is undefined for
// negative char values.
std::string NormaliseTreeFileName(const std::string& name)
{
    std::string out = name;
    for (char& c : out)
        c = c == '\\' ? '/' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// The resource of a file when it is a model; other resources (or none) give null.
CGraphicThing* FindGraphicThing(const char* fileName)
{
    CResourceManager* resources = CResourceManager::InstancePtr();
    if (!resources)
        return nullptr;
    return dynamic_cast<CGraphicThing*>(resources->GetResourcePointer(fileName));
}

// The indices of the current group's children named prefix + "%02u", ascending, each once.
// Walking the children present, rather than every number up to the announced count, keeps a
// hostile count from turning into billions of lookups.
std::set<uint32_t> IndexedChildren(CTextFileLoader& loader, const char* prefix, uint32_t count)
{
    // A set both sorts the indices and drops repeats, so two children with the same number give
    // one entry. The result is complete before the caller moves the loader into a child.
    std::set<uint32_t> indices;
    const std::size_t prefixLength = std::strlen(prefix);
    const uint32_t children = loader.GetChildNodeCount();
    for (uint32_t i = 0; i < children; ++i)
    {
        if (!loader.SetChildNodeByIndex(i))
            continue;
        std::string name;
        loader.GetCurrentNodeName(&name);
        // Back to the group before any test can skip this child, since the next
        // SetChildNodeByIndex and the caller both work from the group's node.
        loader.SetParentNode();
        // The prefix matches in either case, and a name that is the bare prefix has no number and
        // is skipped.
        if (name.size() <= prefixLength || strncasecmp(name.c_str(), prefix, prefixLength) != 0)
            continue;
        const std::string digits = name.substr(prefixLength);
        // Nine digits give at most 999999999, which fits in 32 bits, so the conversion below
        // cannot overflow.
        if (digits.size() > 9 ||
            !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
            continue;
        const uint32_t index = static_cast<uint32_t>(std::strtoul(digits.c_str(), nullptr, 10));
        char canonical[16];
        std::snprintf(canonical, sizeof(canonical), "%02u", index);
        // Printing the number back rejects spellings that a "%02u" lookup would not produce: "07"
        // and "100" pass, while "7" and "007" do not. With a count of 3, indices 0 to 2 are kept.
        if (digits == canonical && index < count)
            indices.insert(index);
    }
    return indices;
}

// True only when both keys are present. The source may already be overwritten when the target is
// missing, so callers use the strings only on success.
bool GetPair(const CTextFileLoader& loader, const char* sourceKey, const char* targetKey, std::string* source,
             std::string* target)
{
    return loader.GetTokenString(sourceKey, source) && loader.GetTokenString(targetKey, target);
}
} // namespace

CDynamicPool<CRaceData>& CRaceData::RacePool()
{
    static CDynamicPool<CRaceData> pool;
    return pool;
}

CDynamicPool<CRaceData::SMotionModeData>& CRaceData::ModePool()
{
    static CDynamicPool<SMotionModeData> pool;
    return pool;
}

void CRaceData::CreateSystem(uint32_t raceCapacity, uint32_t modeCapacity)
{
    RacePool().Create(raceCapacity);
    ModePool().Create(modeCapacity);
}

CRaceData* CRaceData::New()
{
    return RacePool().Alloc();
}

// Destroy runs before the slot goes back to the pool, so the motion modes and motion data are
// released while the race still knows them.
void CRaceData::Delete(CRaceData* data)
{
    if (!data)
        return;
    data->Destroy();
    RacePool().Free(data);
}

void CRaceData::DestroySystem()
{
    // Races go first because a race's destructor returns its motion modes through ModePool, which
    // therefore has to be intact at that point.
    RacePool().Destroy();
    ModePool().Destroy();
}

CRaceData::CRaceData()
{
    Initialize();
}

CRaceData::~CRaceData()
{
    Destroy();
}

// Resets the plain fields and the motion list name but leaves the maps and vectors alone. To empty
// a filled race call Destroy, which ends by calling this.
void CRaceData::Initialize()
{
    m_strMotionListFileName = "motlist.txt";
    m_dwRaceIndex = 0;
    std::fill(std::begin(m_adwSmokeEffectID), std::end(m_adwSmokeEffectID), 0u);
    m_pBaseModelThing = nullptr;
    m_pLODModelThing = nullptr;
}

// Leaves the race as if newly built, ready to be filled again. Calling it twice does no harm, as
// the second call finds the maps empty. Pointers handed out earlier to shapes, bone names, motion
// modes or motion data are invalid afterwards.
void CRaceData::Destroy()
{
    m_kMap_dwHairKey_kShape.clear();
    m_kMap_dwShapeKey_kShape.clear();
    m_AttachingBoneNameMap.clear();
    m_NormalAttackIndexMap.clear();
    m_ComboAttackDataMap.clear();
    m_AttachingDataVector.clear();
    m_strBaseModelFileName.clear();
    m_strTreeFileName.clear();
    m_strAttributeFileName.clear();
    m_strSmokeBoneName.clear();
    m_strMotionListFileName = "motlist.txt";
    for (auto& [mode, modeData] : m_pMotionModeDataMap)
    {
        // Motion data belong to the race and are deleted here, while the model resources beside
        // them belong to the resource cache and are left alone. Variants added by RegisterMotion
        // have a null pointer here.
        for (auto& [motion, variants] : modeData->MotionVectorMap)
            for (SMotionVariant& variant : variants)
                CRaceMotionData::Delete(variant.pMotionData);
        // Emptied before the record returns to the pool, so that a reused record carries no
        // pointers to deleted motion data.
        modeData->MotionVectorMap.clear();
        ModePool().Free(modeData);
    }
    m_pMotionModeDataMap.clear();
    // Forgets the shared list without destroying it: bodies that still hold it keep it alive.
    m_motionThings.reset();
    Initialize();
}

bool CRaceData::LoadRaceData(const char* fileName)
{
    CTextFileLoader loader;
    if (!fileName || !loader.Load(fileName))
        return false;
    return ReadRaceData(loader);
}

// Returns to the top first, as the loader may arrive standing on any node. Missing tokens and
// groups are not errors. A race read twice without Destroy in between gains its texture swaps
// twice, because skins are appended.
bool CRaceData::ReadRaceData(CTextFileLoader& loader)
{
    loader.SetTop();
    loader.GetTokenString("basemodelfilename", &m_strBaseModelFileName);
    if (loader.GetTokenString("treefilename", &m_strTreeFileName) && !m_strTreeFileName.empty())
        m_strTreeFileName = NormaliseTreeFileName(m_strTreeFileName);
    loader.GetTokenString("attributefilename", &m_strAttributeFileName);
    loader.GetTokenString("smokebonename", &m_strSmokeBoneName);
    loader.GetTokenString("motionlistfilename", &m_strMotionListFileName);

    const TTokenVector* smokeTokens = nullptr;
    // A bad smoke entry ends the load here, before shapes, hair and attaching data are read.
    if (loader.GetTokenVector("smokefilename", &smokeTokens) && !LoadSmokeFileNames(*smokeTokens))
        return false;

    if (loader.SetChildNode("shapedata"))
    {
        LoadShapeData(loader);
        // Group lookups start from the current node, so the loader has to leave this group before
        // the next one is looked for.
        loader.SetTop();
    }
    if (loader.SetChildNode("hairdata"))
    {
        LoadHairData(loader);
        loader.SetTop();
    }
    if (loader.SetChildNode("attachingdata"))
    {
        if (!NRaceData::LoadAttachingData(loader, m_AttachingDataVector))
            return false;
        loader.SetTop();
    }
    return true;
}

// The tokens are pairs of smoke number and effect file: "0 a 2 b" registers a for slot 0 and b for
// slot 2. Pairs before a failing one stay registered, and a slot named twice keeps the later
// effect.
bool CRaceData::LoadSmokeFileNames(const TTokenVector& tokens)
{
    if (tokens.size() % 2 != 0)
    {
        TraceError("SmokeFileName ArgCount[%d]%%2==0", static_cast<int>(tokens.size()));
        return false;
    }
    for (std::size_t i = 0; i < tokens.size(); i += 2)
    {
        // strtol sets errno on overflow but never clears it, so a leftover ERANGE would reject a
        // good number.
        errno = 0;
        const long smoke = std::strtol(tokens[i].c_str(), nullptr, 10);
        if (errno == ERANGE || smoke < 0 || smoke >= SMOKE_NUM)
        {
            TraceError("SmokeFileName SmokeNum[%d] OUT OF RANGE", static_cast<int>(smoke));
            return false;
        }
        const char* effectFileName = tokens[i + 1].c_str();
        CEffectManager* effects = CEffectManager::InstancePtr();
        uint32_t effectID = 0;
        if (!effects || !effects->RegisterEffect2(effectFileName, &effectID, false))
        {
            TraceError("CRaceData::RegisterEffect2(%s) ERROR", effectFileName);
            m_adwSmokeEffectID[smoke] = 0;
            return false;
        }
        m_adwSmokeEffectID[smoke] = effectID;
    }
    return true;
}

// Both the path and the count are required, otherwise the whole group is ignored. Entries are read
// in ascending index order, whatever their order in the file.
void CRaceData::LoadShapeData(CTextFileLoader& loader)
{
    std::string pathName;
    uint32_t count = 0;
    if (!loader.GetTokenString("pathname", &pathName) || !loader.GetTokenDoubleWord("shapedatacount", &count))
        return;
    for (const uint32_t index : IndexedChildren(loader, "shapedata", count))
    {
        if (!loader.SetChildNodeIndexed("shapedata", index))
            continue;
        LoadShapeEntry(loader, pathName);
        loader.SetParentNode();
    }
}

void CRaceData::LoadShapeEntry(CTextFileLoader& loader, std::string& pathName)
{
    // The path is the caller's own string, so a special path stays in force for the entries with
    // higher indices that follow, until another one replaces it.
    loader.GetTokenString("specialpath", &pathName);
    uint32_t shape = 0;
    if (!loader.GetTokenDoubleWord("shapeindex", &shape))
        return;
    std::string model;
    // "model" is taken relative to the path and wins over "local_model", which is used as written.
    // The two parts are joined without a separator, so the path has to end with one. An entry with
    // neither is dropped along with its skins.
    if (loader.GetTokenString("model", &model))
        SetShapeModel(shape, (pathName + model).c_str());
    else if (loader.GetTokenString("local_model", &model))
        SetShapeModel(shape, model.c_str());
    else
        return;

    std::string source;
    std::string target;
    if (GetPair(loader, "local_sourceskin", "local_targetskin", &source, &target))
        AppendShapeSkin(shape, 0, source.c_str(), target.c_str());
    // Numbered pairs run from 2 to 9, the first pair having no number. Each number is tried on its
    // own, so a gap such as 2 then 4 loses nothing. Swaps are stored with the local ones ahead of
    // those under the path.
    for (int n = 2; n <= 9; ++n)
    {
        const std::string suffix = std::to_string(n);
        if (GetPair(loader, ("local_sourceskin" + suffix).c_str(), ("local_targetskin" + suffix).c_str(), &source,
                    &target))
            AppendShapeSkin(shape, 0, source.c_str(), target.c_str());
    }
    if (GetPair(loader, "sourceskin", "targetskin", &source, &target))
        AppendShapeSkin(shape, 0, (pathName + source).c_str(), (pathName + target).c_str());
    for (int n = 2; n <= 9; ++n)
    {
        const std::string suffix = std::to_string(n);
        if (GetPair(loader, ("sourceskin" + suffix).c_str(), ("targetskin" + suffix).c_str(), &source, &target))
            AppendShapeSkin(shape, 0, (pathName + source).c_str(), (pathName + target).c_str());
    }
}

void CRaceData::LoadHairData(CTextFileLoader& loader)
{
    std::string pathName;
    uint32_t count = 0;
    if (!loader.GetTokenString("pathname", &pathName) || !loader.GetTokenDoubleWord("hairdatacount", &count))
        return;
    for (const uint32_t index : IndexedChildren(loader, "hairdata", count))
    {
        if (!loader.SetChildNodeIndexed("hairdata", index))
            continue;
        LoadHairEntry(loader, pathName);
        loader.SetParentNode();
    }
}

// Unlike a shape, a hair entry needs its skin pair as well as its model, and a model alone
// registers nothing. A special path carries over to later entries, as it does for shapes.
void CRaceData::LoadHairEntry(CTextFileLoader& loader, std::string& pathName)
{
    loader.GetTokenString("specialpath", &pathName);
    uint32_t hair = 0;
    if (!loader.GetTokenDoubleWord("hairindex", &hair))
        return;
    std::string model;
    std::string source;
    std::string target;
    if (loader.GetTokenString("model", &model) && GetPair(loader, "sourceskin", "targetskin", &source, &target))
        SetHairSkin(hair, 0, (pathName + model).c_str(), (pathName + source).c_str(), (pathName + target).c_str());
    // Not an alternative to the block above: when both forms are present, both swaps are kept and
    // the local model name replaces the first one.
    if (loader.GetTokenString("local_model", &model) &&
        GetPair(loader, "local_sourceskin", "local_targetskin", &source, &target))
        SetHairSkin(hair, 0, model.c_str(), source.c_str(), target.c_str());
}

uint32_t CRaceData::GetSmokeEffectID(uint32_t smoke) const
{
    if (smoke >= SMOKE_NUM)
    {
        TraceError("CRaceData::GetSmokeEffectID(eSmoke=%d)", static_cast<int>(smoke));
        return 0;
    }
    return m_adwSmokeEffectID[smoke];
}

// The model is looked up on first use and remembered. A failed lookup is not remembered, so the
// next call tries again.
CGraphicThing* CRaceData::GetBaseModelThing()
{
    if (!m_pBaseModelThing)
        m_pBaseModelThing = FindGraphicThing(m_strBaseModelFileName.c_str());
    return m_pBaseModelThing;
}

// Null when no attribute file is named, the file does not exist, or the resource is of another
// type. The existence check comes first, so that a missing file is never requested from the
// resource manager.
CAttributeData* CRaceData::GetAttributeDataPointer() const
{
    CResourceManager* resources = CResourceManager::InstancePtr();
    if (m_strAttributeFileName.empty() || !resources || !resources->IsFileExist(m_strAttributeFileName.c_str()))
        return nullptr;
    return dynamic_cast<CAttributeData*>(resources->GetResourcePointer(m_strAttributeFileName.c_str()));
}

// The pointer refers into the race's own vector and holds until the attaching data are changed or
// destroyed. On failure the output is left untouched.
bool CRaceData::GetAttachingData(uint32_t index, const NRaceData::SAttachingData** data) const
{
    if (index >= m_AttachingDataVector.size())
        return false;
    *data = &m_AttachingDataVector[index];
    return true;
}

// The index counts all attaching records, not just collision ones, so a caller looking for
// collisions walks from 0 to GetAttachingDataCount and skips the indices that give false.
bool CRaceData::GetCollisionDataPointer(uint32_t index, const NRaceData::SAttachingData** data) const
{
    // A record cut short by a failed file can carry the collision type without its data.
    if (index >= m_AttachingDataVector.size() ||
        m_AttachingDataVector[index].dwType != NRaceData::ATTACHING_DATA_TYPE_COLLISION_DATA ||
        !m_AttachingDataVector[index].pCollisionData)
        return false;
    *data = &m_AttachingDataVector[index];
    return true;
}

bool CRaceData::GetFirstCollisionData(const NRaceData::SAttachingData** data) const
{
    for (const NRaceData::SAttachingData& attaching : m_AttachingDataVector)
    {
        if (attaching.dwType == NRaceData::ATTACHING_DATA_TYPE_COLLISION_DATA && attaching.pCollisionData &&
            attaching.pCollisionData->iCollisionType == 1)
        {
            *data = &attaching;
            return true;
        }
    }
    return false;
}

// Creates the shape when it is new, and otherwise replaces its model and keeps its swaps. Null is
// stored as an empty name.
void CRaceData::SetShapeModel(uint32_t shape, const char* modelFileName)
{
    m_kMap_dwShapeKey_kShape[shape].strModelFileName = modelFileName ? modelFileName : "";
}

void CRaceData::AppendShapeSkin(uint32_t shape, int32_t modelIndex, const char* sourceTexture,
                                const char* targetTexture)
{
    STextureSwap swap;
    swap.iModelIndex = modelIndex;
    swap.strSrc = sourceTexture ? sourceTexture : "";
    // Only the source is converted, since it has to match the texture name inside the model. The
    // target keeps its spelling.
    std::replace(swap.strSrc.begin(), swap.strSrc.end(), '/', '\\');
    swap.strDst = targetTexture ? targetTexture : "";
    m_kMap_dwShapeKey_kShape[shape].m_kVct_kSkin.push_back(std::move(swap));
}

// Calls for the same hair add up their swaps, but the model name is that of the last call.
void CRaceData::SetHairSkin(uint32_t hair, int32_t modelIndex, const char* modelFileName, const char* sourceTexture,
                            const char* targetTexture)
{
    STextureSwap swap;
    swap.iModelIndex = modelIndex;
    swap.strSrc = sourceTexture ? sourceTexture : "";
    std::replace(swap.strSrc.begin(), swap.strSrc.end(), '/', '\\');
    swap.strDst = targetTexture ? targetTexture : "";
    SShapeData& hairData = m_kMap_dwHairKey_kShape[hair];
    hairData.m_kVct_kSkin.push_back(std::move(swap));
    hairData.strModelFileName = modelFileName ? modelFileName : "";
}

const CRaceData::SShapeData* CRaceData::GetShapeData(uint32_t shape) const
{
    const auto found = m_kMap_dwShapeKey_kShape.find(shape);
    return found == m_kMap_dwShapeKey_kShape.end() ? nullptr : &found->second;
}

const CRaceData::SShapeData* CRaceData::GetHairData(uint32_t hair) const
{
    const auto found = m_kMap_dwHairKey_kShape.find(hair);
    if (found != m_kMap_dwHairKey_kShape.end())
        return &found->second;
    // Hair 0 may be missing without a log line, while any other unknown number is reported. Both
    // give null.
    if (hair != 0)
        TraceError("Hair number %d is not exist.", static_cast<int>(hair));
    return nullptr;
}

// The first name registered for a part stays, as emplace does not overwrite.
void CRaceData::RegisterAttachingBoneName(uint32_t part, const char* boneName)
{
    m_AttachingBoneNameMap.emplace(part, boneName ? boneName : "");
}

bool CRaceData::GetAttachingBoneName(uint32_t part, const char** boneName) const
{
    const auto found = m_AttachingBoneNameMap.find(part);
    if (found == m_AttachingBoneNameMap.end())
        return false;
    *boneName = found->second.c_str();
    return true;
}

// Has to come before any motion of the mode, since FindOrAddMotionVector does not create modes.
// Registering a mode again keeps its motions.
void CRaceData::RegisterMotionMode(uint16_t mode)
{
    if (m_pMotionModeDataMap.count(mode))
        return;
    SMotionModeData* modeData = ModePool().Alloc();
    modeData->wMotionModeIndex = mode;
    modeData->MotionVectorMap.clear();
    m_pMotionModeDataMap.emplace(mode, modeData);
}

CRaceData::TMotionVector* CRaceData::FindOrAddMotionVector(uint16_t mode, uint16_t motion)
{
    const auto found = m_pMotionModeDataMap.find(mode);
    if (found == m_pMotionModeDataMap.end())
    {
        TraceError("Failed getting motion mode data!");
        return nullptr;
    }
    // Creates an empty vector for a new motion. HasMotion would already count that as present, so
    // callers append a variant at once. The address stays valid while other motions are added,
    // because map nodes do not move.
    return &found->second->MotionVectorMap[motion];
}

CGraphicThing* CRaceData::RegisterMotionData(uint16_t mode, uint16_t motion, const char* fileName, uint8_t percentage)
{
    CRaceMotionData* motionData = CRaceMotionData::New();
    if (!fileName || !motionData->LoadMotionData(fileName))
    {
        TraceError("CRaceData::RegisterMotionData - LoadMotionData(c_szFileName=%s) ERROR", fileName ? fileName : "");
        // Until it is appended to a vector the motion data has no owner, so each early exit has to
        // delete it.
        CRaceMotionData::Delete(motionData);
        return nullptr;
    }
    motionData->SetName(motion);
    CGraphicThing* motionThing = FindGraphicThing(motionData->GetMotionFileName());
    TMotionVector* variants = FindOrAddMotionVector(mode, motion);
    if (!variants)
    {
        CRaceMotionData::Delete(motionData);
        return nullptr;
    }
    // The position in the vector becomes the variant's sub number, so the order of registration
    // decides the motion keys.
    variants->push_back({percentage, motionThing, motionData});
    // The cached list lacks the new motion. Bodies already sharing it keep the old one, and the
    // next GetMotionThings builds a fresh one.
    m_motionThings.reset();
    return motionThing;
}

// The variant is appended even when the model is not found, and so still takes a sub number.
// GetMotionThings skips such a variant, and GetMotionData gives false for every variant added
// here, as it has no motion data.
void CRaceData::RegisterMotion(uint16_t mode, uint16_t motion, const char* fileName, uint8_t percentage)
{
    CGraphicThing* motionThing = FindGraphicThing(fileName);
    TMotionVector* variants = FindOrAddMotionVector(mode, motion);
    if (!variants)
        return;
    variants->push_back({percentage, motionThing, nullptr});
    m_motionThings.reset();
}

TSharedMotionThings CRaceData::GetMotionThings() const
{
    // lock succeeds while at least one body still holds the list, so bodies of the same race share
    // one copy instead of building their own.
    if (TSharedMotionThings shared = m_motionThings.lock())
        return shared;
    auto things = std::make_shared<TMotionThings>();
    for (const auto& [mode, modeData] : m_pMotionModeDataMap)
        for (const auto& [motion, variants] : modeData->MotionVectorMap)
            for (std::size_t i = 0; i < variants.size(); ++i)
                if (variants[i].pMotion)
                    AddMotionThing(*things, MakeMotionKey(mode, motion, static_cast<uint8_t>(i)), variants[i].pMotion);
    // Only a weak reference is kept, which is why the field is mutable and why the list is freed
    // with its last holder.
    m_motionThings = things;
    return things;
}

// The shared motion list is not reset, because a weight is no part of it. An unknown mode or sub
// number fails silently, an unknown motion is logged.
bool CRaceData::SetMotionRandomWeight(uint16_t mode, uint16_t motion, uint16_t sub, uint8_t percentage)
{
    const auto foundMode = m_pMotionModeDataMap.find(mode);
    if (foundMode == m_pMotionModeDataMap.end())
        return false;
    auto& motions = foundMode->second->MotionVectorMap;
    const auto foundMotion = motions.find(motion);
    if (foundMotion == motions.end())
    {
        TraceError("CRaceData::SetMotionRandomWeight(wMotionModeIndex=%d, wMotionIndex=%d, wMotionSubIndex=%d, "
                   "byPercentage=%d) - "
                   "Find Motion(wMotionIndex=%d) FAILED",
                   mode, motion, sub, percentage, motion);
        return false;
    }
    if (sub >= foundMotion->second.size())
        return false;
    foundMotion->second[sub].byPercentage = percentage;
    return true;
}

bool CRaceData::GetMotionModeData(uint16_t mode, const SMotionModeData** data) const
{
    const auto found = m_pMotionModeDataMap.find(mode);
    if (found == m_pMotionModeDataMap.end())
        return false;
    *data = found->second;
    return true;
}

bool CRaceData::GetMotionVector(uint16_t mode, uint16_t motion, const TMotionVector** motions) const
{
    const SMotionModeData* modeData = nullptr;
    if (!GetMotionModeData(mode, &modeData))
        return false;
    const auto found = modeData->MotionVectorMap.find(motion);
    if (found == modeData->MotionVectorMap.end())
        return false;
    *motions = &found->second;
    return true;
}

bool CRaceData::GetMotionData(uint16_t mode, uint16_t motion, uint16_t sub, CRaceMotionData** data) const
{
    const TMotionVector* motions = nullptr;
    if (!GetMotionVector(mode, motion, &motions) || sub >= motions->size() || !(*motions)[sub].pMotionData)
        return false;
    *data = (*motions)[sub].pMotionData;
    return true;
}

// Undoes MakeMotionKey: 0x09000102 is mode 9, motion 1, sub 2. The key holds just the low 8 bits
// of a mode, so modes above 255 cannot be found this way.
bool CRaceData::GetMotionData(uint32_t motionKey, CRaceMotionData** data) const
{
    return GetMotionData(static_cast<uint16_t>(motionKey >> 24), static_cast<uint16_t>((motionKey >> 8) & 0xffff),
                         static_cast<uint16_t>(motionKey & 0xff), data);
}

bool CRaceData::HasMotion(uint16_t mode, uint16_t motion) const
{
    const TMotionVector* motions = nullptr;
    return GetMotionVector(mode, motion, &motions);
}

bool CRaceData::GetMotionKey(uint16_t mode, uint16_t motion, uint32_t* motionKey) const
{
    // A mode that was never registered fails outright, without trying the fallback.
    if (!m_pMotionModeDataMap.count(mode))
        return false;
    if (HasMotion(mode, motion))
    {
        *motionKey = MakeMotionKey(mode, motion, 0);
        return true;
    }
    // With motion 5 missing, mode 12 falls back to 9 and gives key 0x09000500, while mode 3 falls
    // back to 1 and gives 0x01000500. There is a single step: mode 12 does not go on to the
    // general mode when the horse mode lacks the motion too. The key names sub 0, leaving the
    // choice among variants to the caller.
    const uint16_t fallback =
        mode >= kFirstMountedWeaponMode && mode <= kLastMountedWeaponMode ? kMotionModeHorse : kMotionModeGeneral;
    if (!HasMotion(fallback, motion))
        return false;
    *motionKey = MakeMotionKey(fallback, motion, 0);
    return true;
}

// Use with NextMotionModeIterator as a do-while loop: this call already stands on the first mode,
// and false means there is none and the iterator was not set.
bool CRaceData::CreateMotionModeIterator(TMotionModeDataIterator& it) const
{
    if (m_pMotionModeDataMap.empty())
        return false;
    it = m_pMotionModeDataMap.begin();
    return true;
}

bool CRaceData::NextMotionModeIterator(TMotionModeDataIterator& it) const
{
    if (it == m_pMotionModeDataMap.end())
        return false;
    // False after the last mode, with the iterator then at the end and not to be read. For two
    // modes, the first call gives true and the second false.
    ++it;
    return it != m_pMotionModeDataMap.end();
}

void CRaceData::ReserveComboAttack(uint16_t mode, uint16_t comboType, uint32_t stepCount)
{
    // All steps start as 0. A second call for the same mode and combo type changes nothing,
    // neither the length nor the steps already set. The key puts the mode in the upper 16 bits, so
    // mode 2 with type 1 is 0x00020001.
    m_ComboAttackDataMap.try_emplace(MakeComboKey(mode, comboType), stepCount, 0u);
}

// Steps count from 0, so a table reserved with 4 steps takes 0 to 3. A table that was not reserved
// is ignored silently, and a step past the end is logged. Neither makes the table grow.
void CRaceData::RegisterCombo(uint16_t mode, uint16_t comboType, uint32_t step, uint32_t motion)
{
    const auto found = m_ComboAttackDataMap.find(MakeComboKey(mode, comboType));
    if (found == m_ComboAttackDataMap.end())
        return;
    if (step >= found->second.size())
    {
        TraceError("CRaceData::RegisterCombo - Strange combo index!");
        return;
    }
    found->second[step] = motion;
}

bool CRaceData::GetComboDataPointer(uint16_t mode, uint16_t comboType, const TComboData** combo) const
{
    const auto found = m_ComboAttackDataMap.find(MakeComboKey(mode, comboType));
    if (found == m_ComboAttackDataMap.end())
        return false;
    *combo = &found->second;
    return true;
}

// One normal attack per mode: the first one registered stays and later calls for that mode have no
// effect.
void CRaceData::RegisterNormalAttack(uint16_t mode, uint16_t motion)
{
    m_NormalAttackIndexMap.emplace(mode, motion);
}

bool CRaceData::GetNormalAttackIndex(uint16_t mode, uint16_t* motion) const
{
    const auto found = m_NormalAttackIndexMap.find(mode);
    if (found == m_NormalAttackIndexMap.end())
        return false;
    *motion = found->second;
    return true;
}
