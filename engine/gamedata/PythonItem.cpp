/*
 * Keeps the items lying on the ground, keyed by VID, and plays the sounds of items being used or
 * dropped. CreateItem takes an instance from the pool and gives it a model, an effect and a name
 * tail; a dropped one also gets a tumble, which Update plays out before it looks for the item
 * under the cursor. The queries read the same map, and deletion gives up effect, instance and
 * tail. Create has to run before the first item, since it supplies the effect id.
 */
#include "gamedata/PythonItem.h"

#include "base/LogFile.h"
#include "base/Random.h"
#include "base/Timer.h"
#include "gamedata/PythonTextTail.h"
#include "graphics/Screen.h"
#include "interface/AbstractGameMap.h"
#include "model/EffectManager.h"
#include "sound/SoundManager.h"
#include "tables/ItemData.h"
#include "tables/ItemManager.h"
#include "tables/ItemTable.h"
#include "tables/PythonSkill.h"
#include "world/PythonBackground.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace
{
constexpr const char* kDropEffectFileName = "d:/quor vuva/effect/etc/dropitem/dropitem.mse";
constexpr float kPi = 3.14159265358979f;
// Items farther than this (squared, in map units) are never the closest.
constexpr int64_t kCloseItemLimit = 1000000;
constexpr uint32_t kMoneyVnum = 1;

uint32_t NowMs()
{
    const CTimer* timer = CTimer::InstancePtr();
    return timer ? timer->GetCurrentMillisecond() : 0;
}

// Kept outside the object because a ground item asks for its file name through the static
// GetDropSoundFileName, with no CPythonItem at hand.
std::array<std::string, CPythonItem::DROPSOUND_NUM>& DropSoundFiles()
{
    static std::array<std::string, CPythonItem::DROPSOUND_NUM> files;
    return files;
}

void PlaySound2D(const std::string& fileName)
{
    if (CSoundManager* sounds = CSoundManager::InstancePtr())
        sounds->PlaySound2D(fileName.c_str());
}

// The rotation first, then the second (the order in which they are applied).
D3DXQUATERNION Then(const D3DXQUATERNION& first, const D3DXQUATERNION& second)
{
    // A quaternion product applies its right factor first, so the second rotation goes in on the
    // left. Swapping the arguments gives a different orientation.
    const D3DXQUATERNION& a = second;
    const D3DXQUATERNION& b = first;
    return D3DXQUATERNION(a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
                          a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z);
}

// The shortest rotation that turns u onto v. Opposite directions have no single shortest
// rotation; they get the half turn about x instead of a division by zero.
D3DXQUATERNION RotationArc(D3DXVECTOR3 u, D3DXVECTOR3 v)
{
    D3DXVec3Normalize(&u, &u);
    D3DXVec3Normalize(&v, &v);
    // For an angle h between the two, s is 2 cos(h/2). The cross product has length sin h, so
    // dividing by s leaves sin(h/2), and s/2 is cos(h/2): at 90 degrees s is 1.414 and w is 0.707.
    // The max keeps rounding from putting a negative number under the root.
    const float s = std::sqrt(std::max(0.0f, 2.0f * (1.0f + D3DXVec3Dot(&u, &v))));
    if (s < 1e-6f)
        return D3DXQUATERNION(1.0f, 0.0f, 0.0f, 0.0f);
    D3DXVECTOR3 cross;
    D3DXVec3Cross(&cross, &u, &v);
    return D3DXQUATERNION(cross.x / s, cross.y / s, cross.z / s, s / 2.0f);
}

D3DXQUATERNION RotationAxis(const D3DXVECTOR3& axis, float radians)
{
    const float half = radians / 2.0f;
    const float s = std::sin(half);
    return D3DXQUATERNION(axis.x * s, axis.y * s, axis.z * s, std::cos(half));
}

D3DXVECTOR3 Rotate(const D3DXQUATERNION& q, const D3DXVECTOR3& v)
{
    D3DXMATRIX rotation;
    D3DXMatrixRotationQuaternion(&rotation, &q);
    D3DXVECTOR3 out;
    D3DXVec3TransformCoord(&out, &v, &rotation);
    return out;
}

std::string Join(const std::string& a, const std::string& b)
{
    return a + " " + b;
}
} // namespace

