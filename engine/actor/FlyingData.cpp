/*
 * Loads, edits and writes the description of a flying object. Loading resets everything to
 * defaults, parses the file and then reads the top-level keys followed by the attachment groups.
 * Effect names in a script are relative to its folder: reading joins them to that folder and
 * registers the effects, and saving strips the folder again. The editing methods change only the
 * attachment list in memory, without registering effects or touching a file.
 */
#include "actor/FlyingData.h"

#include "base/FilePath.h"
#include "base/LogFile.h"
#include "graphics/TextData.h"
#include "model/EffectManager.h"
#include "pack/CRC32.h"
#include "resource/TextFileLoader.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <memory>

namespace
{
// A missing key counts as false, so flags read this way are always overwritten, unlike numeric
// keys that may keep their earlier value.
bool GetFlag(const CTextFileLoader& loader, const char* key)
{
    int32_t value = 0;
    return loader.GetTokenInteger(key, &value) && value != 0;
}

bool GetVector(const CTextFileLoader& loader, const char* key, D3DXVECTOR3& v)
{
    return loader.GetTokenVector3(key, &v.x, &v.y, &v.z);
}

// A name without a drive is taken relative to the folder of the file that names it.
std::string InFolderOf(const std::string& owner, const std::string& name)
{
    if (name.empty() || IsAbsolutePath(name.c_str()))
        return name;
    std::string folder;
    GetFileDirectory(owner, folder);
    // No separator is added, so the folder has to end with one.
    return folder + name;
}

// The effect manager reports a file it cannot load itself; without one (tools) nothing loads.
void RegisterEffectFile(const std::string& fileName)
{
    if (CEffectManager* effects = CEffectManager::InstancePtr())
        effects->RegisterEffect(fileName.c_str(), false, false);
}

// The id is computed without a manager instance, so a script read in a tool still gets its bomb
// effect id. The manager receives the id's address, and the value held after that call is
// returned.
uint32_t RegisterKeyedEffectFile(const std::string& fileName)
{
    uint32_t id = CEffectManager::GetEffectID(fileName.c_str());
    if (CEffectManager* effects = CEffectManager::InstancePtr())
        effects->RegisterEffect2(fileName.c_str(), &id, false);
    return id;
}

std::string LowerCase(std::string text)
{
    // The unsigned char parameter matters: std::tolower is undefined for negative values other
    // than EOF, which bytes above 127 would become where char is signed.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Reads the group the loader currently stands on. Results of the optional reads are ignored, so a
// value the loader does not write keeps the default from SFlyAttachment. The file name is resolved
// against the owner before registration, so the manager and the record hold the same path.
SFlyAttachment ReadAttachment(const CTextFileLoader& loader, const std::string& owner)
{
    SFlyAttachment record;
    loader.GetTokenInteger("type", &record.type);
    loader.GetTokenInteger("flytype", &record.flyType);
    loader.GetTokenString("attachfile", &record.fileName);
    record.hasTail = GetFlag(loader, "tailflag");
    // Tail settings are read only when the flag is set; otherwise the record keeps the default
    // colour, length and size.
    if (record.hasTail)
    {
        loader.GetTokenDoubleWord("tailcolor", &record.tailColor);
        loader.GetTokenFloat("taillength", &record.tailLength);
        loader.GetTokenFloat("tailsize", &record.tailSize);
        record.tailRectShape = GetFlag(loader, "tailshaperect");
    }
    loader.GetTokenFloat("roll", &record.roll);
    loader.GetTokenFloat("distance", &record.distance);
    loader.GetTokenFloat("period", &record.period);
    loader.GetTokenFloat("amplitude", &record.amplitude);
    record.fileName = InFolderOf(owner, record.fileName);
    if (!record.fileName.empty())
        RegisterEffectFile(record.fileName);
    return record;
}

// The stored name relative to the folder of the written file when it lies inside it.
std::string RelativeTo(const std::string& folder, const std::string& name)
{
    std::string rest;
    if (!folder.empty() && StripBasePath(folder, name, rest))
        return rest;
    return name;
}

// Closes the stream if the save is left early; the normal path releases the pointer and closes by
// hand to see the result.
struct FileCloser
{
    void operator()(FILE* file) const { static_cast<void>(std::fclose(file)); }
};
} // namespace

CFlyingData::CFlyingData() = default;

CFlyingData::~CFlyingData() = default;

void CFlyingData::Clear()
{
    spreading = false;
    maintainParallel = false;
    initialVelocity = 200.0f;
    coneAngle = 0.0f;
    rollAngle = 0.0f;
    angularVelocity = D3DXVECTOR3(0.0f, 0.0f, 0.0f);
    gravity = 0.0f;
    bombRange = 10.0f;
    // The empty name resets both the effect name and its id, and registers nothing.
    SetBombEffect("");
    homing = false;
    homingMaxAngle = 3.0f;
    homingStartTime = 0.0f;
    hitOnBackground = false;
    hitOnAnotherMonster = false;
    pierceCount = 0;
    collisionSphereRadius = 0.0f;
    range = 500.0f;
    acceleration = D3DXVECTOR3(0.0f, 0.0f, 0.0f);
    attachments.clear();
}

// The path is normalised before it is registered and hashed, so spellings that normalise alike
// give the same id. Callers should use this rather than assign the name alone, which would leave
// the old id behind.
void CFlyingData::SetBombEffect(const char* name)
{
    bombEffectName = name;
    if (bombEffectName.empty())
    {
        bombEffectId = 0;
        return;
    }
    NormalizePathInPlace(bombEffectName);
    RegisterEffectFile(bombEffectName);
    bombEffectId = GetCaseCRC32(bombEffectName.data(), bombEffectName.size());
}

bool CFlyingData::LoadScriptFile(const char* name)
{
    // Clearing first keeps attachments and optional values of an earlier script from leaking in.
    // If the file cannot be loaded, the object is left with defaults and the new file name.
    Clear();
    fileName = name;
    NormalizePathInPlace(fileName);

    CTextFileLoader loader;
    if (!loader.Load(fileName.c_str()))
        return false;
    return ReadScript(loader);
}

// Moves the loader's position as it reads. Attachments are appended, so calling this directly on a
// filled object adds to its list. A missing required key returns at once, leaving later fields and
// all attachments unread.
bool CFlyingData::ReadScript(CTextFileLoader& loader)
{
    loader.SetTop();

    spreading = GetFlag(loader, "spreadingflag");
    maintainParallel = GetFlag(loader, "maintainparallelflag");
    if (!loader.GetTokenFloat("initialvelocity", &initialVelocity))
        return false;
    loader.GetTokenFloat("coneangle", &coneAngle);
    loader.GetTokenFloat("rollangle", &rollAngle);
    GetVector(loader, "angularvelocity", angularVelocity);
    loader.GetTokenFloat("gravity", &gravity);
    hitOnBackground = GetFlag(loader, "hitonbackground");
    hitOnAnotherMonster = GetFlag(loader, "hitonanothermonster");
    if (!loader.GetTokenInteger("piercecount", &pierceCount))
        pierceCount = 0;
    loader.GetTokenFloat("bombrange", &bombRange);

    std::string bombEffect;
    loader.GetTokenString("bombeffect", &bombEffect);
    // The name is resolved against the path held by the loader, not the fileName member, which a
    // direct call may not have set. An empty name gives id 0 and registers nothing.
    bombEffectName = InFolderOf(loader.GetFileName(), bombEffect);
    bombEffectId = bombEffectName.empty() ? 0 : RegisterKeyedEffectFile(bombEffectName);

    homing = GetFlag(loader, "homingflag");
    if (!loader.GetTokenFloat("homingstarttime", &homingStartTime))
        homingStartTime = 0.0f;
    // A script without this key gets 0, not the 3.0 that Clear sets.
    if (!loader.GetTokenFloat("homingmaxangle", &homingMaxAngle))
        homingMaxAngle = 0.0f;
    if (!loader.GetTokenFloat("range", &range))
        return false;
    if (!GetVector(loader, "acceleration", acceleration))
        acceleration = D3DXVECTOR3(0.0f, 0.0f, 0.0f);

    const uint32_t groupCount = loader.GetChildNodeCount();
    for (uint32_t i = 0; i < groupCount; ++i)
    {
        // Selecting a child moves the loader into it, so each round returns to the top before
        // using the next index.
        loader.SetTop();
        std::string groupName;
        if (!loader.SetChildNodeByIndex(i) || !loader.GetCurrentNodeName(&groupName) ||
            LowerCase(groupName) != "attachdata")
        {
            // An unknown or unreadable group is logged and skipped; the remaining groups still
            // load.
            TraceError("CFlyingData::LoadScriptFile Wrong Data : %s", fileName.c_str());
            continue;
        }
        int32_t type = 0;
        // A group without a type is dropped silently. ReadAttachment reads the value again into
        // the record.
        if (!loader.GetTokenInteger("type", &type))
            continue;
        attachments.push_back(ReadAttachment(loader, loader.GetFileName()));
    }
    // Leaves the loader at the top, as it was after the first call here, rather than inside the
    // last group.
    loader.SetTop();
    return true;
}

// Opening with "w" empties an existing file at once, so a failure later on does not bring back the
// old content.
bool CFlyingData::SaveScriptFile(const char* name) const
{
    std::unique_ptr<FILE, FileCloser> file(std::fopen(name, "w"));
    if (!file)
        return false;
    FILE* out = file.get();

    std::string folder;
    GetFileDirectory(name, folder);

    // %f writes six decimals, so finer detail is lost: 0.0000004 is saved as 0.000000.
    PrintIndented(out, 0, "SpreadingFlag           %d\n", spreading ? 1 : 0);
    PrintIndented(out, 0, "MaintainParallelFlag    %d\n", maintainParallel ? 1 : 0);
    PrintIndented(out, 0, "InitialVelocity         %f\n", initialVelocity);
    PrintIndented(out, 0, "ConeAngle               %f\n", coneAngle);
    PrintIndented(out, 0, "RollAngle               %f\n", rollAngle);
    PrintIndented(out, 0, "AngularVelocity         %f %f %f\n", angularVelocity.x, angularVelocity.y,
                  angularVelocity.z);
    PrintIndented(out, 0, "Gravity                 %f\n", gravity);
    PrintIndented(out, 0, "HitOnBackground         %d\n", hitOnBackground ? 1 : 0);
    PrintIndented(out, 0, "HitOnAnotherMonster     %d\n", hitOnAnotherMonster ? 1 : 0);
    PrintIndented(out, 0, "PierceCount             %d\n", pierceCount);
    PrintIndented(out, 0, "CollisionSphereRadius   %f\n", collisionSphereRadius);
    PrintIndented(out, 0, "BombRange               %f\n", bombRange);
    PrintIndented(out, 0, "BombEffect              \"%s\"\n", RelativeTo(folder, bombEffectName).c_str());
    PrintIndented(out, 0, "HomingFlag              %d\n", homing ? 1 : 0);
    PrintIndented(out, 0, "HomingStartTime         %f\n", homingStartTime);
    PrintIndented(out, 0, "HomingMaxAngle          %f\n", homingMaxAngle);
    PrintIndented(out, 0, "Range                   %f\n", range);
    PrintIndented(out, 0, "Acceleration            %f %f %f\n", acceleration.x, acceleration.y, acceleration.z);

    for (const SFlyAttachment& record : attachments)
    {
        PrintIndented(out, 0, "Group AttachData\n");
        PrintIndented(out, 0, "{\n");
        PrintIndented(out, 1, "Type          %d\n", record.type);
        PrintIndented(out, 1, "FlyType       %d\n", record.flyType);
        PrintIndented(out, 1, "AttachFile    \"%s\"\n", RelativeTo(folder, record.fileName).c_str());
        PrintIndented(out, 1, "TailFlag      %d\n", record.hasTail ? 1 : 0);
        // Tail keys are written only with the flag set, mirroring ReadAttachment; tail settings of
        // a record without a tail are not kept across a save and load.
        if (record.hasTail)
        {
            PrintIndented(out, 1, "TailColor     %ud\n", record.tailColor);
            PrintIndented(out, 1, "TailLength    %f\n", record.tailLength);
            PrintIndented(out, 1, "TailSize      %f\n", record.tailSize);
            PrintIndented(out, 1, "TailShapeRect %d\n", record.tailRectShape ? 1 : 0);
        }
        PrintIndented(out, 1, "Roll          %f\n", record.roll);
        PrintIndented(out, 1, "Distance      %f\n", record.distance);
        PrintIndented(out, 1, "Period        %f\n", record.period);
        PrintIndented(out, 1, "Amplitude     %f\n", record.amplitude);
        PrintIndented(out, 0, "}\n");
    }
    // A write that failed leaves the stream's error set; the close writes what is still buffered.
    const bool written = !std::ferror(out);
    // The error flag has to be read before the close, after which the stream is invalid. Releasing
    // the pointer prevents a second close, and fclose stands first in the condition so it runs
    // even if a write failed.
    return std::fclose(file.release()) == 0 && written;
}

// Returns the new record's index. Type 3 with first 2 and second 5 gets period 2 and amplitude 5
// while distance stays 0; type 1 ignores both values. The name is stored as given, neither
// resolved nor registered. Growing the list can invalidate pointers from GetAttachment.
uint32_t CFlyingData::AppendAttachment(int32_t flyType, const char* name, float roll, float first, float second)
{
    SFlyAttachment record;
    record.type = SFlyAttachment::TYPE_EFFECT;
    record.flyType = flyType;
    record.fileName = name;
    record.roll = roll;
    if (flyType == SFlyAttachment::FLY_ATTACH_TYPE_MULTI_LINE)
        record.distance = first;
    else if (flyType == SFlyAttachment::FLY_ATTACH_TYPE_SINE || flyType == SFlyAttachment::FLY_ATTACH_TYPE_EXP)
    {
        record.period = first;
        record.amplitude = second;
    }
    attachments.push_back(record);
    return static_cast<uint32_t>(attachments.size() - 1);
}

// The copy goes to the end, so existing indices keep their meaning; an index out of range does
// nothing.
void CFlyingData::DuplicateAttachment(uint32_t index)
{
    if (index >= attachments.size())
        return;
    const SFlyAttachment copy = attachments[index];
    attachments.push_back(copy);
}

void CFlyingData::RemoveAttachment(uint32_t index)
{
    if (index >= attachments.size())
        return;
    // Later records move down by one: removing index 1 of four turns old indices 2 and 3 into 1
    // and 2. Pointers to the removed record and those after it become invalid.
    attachments.erase(attachments.begin() + index);
}

void CFlyingData::RemoveAllAttachments()
{
    attachments.clear();
}
