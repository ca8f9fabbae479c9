#pragma once

#include "base/DynamicPool.h"
#include "base/ReferencePointer.h"
#include "base/Singleton.h"
#include "graphics/GraphicBase.h"
#include "graphics/GraphicText.h"
#include "interface/AbstractTextTail.h"
#include "platform/gfx/D3DTypes.h"

#include <cstdint>
#include <list>
#include <map>
#include <string>

class CGraphicImageInstance;
class CGraphicMarkInstance;
class CGraphicObjectInstance;
class CGraphicTextInstance;
class CInstanceBase;

// How long a chat or information bubble stays, in milliseconds (5000 at start; app module).
void SetTextTailLivingTime(uint32_t milliseconds);
uint32_t GetTextTailLivingTime();

// The blocks of text that float above things in the world: character names with their guild,
// title, level and rank-title lines; ground-item names with their owner line; chat and
// information bubbles above characters; offline-shop names. The character, ground-item, chat
// and offline-shop code register and delete them; the game window chooses each frame which
// character and item tails are shown, then projects, lays out, draws and picks them.
//
// Tails come from a pool and their lines from the static instance pools of the renderer. A tail
// keeps a borrowed pointer to its owner object; whoever registers a tail deletes it before the
// owner goes. Main thread only.
class CPythonTextTail : public CSingleton<CPythonTextTail>, public IAbstractTextTail
{
public:
    struct STextTail
    {
        virtual ~STextTail() = default;

        CGraphicTextInstance* pTextInstance = nullptr;
        CGraphicTextInstance* pOwnerTextInstance = nullptr;
        CGraphicMarkInstance* pMarkInstance = nullptr;
        CGraphicTextInstance* pGuildNameTextInstance = nullptr;
        CGraphicTextInstance* pTitleTextInstance = nullptr;
        CGraphicTextInstance* pLevelTextInstance = nullptr;
        CGraphicImageInstance* pTeamImageInstance = nullptr;
        CGraphicTextInstance* pRankTitleTextInstance = nullptr;
        CGraphicObjectInstance* pOwner = nullptr;
        uint32_t dwVirtualID = 0;
        // Screen anchor in whole pixels, and the depth it is drawn at.
        float x = 0.0f;
        float y = 0.0f;
        float z = 0.0f;
        // Ground-plane distance from the player's character.
        float fDistanceFromPlayer = 0.0f;
        D3DCOLORVALUE Color{0.0f, 0.0f, 0.0f, 0.0f};
        // Chat bubble 1, information bubble 0.
        int bNameFlag = 0;
        // Rectangle relative to (x, y).
        float xStart = 0.0f;
        float yStart = 0.0f;
        float xEnd = 0.0f;
        float yEnd = 0.0f;
        // Bubbles: the engine-timer millisecond at which they expire.
        uint32_t LivingTime = 0;
        // Anchor height above the owner's origin, scaled by the owner's z scale.
        float fHeight = 0.0f;
        uint8_t isBoxMargin = 0;
        uint8_t isShown = 0;
    };

    using TTextTailMap = std::map<uint32_t, STextTail*>;
    using TTextTailList = std::list<STextTail*>;

    CPythonTextTail();
    ~CPythonTextTail() override;

    CPythonTextTail(const CPythonTextTail&) = delete;
    CPythonTextTail& operator=(const CPythonTextTail&) = delete;

    // Takes the default font; without one logs and keeps the font it had.
    void Initialize();
    // Deletes every tail and releases the font (application shutdown).
    void Destroy();
    // Deletes every tail and empties the pool.
    void Clear();

    // --- Registration ----------------------------------------------------------------------
    // Nothing without a character instance for the VID; a VID with a tail keeps it.
    void RegisterCharacterTextTail(uint32_t guildID, uint32_t vid, const D3DCOLORVALUE& color, float height) override;
    void RegisterItemTextTail(uint32_t vid, const char* name, CGraphicObjectInstance* owner);
    void RegisterChatTail(uint32_t vid, const char* text);
    void RegisterInfoTail(uint32_t vid, const char* text);
    void RegisterShopTextTail(uint32_t shopID, const char* name, CGraphicObjectInstance* owner);
    // Also deletes the VID's bubble. A VID without a character tail writes a trace line.
    void DeleteCharacterTextTail(uint32_t vid) override;
    void DeleteItemTextTail(uint32_t vid);
    void DeleteShopTextTail(uint32_t shopID);