// Writes the number in groups of three digits with dots between them and turns each group of zeros
// at the end into a k: 1234567 gives 1.234.567, 2000000 gives 2kk, 1500000 gives 1.500k and 0
// stays 0.
std::string NumberToCompactString(int64_t number)
{
    // The magnitude is taken in unsigned arithmetic, because the lowest int64_t has no positive
    // counterpart and negating it would overflow.
    uint64_t rest = number < 0 ? 0 - static_cast<uint64_t>(number) : static_cast<uint64_t>(number);
    std::string text;
    do
    {
        const uint64_t before = rest;
        const unsigned group = static_cast<unsigned>(rest % 1000);
        rest /= 1000;
        const bool joinWithDot = !text.empty() && text[0] != 'k';
        // Zeros become a k only while nothing but k stands to their right, so 1000234 keeps its
        // middle group and gives 1.000.234. The test of before lets the number 0 through to be
        // printed as a digit.
        if (group == 0 && before != 0 && (text.empty() || text[0] == 'k'))
        {
            text += "k";
            continue;
        }
        char digits[8];
        // The leading group is printed without padding and the others with three digits, so 1005
        // becomes 1.005 and not 1.5.
        std::snprintf(digits, sizeof(digits), rest == 0 ? "%u" : "%03u", group);
        text = std::string(digits) + (joinWithDot ? "." : "") + text;
    } while (rest != 0);
    return number < 0 ? "-" + text : text;
}

// --- One ground item ---------------------------------------------------------------------------

void CPythonItem::SGroundItemInstance::Clear()
{
    stOwnership.clear();
    ThingInstance.Clear();
    if (dwEffectInstanceIndex != 0)
    {
        if (CEffectManager* effects = CEffectManager::InstancePtr())
            effects->DestroyEffectInstance(dwEffectInstanceIndex);
        dwEffectInstanceIndex = 0;
    }
}

void CPythonItem::SGroundItemInstance::Update()
{
    if (bAnimEnded)
        return;
    const uint32_t now = NowMs();
    // At the exact end time the other branch still runs, with t at 1, where both the angle and the
    // extra height are 0, so the change to the resting pose shows no jump.
    if (dwEndTime < now)
    {
        ThingInstance.SetRotationQuaternion(qEnd);
        // The offset makes the model turn about the middle of its box rather than its origin, and
        // that middle ends up at v3EndPosition.
        ThingInstance.SetPosition(v3EndPosition + Rotate(qEnd, -v3Center));
        bAnimEnded = true;
        if (CSoundManager* sounds = CSoundManager::InstancePtr())
            sounds->PlaySound3D(v3EndPosition.x, v3EndPosition.y, v3EndPosition.z,
                                GetDropSoundFileName(eDropSoundType).c_str());
    }
    else
    {
        const float t = static_cast<float>(now - dwStartTime) / static_cast<float>(dwEndTime - dwStartTime);
        // The angle, in radians, reaches 0 together with the remaining time, so the item lands
        // exactly in qEnd. Halfway through, the bracket is (1.5 - 2) * 0.5 - 1 = -1.25, which is
        // multiplied by half the duration and 0.03.
        const float angle = ((3.0f * t - 2.0f) * t - 1.0f) * static_cast<float>(dwEndTime - now) * 0.03f;
        const D3DXQUATERNION orientation = Then(qEnd, RotationAxis(v3RotationAxis, angle));
        D3DXVECTOR3 position = v3EndPosition + Rotate(orientation, -v3Center);
        // The height above the end position starts at 100, peaks near 133 at a third of the time,
        // is 125 at the half and 0 at the end.
        position.z += 100.0f - 100.0f * t * (3.0f * t - 2.0f);
        ThingInstance.SetRotationQuaternion(orientation);
        ThingInstance.SetPosition(position);
    }
    // Also reached by the call that ends the tumble, which is how the resting pose gets applied;
    // later calls return at the top.
    ThingInstance.UpdateTransform();
    ThingInstance.Deform();
}

// --- Lifetime ----------------------------------------------------------------------------------

CPythonItem::CPythonItem() = default;

CPythonItem::~CPythonItem()
{
    Destroy();
}

void CPythonItem::Create()
{
    CEffectManager* effects = CEffectManager::InstancePtr();
    if (effects)
        effects->RegisterEffect2(kDropEffectFileName, &m_dwDropItemEffectID);
}

void CPythonItem::Destroy()
{
    // The instances live in the pool and their effects are released through them, so the pool has
    // to go last.
    DeleteAllItems();
    m_GroundItemInstancePool.Destroy();
}

// --- Ground items ------------------------------------------------------------------------------

