// Offline shops standing in the world: creation and removal on the server's events, picking,
// the per-frame update and the drawing of the shops within the shop view range.
#include "gamedata/PythonZubrakShop.h"

#include "gamedata/OfflineshopEntity.h"

#include <fmt/args.h>
#include <fmt/format.h>

#include <algorithm>

namespace
{
// The locale's format text of the key, or false when the module, the attribute or its text is
// missing.
bool GetLocaleFormat(const char* key, std::string* format)
{
    PyObject* module = PyImport_ImportModule("localeInfo");
    if (!module)
    {
        PyErr_Clear();
        return false;
    }
    PyObject* value = PyObject_GetAttrString(module, key);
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
} // namespace

std::string GetShopDisplayName(const std::string& ownerName, bool auction)
{
    std::string format;
    if (!Py_IsInitialized() ||
        !GetLocaleFormat(auction ? "ZUBSHOP_AUCTION_GUEST_NAME_FORMAT" : "ZUBSHOP_SHOP_NAME_FORMAT", &format))
        return ownerName;
    // Every "{}" of the format takes the name: the name is offered once per opening brace.
    fmt::dynamic_format_arg_store<fmt::format_context> names;
    for (std::size_t i = std::count(format.begin(), format.end(), '{'); i > 0; --i)
        names.push_back(ownerName);
    try
    {
        return fmt::vformat(format, names);
    }
    catch (const fmt::format_error&)
    {
        // A format the library refuses shows the bare name.
        return ownerName;
    }
}

void CPythonZubrakShop::RemoveShopEntity(uint32_t vid)
{
    const auto found = std::find_if(m_shopEntities.begin(), m_shopEntities.end(),
                                    [vid](const std::unique_ptr<COfflineshopEntity>& entity) {
                                        return entity->GetVID() == vid;
                                    });
    if (found == m_shopEntities.end())
        return;
    (*found)->Clear();
    m_shopEntities.erase(found);
}

void CPythonZubrakShop::DeleteShopInstances()
{
    for (const std::unique_ptr<COfflineshopEntity>& entity : m_shopEntities)
        entity->Clear();
    m_shopEntities.clear();
}

bool CPythonZubrakShop::GetPickedShopVID(uint32_t* vid) const
{
    for (const std::unique_ptr<COfflineshopEntity>& entity : m_shopEntities)
    {
        if (!entity->IsShowing() || !entity->IsPicked())
            continue;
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
