// Offline shops standing in the world: creation and removal on the server's events, picking,
// the per-frame update and the drawing of the shops within the shop view range.
#include "gamedata/PythonZubrakShop.h"

#include "actor/InstanceBase.h"
#include "actor/PythonCharacterManager.h"
#include "config/PythonSystem.h"
#include "gamedata/OfflineshopEntity.h"
#include "gamedata/PythonTextTail.h"
#include "graphics/DefaultFont.h"
#include "graphics/Screen.h"
#include "world/PythonBackground.h"

#include <fmt/args.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace
{
// The locale's format text of the key, or false when the module, the attribute or its text is
// missing.
bool GetLocaleFormat(const char* key, std::string* format)
{
    // Keeps the shops standing in the world in m_shopEntities, at most one for a VID, each paired
    // with a text tail registered under the same VID. Insertion removes an earlier holder of the
    // VID, places the new entity on the terrain and then registers its tail with a pointer to it;
    // removal therefore deletes the tail before the entity. Each render pass works out again from
    // the main character's distance which shops are drawn and which tails are visible. Names go
    // through a locale format and fall back to the bare owner name.
    PyObject* module = PyImport_ImportModule("localeInfo");
    if (!module)
    {
        PyErr_Clear();
        return false;
    }
    PyObject* value = PyObject_GetAttrString(module, key);
    // The attribute lookup returned its own reference, so the module can be released before the
    // value is examined.
    Py_DECREF(module);
    if (!value)
    {
        PyErr_Clear();
        return false;
    }
    const bool isText = Py_TextToBytes(value, format);
    Py_DECREF(value);
    return isText;
}

CPythonTextTail* TextTail()
{
    return CPythonTextTail::InstancePtr();
}

// The 2-D distance (x and y only) between the character and the shop.
float DistanceXY(CInstanceBase& character, const COfflineshopEntity& entity)
{
    const D3DXVECTOR3& from = character.GetGraphicThingInstanceRef().GetPosition();
    const D3DXVECTOR3& to = entity.GetPosition();
    // Height is ignored: offsets of 300 in x and 400 in y give 500, whatever the difference in z.
    return std::hypot(to.x - from.x, to.y - from.y);
}
} // namespace

std::string GetShopDisplayName(const std::string& ownerName, bool auction)
{
    std::string format;
    // The interpreter check comes first, since the import inside GetLocaleFormat needs a running
    // interpreter.
    if (!Py_IsInitialized() ||
        !GetLocaleFormat(auction ? "ZUBSHOP_AUCTION_GUEST_NAME_FORMAT" : "ZUBSHOP_SHOP_NAME_FORMAT", &format))
        return ownerName;
    // Every "{}" of the format takes the name: the name is offered once per opening brace.
    fmt::dynamic_format_arg_store<fmt::format_context> names;
    // Counting may offer too many names, which fmt ignores: "{{{}}}" holds three opening braces
    // but uses one argument. Too few would make it throw.
    for (std::size_t i = std::count(format.begin(), format.end(), '{'); i > 0; --i)
        names.push_back(ownerName);
    try
    {
        // The format is only known at run time, so a malformed one, such as a lone "{", shows up
        // here as an exception.
        return fmt::vformat(format, names);
    }
    catch (const fmt::format_error&)
    {
        // A format the library refuses shows the bare name.
        return ownerName;
    }
}

void CPythonZubrakShop::CreateShopEntity(uint32_t vid, int32_t skin, const std::string& ownerName, int32_t x, int32_t y)
{
    // The skin serves twice: as the kind, which selects the auction name format, and as the skin
    // of the entity.
    InsertShopEntity(vid, ownerName, static_cast<uint32_t>(skin), x, y, skin);
}