    // --- Lines of one tail (nothing when the tail does not exist) ----------------------------
    void SetCharacterTextTailColor(uint32_t vid, const D3DCOLORVALUE& color) override;
    // Titles and levels change only while the PK-title switch is on.
    void AttachTitle(uint32_t vid, const char* name, const D3DCOLORVALUE& color) override;
    void DetachTitle(uint32_t vid) override;
    void AttachLevel(uint32_t vid, const char* text, const D3DCOLORVALUE& color) override;
    void DetachLevel(uint32_t vid) override;
    void AttachRankTitle(uint32_t vid, const char* text) override;
    void DetachRankTitle(uint32_t vid) override;
    void SetTeamIndex(uint32_t vid, uint8_t team);
    // An empty name removes the owner line.
    void SetItemTextTailOwner(uint32_t vid, const char* name);
    void SetShopTextTailVisible(uint32_t shopID, uint8_t visible);
    void EnablePKTitle(int enable) { m_isPKTitle = enable; }
    void UpdateNameOutlineForAll();

    // --- Showing lists and queries --------------------------------------------------------
    void ShowCharacterTextTail(uint32_t vid);
    void ShowItemTextTail(uint32_t vid);
    void ShowAllTextTail();
    void HideAllTextTail();
    bool GetTextTailPosition(uint32_t vid, float* x, float* y, float* z) const;
    bool IsChatTextTail(uint32_t vid) const override { return m_ChatTailMap.count(vid) != 0; }
    void GetInfo(std::string* text) const;

    // --- Per frame (PythonTextTailFrame.cpp) ---------------------------------------------------
    void UpdateAllTextTail();
    void UpdateShowingTextTail();
    void ArrangeTextTail();
    void Render();
    // The VID of the first item name (in VID order, shown or not) whose rectangle holds the
    // point, which is also selected; -1 when none.
    int Pick(int x, int y);
    void SelectItemName(uint32_t vid);
    // The shown shop name under the mouse (rectangle widened by 10 pixels) turns red.
    bool PickShopTextTail(uint32_t* shopID);

    // Read access for the per-frame callers and tests.
    const STextTail* GetCharacterTextTail(uint32_t vid) const { return Find(m_CharacterTextTailMap, vid); }
    const STextTail* GetItemTextTail(uint32_t vid) const { return Find(m_ItemTextTailMap, vid); }
    const STextTail* GetChatTextTail(uint32_t vid) const { return Find(m_ChatTailMap, vid); }
    const STextTail* GetShopTextTail(uint32_t shopID) const { return Find(m_ShopTextTailMap, shopID); }
    const TTextTailList& GetCharacterShowingList() const { return m_CharacterTextTailList; }
    const TTextTailList& GetItemShowingList() const { return m_ItemTextTailList; }
    uint32_t GetPoolSize() const { return m_TextTailPool.GetCapacity(); }

protected:
    STextTail* CreateTextTail(uint32_t vid, const char* text, CGraphicObjectInstance* owner, float height,
                              const D3DCOLORVALUE& color);
    STextTail* CreateShopTextTail(uint32_t shopID, const char* text, CGraphicObjectInstance* owner);
    void DeleteTextTail(STextTail* tail);
    void RegisterBubble(uint32_t vid, const char* text, bool isChat);
    void AttachGuild(STextTail& tail, uint32_t guildID);
    // A new text line with the default font, the alignments and the outline.
    CGraphicTextInstance* NewLine(int horizontalAlign, int verticalAlign, bool outline) const;
    // The rectangle of the name line alone.
    static void SetRectFromNameLine(STextTail& tail);
    const std::string& GetOwnerSuffix();

    void UpdateDistance(const TPixelPosition& center, STextTail& tail);
    void UpdateTextTailPosition(STextTail& tail);
    static bool IsTextTailOverlap(const STextTail& a, const STextTail& b);
    void ArrangeItemNames();
    void ArrangeCharacterTail(STextTail& tail, uint32_t codePage);
    void ArrangeBubbles(uint32_t now);
    static void RenderTextTailBox(const STextTail& tail);
    static void RenderTextTailName(const STextTail& tail);

    static STextTail* Find(const TTextTailMap& map, uint32_t key)
    {
        const auto found = map.find(key);
        return found == map.end() ? nullptr : found->second;
    }
    static CInstanceBase* GetCharacter(uint32_t vid);
    static uint32_t NowMs();
    static uint32_t ToARGB(const D3DCOLORVALUE& color);

    TTextTailMap m_CharacterTextTailMap;
    TTextTailMap m_ItemTextTailMap;
    TTextTailMap m_ChatTailMap;
    TTextTailList m_CharacterTextTailList;
    TTextTailList m_ItemTextTailList;
    TTextTailMap m_ShopTextTailMap;
    CDynamicPool<STextTail> m_TextTailPool;

    CReferencePointer<CGraphicText> m_roFont;
    int m_isPKTitle = 1;
    std::string m_ownerSuffix;
    bool m_isOwnerSuffixRead = false;
};