void CPythonItem::CreateItem(uint32_t vid, uint32_t vnum, float x, float y, float z, bool drop, int count,
                             const SValues& values)
{
    CItemManager* items = CItemManager::InstancePtr();
    CItemData* item = nullptr;
    if (!items || !items->GetItemDataPointer(vnum, &item))
        return;
    // A VID already on the ground keeps its item; the second is not made at all, so no model,
    // effect or name tail is left without an owner.
    if (m_GroundItemInstanceMap.count(vid) != 0)
        return;

    // An instance from the pool may have served another item before, so its fields are set afresh;
    // a leftover owner or end time would otherwise turn up on this one.
    SGroundItemInstance* instance = m_GroundItemInstancePool.Alloc();
    instance->dwVirtualNumber = vnum;
    instance->count = count;
    instance->values = values;
    instance->stOwnership.clear();
    instance->v3RotationAxis = D3DXVECTOR3();
    instance->qEnd = D3DXQUATERNION();
    instance->v3Center = D3DXVECTOR3();
    instance->dwStartTime = instance->dwEndTime = 0;

    if (drop)
    {
        // A dropped item ignores the z passed in and rests 10 units above the ground height;
        // without a map that height counts as 0.
        IAbstractGameMap* map = IAbstractGameMap::GetSingletonPtr();
        z = (map ? map->GetHeight(x, y) : 0.0f) + 10.0f;
    }
    instance->bAnimEnded = !drop;
    // World y is the map's y with its sign turned. GetGroundItemPosition turns it back and
    // SquaredDistance allows for it.
    instance->v3EndPosition = D3DXVECTOR3(x, -y, z);

    CEffectManager* effects = CEffectManager::InstancePtr();
    instance->dwEffectInstanceIndex =
        effects ? effects->CreateEffectByID(m_dwDropItemEffectID, D3DXVECTOR3(x, -y, z), D3DXVECTOR3(0.0f, 0.0f, 0.0f))
                : 0;
    instance->eDropSoundType = GetDropSoundType(*item);

    // Items come to rest on the slope of the terrain; where the map cannot tell, upright.
    D3DXVECTOR3 normal(0.0f, 0.0f, 1.0f);
    CPythonBackground* background = CPythonBackground::InstancePtr();
    if (!background || !background->GetNormal(static_cast<int32_t>(x), static_cast<int32_t>(y), &normal))
        normal = D3DXVECTOR3(0.0f, 0.0f, 1.0f);

    CGraphicThingInstance& model = instance->ThingInstance;
    model.Clear();
    model.ReserveModelThing(1);
    model.ReserveModelInstance(1);
    model.RegisterModelThing(0, item->GetDropModelThing());
    model.SetModelInstance(0, 0, 0);
    // A dropped model sits at the origin at first, so that the box measured by __PrepareTumble
    // holds no world offset and v3Center is relative to the model. The instance's first Update
    // then puts it in place.
    if (drop)
        model.SetPosition(0.0f, 0.0f, 0.0f);
    else
        model.SetPosition(x, -y, z);
    model.Update();
    model.Deform();
    model.UpdateTransform();

    if (drop)
        __PrepareTumble(*instance, normal);

    model.Show();
    m_GroundItemInstanceMap.emplace(vid, instance);

    if (CPythonTextTail* tails = CPythonTextTail::InstancePtr())
        tails->RegisterItemTextTail(vid, __MakeItemName(*item, vnum, count, values).c_str(), &model);
}