void CPythonZubrakShop::InsertShopEntity(uint32_t vid, const std::string& ownerName, uint32_t kind, int32_t x,
                                         int32_t y, int32_t skin)
{
    // A repeated creation for the same VID replaces the old shop and its tail instead of adding a
    // second one.
    RemoveShopEntity(vid);
    const std::string displayName = GetShopDisplayName(ownerName, kind == OFFLINESHOP_AUCTION_SKIN);

    // The entity lives on the heap, so the pointer given to the text tail below stays valid when
    // the container moves its elements.
    m_shopEntities.push_back(std::make_unique<COfflineshopEntity>(skin));
    COfflineshopEntity& entity = *m_shopEntities.back();
    entity.SetVID(vid);
    entity.SetSkin(skin);
    // The flag records the fetch rather than the font itself, so the font is requested once,
    // whatever came back.
    if (!m_nameFontFetched)
    {
        m_nameFont = GetDefaultFontResource();
        m_nameFontFetched = true;
    }
    entity.SetNameText(displayName, m_nameFont);

    CPythonBackground* background = CPythonBackground::InstancePtr();
    float z = 10.0f;
    if (background)
    {
        background->GlobalPositionToLocalPosition(x, y);
        // Ten units above the ground, cut to a whole number: a height of 123.7 gives 133. Without
        // a background z stays 10 and the coordinates are used unconverted.
        z = std::trunc(background->GetHeight(float(x), float(y)) + 10.0f);
    }
    entity.Create(float(x), float(y), z);

    if (CPythonTextTail* tails = TextTail())
        tails->RegisterShopTextTail(vid, displayName.c_str(), &entity);
}

void CPythonZubrakShop::RemoveShopEntity(uint32_t vid)
{
    const auto found =
        std::find_if(m_shopEntities.begin(), m_shopEntities.end(),
                     [vid](const std::unique_ptr<COfflineshopEntity>& entity) { return entity->GetVID() == vid; });
    // An unknown VID is ignored, which lets InsertShopEntity call this unconditionally.
    if (found == m_shopEntities.end())
        return;
    if (CPythonTextTail* tails = TextTail())
        tails->DeleteShopTextTail(vid);
    (*found)->Clear();
    m_shopEntities.erase(found);
}

void CPythonZubrakShop::DeleteShopInstances()
{
    CPythonTextTail* tails = TextTail();
    for (const std::unique_ptr<COfflineshopEntity>& entity : m_shopEntities)
    {
        if (tails)
            tails->DeleteShopTextTail(entity->GetVID());
        entity->Clear();
    }
    // The container is emptied only after the loop, so no element is erased while it is being
    // walked.
    m_shopEntities.clear();
}

bool CPythonZubrakShop::GetPickedShopVID(uint32_t* vid) const
{
    for (const std::unique_ptr<COfflineshopEntity>& entity : m_shopEntities)
    {
        // The first shop in container order that is both showing and picked wins.
        if (!entity->IsShowing() || !entity->IsPicked())
            continue;
        // The caller may pass null to ask only whether a shop is picked. On false the output is
        // left untouched.
        if (vid)
            *vid = entity->GetVID();
        return true;
    }
    return false;
}

void CPythonZubrakShop::UpdateShopEntities()
{
    for (const std::unique_ptr<COfflineshopEntity>& entity : m_shopEntities)
        entity->UpdateEffects();
}

void CPythonZubrakShop::RenderShopEntities()
{
    CPythonCharacterManager* characters = CPythonCharacterManager::InstancePtr();
    CInstanceBase* mainCharacter = characters ? characters->GetMainInstancePtr() : nullptr;
    CScreen::SetDiffuseTextureStages();
    CPythonSystem* system = CPythonSystem::InstancePtr();
    // Without the system object the range is 0, and only a shop at exactly the character's x and y
    // would count as in range.
    const float rangeView = system ? system->GetShopRangeView() : 0.0f;
    const uint8_t showNames = system && system->IsShowSalesText() ? 1 : 0;
    CPythonTextTail* tails = TextTail();

    for (const std::unique_ptr<COfflineshopEntity>& entity : m_shopEntities)
    {
        // A shop exactly at the range is still drawn. Without a main character every shop is out
        // of range, and the first test keeps the null pointer from being dereferenced.
        const bool outOfRange = !mainCharacter || DistanceXY(*mainCharacter, *entity) > rangeView;
        if (outOfRange)
        {
            entity->HideEffects();
            entity->SetOutOfRange(true);
            if (tails)
                tails->SetShopTextTailVisible(entity->GetVID(), 0);
            continue;
        }
        entity->ShowEffects();
        entity->SetOutOfRange(false);
        entity->Render();
        entity->BlendRender();
        if (tails)
            tails->SetShopTextTailVisible(entity->GetVID(), showNames);
    }
}
