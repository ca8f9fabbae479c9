// Shop skins and the offline-shop entity: the skin table, the effect ids, the model set-up and
// the per-frame placement of the skin's effects.
#include "gamedata/OfflineshopEntity.h"

#include "base/LogFile.h"
#include "base/MemoryTextFileLoader.h"
#include "gamedata/OfflineshopRecords.h"
#include "model/EffectManager.h"
#include "model/GraphicThing.h"
#include "pack/LumoPackManager.h"
#include "pack/MappedFile.h"
#include "resource/ResourceManager.h"
#include "resource/TextFileLoader.h"

#include <fmt/format.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <limits>
#include <unordered_map>

namespace
{
// A path inside the packs: LoadShopSkinTable hands it to the pack manager and also uses it as the
// prefix of its log lines.
constexpr const char* kSkinListFile = "zubshop/ultimate/shop_skins.txt";

// Everything the free functions below share. It sits in one struct so that ResetShopSkinTable can
// replace the flag, the skins and the effect ids in one assignment.
struct SSkinTableState
{
    bool loaded = false;
    TOfflineshopSkinMap skins;
    // Effect file to effect id. An entry of 0 records a file that did not register.
    std::unordered_map<std::string, uint32_t> effectIds;
};

SSkinTableState& SkinTable()
{
    // A function-local static is built on the first call, so the table can be used from other
    // static initialisers without depending on their order.
    static SSkinTableState state;
    return state;
}

std::string TrimSkinLine(const std::string& line)
{
    // The tab is both a blank here and the field delimiter, so tabs at the ends of a line vanish
    // before it is split: "5<TAB>shop<TAB>" becomes "5<TAB>shop", which has two fields and is
    // reported as a bad line.
    constexpr const char* kBlanks = " \f\n\r\t\v";
    const std::size_t first = line.find_first_not_of(kBlanks);
    // An empty or all-blank line has no first character to keep; the empty result makes the caller
    // skip it.
    if (first == std::string::npos)
        return {};
    const std::size_t last = line.find_last_not_of(kBlanks);
    return line.substr(first, last - first + 1);
}

// The pieces between the delimiters, empty ones included; no delimiter gives the whole text.
std::vector<std::string> SplitString(const std::string& text, char delimiter)
{
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (std::size_t found = text.find(delimiter); found != std::string::npos; found = text.find(delimiter, start))
    {
        pieces.push_back(text.substr(start, found - start));
        // Continues just past the delimiter, so two delimiters in a row give an empty piece:
        // "a,,b" split at the comma yields "a", "" and "b".
        start = found + 1;
    }
    // The rest after the last delimiter; start is at most the text's length, for which substr
    // returns an empty piece instead of throwing.
    pieces.push_back(text.substr(start));
    return pieces;
}

// A skin index: decimal digits only that fit a signed 32-bit number.
bool ParseSkinIndex(const std::string& field, int32_t* index)
{
    // The empty check is needed because all_of is true for an empty range. Signs are refused along
    // with other non-digits, so an index is never negative.
    if (field.empty() || !std::all_of(field.begin(), field.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    // strtoll sets errno only on failure and does not reset it, so a stale ERANGE would otherwise
    // reject a good number.
    errno = 0;
    const long long value = std::strtoll(field.c_str(), nullptr, 10);
    // ERANGE catches digits too long even for 64 bits. The second test catches the rest:
    // 2147483647 passes, 2147483648 does not, and *index is left untouched.
    if (errno == ERANGE || value > std::numeric_limits<int32_t>::max())
        return false;
    *index = static_cast<int32_t>(value);
    return true;
}

D3DXVECTOR3 ReadVector3(const CTextFileLoader& loader, const char* key)
{
    // The loader's result is ignored below, so these zeros are what a key that sets nothing
    // yields.
    D3DXVECTOR3 value(0.0f, 0.0f, 0.0f);
    loader.GetTokenVector3(key, &value.x, &value.y, &value.z);
    return value;
}

// The effect groups "attachingdata00", "attachingdata01", ... of a model description; a missing
// group is skipped and the following ones are still read.
void ReadSkinEffects(CTextFileLoader& loader, TOfflineshopSkin& skin)
{
    if (!loader.SetChildNode("attachingdata"))
        return;
    int32_t count = 0;
    if (loader.GetTokenLong("attachingdatacount", &count))
    {
        for (int32_t i = 0; i < count; ++i)
        {
            // A failed descent must not reach the SetParentNode at the end of the loop body, or
            // the cursor would climb one level too far.
            if (!loader.SetChildNodeIndexed("attachingdata", static_cast<uint32_t>(i)))
                continue;
            int32_t type = 0;
            TOfflineshopSkinEffect effect;
            // Only groups of type 2 that name an effect script are kept; other groups are passed
            // over without a log line.
            if (loader.GetTokenLong("attachingdatatype", &type) && type == 2 &&
                loader.GetTokenString("effectscriptname", &effect.file))
            {
                // The bone name is optional: if it stays empty, AttachEffect binds the effect to
                // no bone.
                loader.GetTokenString("attachingbonename", &effect.boneName);
                effect.position = ReadVector3(loader, "effectposition");
                effect.rotation = ReadVector3(loader, "effectrotation");
                skin.effects.push_back(std::move(effect));
            }
            loader.SetParentNode();
        }
    }
    loader.SetParentNode();
}

// Gives null when there is no resource manager, or when the resource is missing or not a
// CGraphicThing.
CGraphicThing* ModelResource(const std::string& fileName)
{
    CResourceManager* resources = CResourceManager::InstancePtr();
    return resources ? dynamic_cast<CGraphicThing*>(resources->GetResourcePointer(fileName.c_str())) : nullptr;
}
} // namespace

void LoadShopSkinTable()
{
    SSkinTableState& state = SkinTable();
    if (state.loaded)
        return;
    // Set before the read, so that the early return below also counts as the one attempt.
    state.loaded = true;

    CLumoPackManager* packs = CLumoPackManager::InstancePtr();
    CMappedFile file;
    const void* data = nullptr;
    if (!packs || !packs->Get(file, kSkinListFile, &data))
    {
        TraceError("CANNOT OPEN %s", kSkinListFile);
        return;
    }
    CMemoryTextFileLoader lines;
    lines.Bind(static_cast<int>(file.Size()), data);
    for (std::size_t i = 0; i < lines.GetLineCount(); ++i)
    {
        const std::string line = TrimSkinLine(lines.GetLineString(i));
        if (line.empty() || line[0] == '#')
            continue;
        const std::vector<std::string> fields = SplitString(line, '\t');
        int32_t index = 0;
        if (fields.size() < 3 || !ParseSkinIndex(fields[0], &index))
        {
            TraceError("%s: ERROR ON LINE %d", kSkinListFile, static_cast<int>(i));
            continue;
        }
        RegisterShopSkin(index, fields[1], fields[2]);
    }
}

// Adds a skin only after its description has loaded and named a base model, so a failed entry
// leaves its index free for a later line. For a duplicate index the first entry stays.
void RegisterShopSkin(int32_t index, const std::string& folder, const std::string& name)
{
    TOfflineshopSkinMap& skins = SkinTable().skins;
    if (skins.count(index))
    {
        TraceError("SHOP SKIN INDEX %d ALREADY EXISTS!", index);
        return;
    }
    // Folder "shops/red" and name "stall" give "shops/red/stall.msm".
    const std::string path = fmt::format("{}/{}.msm", folder, name);
    CTextFileLoader loader;
    if (!loader.Load(path.c_str()))
    {
        TraceError("SHOP SKIN INDEX %d FAILED TO LOAD MSM [%s]!", index, path.c_str());
        return;
    }
    TOfflineshopSkin skin;
    if (!loader.GetTokenString("basemodelfilename", &skin.model))
    {
        TraceError("SHOP SKIN INDEX %d FAILED TO LOAD MSM [%s] CANNOT FIND basemodelfilename!", index, path.c_str());
        return;
    }
    // Create builds the path of the waiting animation from this folder.
    skin.folder = folder;
    ReadSkinEffects(loader, skin);
    skins.emplace(index, std::move(skin));
}

// Does not load anything: the map is empty until LoadShopSkinTable or RegisterShopSkin has filled
// it.
const TOfflineshopSkinMap& GetShopSkinTable()
{
    return SkinTable().skins;
}

void ResetShopSkinTable()
{
    // Assigns in place, so a reference from GetShopSkinTable stays valid, but iterators and
    // references to its entries do not.
    SkinTable() = SSkinTableState{};
}

uint32_t GetShopEffectID(const std::string& file)
{
    auto& ids = SkinTable().effectIds;
    const auto found = ids.find(file);
    if (found != ids.end())
        return found->second;
    uint32_t id = 0;
    CEffectManager* effects = CEffectManager::InstancePtr();
    if (!effects || !effects->RegisterEffect2(file.c_str(), &id, false))
    {
        TraceError("CANNOT REGISTER EFFECT FILE : %s", file.c_str());
        // The failed call may have written to id, so it is put back to 0 before it is stored.
        id = 0;
    }
    // Failures are stored as well, so a bad file is tried and logged once and not for each shop
    // that uses it.
    ids.emplace(file, id);
    return id;
}

COfflineshopEntity::COfflineshopEntity(int32_t skin) : m_skin(skin)
{
    LoadShopSkinTable();
}

COfflineshopEntity::~COfflineshopEntity() = default;

// The skin table is asked first, then the auction index, and any other skin falls back to the
// plain stall. Only skins from the table have an animation.
void COfflineshopEntity::Create(float x, float y, float z)
{
    const TOfflineshopSkinMap& skins = GetShopSkinTable();
    const auto skin = skins.find(m_skin);
    std::string model = kPlainStallModel;
    std::string animation;
    if (skin != skins.end())
    {
        model = skin->second.model;
        animation = fmt::format("{}/wait.gr2", skin->second.folder);
    }
    else if (m_skin == OFFLINESHOP_AUCTION_SKIN)
    {
        model = kAuctionStandModel;
    }

    // The base class's Clear is named explicitly: this class's own Clear would also set m_skin to
    // 0, and the auction test further down still needs it.
    CGraphicObjectInstance::Clear();
    ReserveModelThing(1);
    ReserveModelInstance(1);
    RegisterModelThing(0, ModelResource(model));
    SetModelInstance(0, 0, 0, -1);
    if (!animation.empty())
    {
        RegisterMotionThing(0, ModelResource(animation));
        SetMotion(0, 0.0f, 0, 1.0f);
    }

    // The caller's y axis runs opposite to the world's: y = 500 is placed at -500.
    SetPosition(x, -y, z);
    Show();
    Update();
    UpdateTransform();
    Deform();

    if (skin != skins.end())
    {
        for (const TOfflineshopSkinEffect& effect : skin->second.effects)
            AttachEffect(effect.file, effect.boneName, effect.position, effect.rotation);
    }
    else if (m_skin == OFFLINESHOP_AUCTION_SKIN)
    {
        AttachEffect(kAuctionStandEffect, "", D3DXVECTOR3(0.0f, 0.0f, -120.0f), D3DXVECTOR3(0.0f, 0.0f, 0.0f));
    }
}

// Creates one effect instance and remembers how to place it; UpdateEffects does the placing.
void COfflineshopEntity::AttachEffect(const std::string& file, const std::string& boneName, const D3DXVECTOR3& position,
                                      const D3DXVECTOR3& rotation)
{
    const uint32_t id = GetShopEffectID(file);
    // -1 stands for no bone and also remains when the model lacks the named bone; the effect then
    // follows the entity's transform alone.
    int32_t boneIndex = -1;
    if (!boneName.empty())
    {
        int found = -1;
        if (FindBoneIndex(0, boneName.c_str(), &found))
            boneIndex = found;
    }
    CEffectManager* effects = CEffectManager::InstancePtr();
    if (!effects)
        return;
    // The id names the effect file, the index this one running instance. Only the index is kept,
    // since selecting, hiding and destroying all go by it.
    const uint32_t index = effects->GetEmptyIndex();
    effects->CreateEffectInstance(index, id);
    m_effects.push_back(TEffect{index, boneIndex, position, rotation});
}

void COfflineshopEntity::UpdateEffects()
{
    Deform();
    Update();
    CEffectManager* effects = CEffectManager::InstancePtr();
    if (!effects)
        return;
    for (const TEffect& effect : m_effects)
    {
        // The matrix call at the end of the loop takes no index and acts on the selected instance,
        // so the selection must come first.
        effects->SelectEffectInstance(effect.index);
        D3DXMATRIX matrix;
        D3DXMatrixIdentity(&matrix);
        const D3DXMATRIX* bone = nullptr;
        if (effect.boneIndex != -1 && GetBoneMatrixPointer(0, effect.boneIndex, &bone) && bone)
            D3DXMatrixMultiply(&matrix, &matrix, bone);
        // D3DX matrices apply from left to right: first the bone's pose within the model, then the
        // entity's place in the world.
        D3DXMatrixMultiply(&matrix, &matrix, &GetTransform());
        // _41 to _43 hold the translation, so the offset runs along the world axes and does not
        // turn with the bone or the entity. The auction stand's -120 moves an effect from z = 300
        // to 180.
        matrix._41 += effect.position.x;
        matrix._42 += effect.position.y;
        matrix._43 += effect.position.z;
        // Three zero angles would give the identity matrix, so the multiplication is skipped.
        if (effect.rotation.x != 0.0f || effect.rotation.y != 0.0f || effect.rotation.z != 0.0f)
        {
            D3DXMATRIX rotation;
            D3DXMatrixRotationYawPitchRoll(&rotation, effect.rotation.x, effect.rotation.y, effect.rotation.z);
            D3DXMatrixMultiply(&matrix, &matrix, &rotation);
        }
        effects->SetEffectInstanceGlobalMatrix(matrix);
    }
}

void COfflineshopEntity::SetNameText(const std::string& text, CGraphicText* font)
{
    m_nameText.SetText(text);
    m_nameText.SetFont(font);
    m_nameText.SetOutline(true);
    m_nameText.SetHorizontalAlign(CGraphicTextInstance::HORIZONTAL_ALIGN_CENTER);
    m_nameText.SetColor(kNameColor);
    m_nameText.Update();
}

void COfflineshopEntity::HideEffects()
{
    if (!m_effectsShown)
        return;
    // The state flips even without an effect manager; it records what was asked for.
    m_effectsShown = false;
    CEffectManager* effects = CEffectManager::InstancePtr();
    if (!effects)
        return;
    for (const TEffect& effect : m_effects)
    {
        effects->SelectEffectInstance(effect.index);
        effects->HideEffect();
    }
}

void COfflineshopEntity::ShowEffects()
{
    if (m_effectsShown)
        return;
    m_effectsShown = true;
    CEffectManager* effects = CEffectManager::InstancePtr();
    if (!effects)
        return;
    for (const TEffect& effect : m_effects)
    {
        effects->SelectEffectInstance(effect.index);
        effects->ShowEffect();
    }
}

bool COfflineshopEntity::IsPicked() const
{
    // Intersect needs somewhere to write the distance; only the hit itself matters here.
    float distance = 0.0f;
    return Intersect(&distance);
}

void COfflineshopEntity::Clear()
{
    // Unqualified, this call would recurse into this method.
    CGraphicObjectInstance::Clear();
    m_vid = 0;
    m_skin = 0;
    if (CEffectManager* effects = CEffectManager::InstancePtr())
    {
        for (const TEffect& effect : m_effects)
            effects->DestroyEffectInstance(effect.index);
    }
    // Emptied so that a second Clear does not destroy indices that may by then belong to other
    // effects.
    m_effects.clear();
}