void CPythonItem::__PrepareTumble(SGroundItemInstance& instance, const D3DXVECTOR3& normal)
{
    D3DXVECTOR3 minimum;
    D3DXVECTOR3 maximum;
    instance.ThingInstance.GetBoundBox(&minimum, &maximum);
    instance.v3Center = (minimum + maximum) * 0.5f;

    // The smallest extent is the axis the item comes to rest on (ties in the order x, y, z).
    const float extents[3] = {maximum.x - minimum.x, maximum.y - minimum.y, maximum.z - minimum.z};
    int restingAxis = 0;
    for (int axis = 1; axis < 3; ++axis)
        if (extents[axis] < extents[restingAxis])
            restingAxis = axis;

    // Chooses which of the two flat sides faces up.
    const float sign = (RandomNext() & 1) ? 1.0f : -1.0f;
    float direction[3];
    // A slight tilt on every axis keeps items from all lying perfectly flat. With z as the resting
    // axis and a positive sign the direction may come to (0.05, -0.03, 1.02).
    for (float& component : direction)
        component = RandomFloat(-0.1f, 0.1f);
    direction[restingAxis] += sign;

    const float k = RandomFloat(0.0f, 2.0f * kPi);
    const D3DXVECTOR3 up(0.0f, 0.0f, 1.0f);
    // A turn about the vertical by pi - 2k, of unit length because the squares of sine and cosine
    // add up to 1: k = 0 gives a half turn, k = pi/2 none.
    const D3DXQUATERNION spin(0.0f, 0.0f, std::cos(k), std::sin(k));
    // First the resting axis is turned up, then the item spins about the vertical, and last it
    // leans onto the slope. Spinning about the vertical after the lean would carry it off the
    // slope again.
    instance.qEnd = Then(Then(RotationArc(D3DXVECTOR3(direction[0], direction[1], direction[2]), up), spin),
                         RotationArc(up, normal));

    instance.dwStartTime = NowMs();
    // Update divides by the difference of the two times, so kDropMilliseconds must not be 0.
    instance.dwEndTime = instance.dwStartTime + kDropMilliseconds;
    instance.v3RotationAxis = D3DXVECTOR3(std::sin(k), std::cos(k), 0.0f);
}

std::string CPythonItem::__MakeItemName(const CItemData& item, uint32_t vnum, int count, const SValues& values)
{
    std::string name = item.GetName();
    const int32_t skill = values.alSockets[0];
    // For these two vnums the first socket is read as a skill id, and the skill's name goes in
    // front of the item's. A skill that is not found leaves the plain name.
    if ((vnum == 50300 || vnum == 70037) && skill != 0)
    {
        const CPythonSkill* skills = CPythonSkill::InstancePtr();
        const SSkillRecord* record = nullptr;
        if (skills && skills->GetSkillData(static_cast<uint32_t>(skill), &record) && record)
            name = Join(record->GetName(), name);
    }
    // Vnums below 10, money among them, show the amount in front even when it is 1. Other items
    // show it behind and only from 2 up, so 2000 pieces read (2kx).
    if (vnum < 10)
        return Join(NumberToCompactString(count), name);
    if (count > 1)
        return name + " (" + NumberToCompactString(count) + "x)";
    return name;
}

void CPythonItem::__DeleteInstance(SGroundItemInstance* instance)
{
    // Clear comes first, as it needs the instance to release its effect. The map entry and the
    // name tail are left to the caller.
    instance->Clear();
    m_GroundItemInstancePool.Free(instance);
}

void CPythonItem::DeleteItem(uint32_t vid)
{
    const auto found = m_GroundItemInstanceMap.find(vid);
    if (found == m_GroundItemInstanceMap.end())
        return;
    __DeleteInstance(found->second);
    m_GroundItemInstanceMap.erase(found);
    if (CPythonTextTail* tails = CPythonTextTail::InstancePtr())
        tails->DeleteItemTextTail(vid);
}

void CPythonItem::DeleteAllItems()
{
    CPythonTextTail* tails = CPythonTextTail::InstancePtr();
    for (const auto& [vid, instance] : m_GroundItemInstanceMap)
    {
        // The map holds pointers to freed instances until the clear below, so nothing in the loop
        // may read an instance after this call.
        __DeleteInstance(instance);
        if (tails)
            tails->DeleteItemTextTail(vid);
    }
    m_GroundItemInstanceMap.clear();
}

// --- Per frame ---------------------------------------------------------------------------------

void CPythonItem::Update(int32_t cursorX, int32_t cursorY)
{
    for (const auto& [vid, instance] : m_GroundItemInstanceMap)
        instance->Update();
    m_dwPickedItemID = __Pick(cursorX, cursorY);
}

int CPythonItem::__Pick(int32_t cursorX, int32_t cursorY) const
{
    // The first model hit in the order of the map is taken. Name tails are asked only if no model
    // is hit.
    for (const auto& [vid, instance] : m_GroundItemInstanceMap)
    {
        float distance = 0.0f;
        if (instance->ThingInstance.Intersect(&distance))
            return static_cast<int>(vid);
    }
    CPythonTextTail* tails = CPythonTextTail::InstancePtr();
    return tails ? tails->Pick(cursorX, cursorY) : -1;
}

void CPythonItem::Render()
{
    CScreen::SetDiffuseTextureStages();
    for (const auto& [vid, instance] : m_GroundItemInstanceMap)
    {
        instance->ThingInstance.Render();
        instance->ThingInstance.BlendRender();
    }
}

// --- Queries -----------------------------------------------------------------------------------

