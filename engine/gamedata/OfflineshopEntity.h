#pragma once

#include "graphics/GraphicTextInstance.h"
#include "model/GraphicThingInstance.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

class CGraphicText;

// One particle effect of a shop skin, bound to a bone of the skin's model or to none.
struct TOfflineshopSkinEffect
{
    std::string file;
    std::string boneName;
    D3DXVECTOR3 position{0.0f, 0.0f, 0.0f};
    D3DXVECTOR3 rotation{0.0f, 0.0f, 0.0f}; // yaw, pitch, roll in radians
};

// A shop decoration: its folder in the packs, the model its description names, its effects.
struct TOfflineshopSkin
{
    std::string folder;
    std::string model;
    std::vector<TOfflineshopSkinEffect> effects;
};

using TOfflineshopSkinMap = std::map<int32_t, TOfflineshopSkin>;

// The process-wide skin table, read from "zubshop/ultimate/shop_skins.txt" once (a failed read
// is not tried again). Lines are "index<TAB>folder<TAB>model description name"; blank lines and
// lines starting with # are skipped, bad lines are logged and skipped.
void LoadShopSkinTable();
void RegisterShopSkin(int32_t index, const std::string& folder, const std::string& name);
const TOfflineshopSkinMap& GetShopSkinTable();
// Forgets the table, its loaded flag and the effect ids (tests only).
void ResetShopSkinTable();
// The effect id of an effect file, registered with the effect manager on first use (0, kept
// too, when the file does not register).
uint32_t GetShopEffectID(const std::string& file);

// An offline shop standing in the world: the skin's model (or the plain stall, or the auction
// stand for skin 999) with the skin's effects placed on it every update step. The owner of the
// entity list destroys the effect instances (Clear) before it destroys the entity.
class COfflineshopEntity : public CGraphicThingInstance
{
public:
    static constexpr const char* kPlainStallModel = "zubshop/lite/shop.gr2";
    static constexpr const char* kAuctionStandModel = "zubshop/ultimate/auction_deco/auction.gr2";
    static constexpr const char* kAuctionStandEffect = "d:/quor vuva/effect/npc2/p_shop_05.mse";
    static constexpr uint32_t kNameColor = 0xFF7AE75D;

    struct TEffect
    {
        uint32_t index = 0;
        int32_t boneIndex = -1;
        D3DXVECTOR3 position{0.0f, 0.0f, 0.0f};
        D3DXVECTOR3 rotation{0.0f, 0.0f, 0.0f};
    };

    // Reads the skin table when it was not read yet.
    explicit COfflineshopEntity(int32_t skin);
    ~COfflineshopEntity() override;

    // Loads the model and its waiting animation, places the entity at (x, -y, z) and attaches
    // the skin's effects. Called once, right after construction.
    void Create(float x, float y, float z);
    void AttachEffect(const std::string& file, const std::string& boneName, const D3DXVECTOR3& position,
                      const D3DXVECTOR3& rotation);
    // Deforms and updates the model, then places every effect on its bone and the entity.
    void UpdateEffects();

    // The shop's name as a text object (outlined, centred, in the shop name colour).
    void SetNameText(const std::string& text, CGraphicText* font);
    const CGraphicTextInstance& GetNameText() const { return m_nameText; }

    // Effect visibility changes only when the state changes.
    void HideEffects();
    void ShowEffects();
    bool AreEffectsShown() const { return m_effectsShown; }
    void SetOutOfRange(bool outOfRange) { m_outOfRange = outOfRange; }
    bool IsOutOfRange() const { return m_outOfRange; }
    bool IsShowing() const { return IsShow() && !m_outOfRange; }
    bool IsPicked() const;
    // Resets the object and destroys the effect instances.
    void Clear();

    void SetVID(uint32_t vid) { m_vid = vid; }
    uint32_t GetVID() const { return m_vid; }
    void SetSkin(int32_t skin) { m_skin = skin; }
    int32_t GetSkin() const { return m_skin; }
    const std::vector<TEffect>& GetEffects() const { return m_effects; }

private:
    CGraphicTextInstance m_nameText;
    uint32_t m_vid = 0;
    int32_t m_skin = 0;
    bool m_effectsShown = true;
    bool m_outOfRange = false;
    std::vector<TEffect> m_effects;
};