bool CPythonItem::GetPickedItemID(uint32_t* vid) const
{
    // Only -1 itself means none: any other VID above 0x7FFFFFFF is held as a negative int and
    // comes back unchanged through the cast.
    if (m_dwPickedItemID == -1)
        return false;
    *vid = static_cast<uint32_t>(m_dwPickedItemID);
    return true;
}

namespace
{
// The squared ground distance in whole map units.
int64_t SquaredDistance(const TPixelPosition& from, const D3DXVECTOR3& itemPosition)
{
    const int64_t dx = static_cast<int64_t>(from.x - itemPosition.x);
    // Adding is in effect a subtraction, because the item's world y is negated: map y 500 against
    // an item at map y 480 is 500 + (-480) = 20.
    const int64_t dy = static_cast<int64_t>(from.y + itemPosition.y);
    return dx * dx + dy * dy;
}
} // namespace

// Besides finding the nearest item, it leaves the VIDs of all items in range in m_closeItemVIDs,
// which is emptied on every call. When it returns false, vid is not written.
bool CPythonItem::GetCloseItem(const TPixelPosition& position, uint32_t* vid, float range)
{
    m_closeItemVIDs.clear();
    const double rangeSquared = static_cast<double>(range) * static_cast<double>(range);
    // The limit is a squared distance, so an item must be less than about 1000 units away to be
    // the closest, however large the range is.
    int64_t closest = kCloseItemLimit;
    const uint32_t* closestVID = nullptr;
    for (const auto& [itemVID, instance] : m_GroundItemInstanceMap)
    {
        const int64_t distance = SquaredDistance(position, instance->ThingInstance.GetPosition());
        if (distance < closest)
        {
            closest = distance;
            closestVID = &itemVID;
        }
        if (rangeSquared >= static_cast<double>(distance))
            m_closeItemVIDs.push_back(itemVID);
    }
    if (!closestVID || rangeSquared < static_cast<double>(closest))
        return false;
    *vid = *closestVID;
    return true;
}

// Searches like GetCloseItem but considers only money, and leaves m_closeItemVIDs as it was.
bool CPythonItem::GetCloseMoney(const TPixelPosition& position, uint32_t* vid, float range) const
{
    const double rangeSquared = static_cast<double>(range) * static_cast<double>(range);
    int64_t closest = kCloseItemLimit;
    const uint32_t* closestVID = nullptr;
    for (const auto& [itemVID, instance] : m_GroundItemInstanceMap)
    {
        if (instance->dwVirtualNumber != kMoneyVnum)
            continue;
        const int64_t distance = SquaredDistance(position, instance->ThingInstance.GetPosition());
        if (distance < closest)
        {
            closest = distance;
            closestVID = &itemVID;
        }
    }
    if (!closestVID || rangeSquared < static_cast<double>(closest))
        return false;
    *vid = *closestVID;
    return true;
}

const CPythonItem::SGroundItemInstance* CPythonItem::GetGroundItem(uint32_t vid) const
{
    const auto found = m_GroundItemInstanceMap.find(vid);
    return found == m_GroundItemInstanceMap.end() ? nullptr : found->second;
}

bool CPythonItem::GetGroundItemPosition(uint32_t vid, TPixelPosition* position) const
{
    const SGroundItemInstance* instance = GetGroundItem(vid);
    if (!instance)
        return false;
    const D3DXVECTOR3& world = instance->ThingInstance.GetPosition();
    position->x = world.x;
    position->y = -world.y;
    position->z = world.z;
    return true;
}

uint32_t CPythonItem::GetGroundItemVnum(uint32_t vid) const
{
    const SGroundItemInstance* instance = GetGroundItem(vid);
    return instance ? instance->dwVirtualNumber : 0;
}

// An item without an owner gives true and an empty name; false means there is no such item.
bool CPythonItem::GetOwnership(uint32_t vid, std::string* name) const
{
    const SGroundItemInstance* instance = GetGroundItem(vid);
    if (!instance)
        return false;
    *name = instance->stOwnership;
    return true;
}

void CPythonItem::SetOwnership(uint32_t vid, const char* name)
{
    const auto found = m_GroundItemInstanceMap.find(vid);
    if (found == m_GroundItemInstanceMap.end())
        return;
    found->second->stOwnership = name ? name : "";
    if (CPythonTextTail* tails = CPythonTextTail::InstancePtr())
        tails->SetItemTextTailOwner(vid, found->second->stOwnership.c_str());
}

bool CPythonItem::SetLootingSettings(const std::string& text)
{
    // A text that is too long is refused whole rather than cut, and the earlier settings stay.
    if (text.size() > kLootingSettingsMaxBytes)
    {
        TraceError("CPythonItem::SetLootingSettings: a filter of %zu bytes is refused", text.size());
        return false;
    }
    m_lootingSettings = text;
    return true;
}

void CPythonItem::GetInfo(std::string* text) const
{
    char line[128];
    std::snprintf(line, sizeof(line), "Item: Inst %d, Pool %d", static_cast<int>(m_GroundItemInstanceMap.size()),
                  static_cast<int>(m_GroundItemInstancePool.GetCapacity()));
    text->append(line);
}

// --- Sounds ------------------------------------------------------------------------------------

int CPythonItem::GetUseSoundType(const CItemData& item)
{
    switch (item.GetType())
    {
    case ITEM_TYPE_WEAPON:
        switch (item.GetWeaponType())
        {
        case 2: return USESOUND_BOW;
        case 6:
        case 9: return USESOUND_DEFAULT;
        default: return USESOUND_WEAPON;
        }
    case ITEM_TYPE_ARMOR:
        switch (item.GetSubType())
        {
        case 0: return USESOUND_ARMOR;
        case 5:
        case 6: return USESOUND_ACCESSORY;
        default: return USESOUND_DEFAULT;
        }
    case ITEM_TYPE_USE:
        switch (item.GetSubType())
        {
        case 0: return USESOUND_NONE;
        case 1: return USESOUND_PORTAL;
        case 7: return USESOUND_POTION;
        default: return USESOUND_DEFAULT;
        }
    default: return USESOUND_DEFAULT;
    }
}

int CPythonItem::GetDropSoundType(const CItemData& item)
{
    // Weapons and armour are sorted as in GetUseSoundType, but ITEM_TYPE_USE has no case here, so
    // even a potion falls with the default sound.
    switch (item.GetType())
    {
    case ITEM_TYPE_WEAPON:
        switch (item.GetWeaponType())
        {
        case 2: return DROPSOUND_BOW;
        case 6:
        case 9: return DROPSOUND_DEFAULT;
        default: return DROPSOUND_WEAPON;
        }
    case ITEM_TYPE_ARMOR:
        switch (item.GetSubType())
        {
        case 0: return DROPSOUND_ARMOR;
        case 5:
        case 6: return DROPSOUND_ACCESSORY;
        default: return DROPSOUND_DEFAULT;
        }
    default: return DROPSOUND_DEFAULT;
    }
}

const std::string& CPythonItem::GetDropSoundFileName(int kind)
{
    // A kind out of range, negative ones included, gets the default sound, so the index stays
    // inside the array. The returned reference stays valid, but a later SetDropSoundFileName can
    // change the text behind it.
    const auto& files = DropSoundFiles();
    return files[kind >= 0 && kind < DROPSOUND_NUM ? kind : DROPSOUND_DEFAULT];
}

void CPythonItem::SetUseSoundFileName(uint32_t kind, const std::string& fileName)
{
    if (kind < USESOUND_NUM)
        m_useSoundFileNames[kind] = fileName;
}

void CPythonItem::SetDropSoundFileName(uint32_t kind, const std::string& fileName)
{
    if (kind >= DROPSOUND_NUM)
        return;
    Tracenf("SetDropSoundFile %d : %s", static_cast<int>(kind), fileName.c_str());
    DropSoundFiles()[kind] = fileName;
}

void CPythonItem::PlayUseSound(uint32_t vnum)
{
    CItemManager* items = CItemManager::InstancePtr();
    CItemData* item = nullptr;
    if (!items || !items->GetItemDataPointer(vnum, &item))
        return;
    const int kind = GetUseSoundType(*item);
    if (kind == USESOUND_NONE)
        return;
    PlaySound2D(m_useSoundFileNames[kind]);
}

void CPythonItem::PlayDropSound(uint32_t vnum)
{
    CItemManager* items = CItemManager::InstancePtr();
    CItemData* item = nullptr;
    if (!items || !items->GetItemDataPointer(vnum, &item))
        return;
    // Played without a place in the world, whereas SGroundItemInstance::Update plays the same file
    // in 3D where the item lands.
    PlaySound2D(GetDropSoundFileName(GetDropSoundType(*item)));
}

void CPythonItem::PlayUsePotionSound()
{
    PlaySound2D(m_useSoundFileNames[USESOUND_POTION]);
}
