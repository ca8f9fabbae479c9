#include "gamedata/PythonTextTail.h"

#include "actor/InstanceBase.h"
#include "base/LogFile.h"
#include "base/Timer.h"
#include "config/LocaleService.h"
#include "config/PythonSystem.h"
#include "gamedata/GuildMarkManager.h"
#include "gamedata/PythonGuild.h"
#include "graphics/DefaultFont.h"
#include "graphics/GraphicImage.h"
#include "graphics/GraphicImageInstance.h"
#include "graphics/GraphicMarkInstance.h"
#include "graphics/GraphicObjectInstance.h"
#include "graphics/GraphicTextInstance.h"
#include "interface/AbstractCharacterManager.h"
#include "resource/ResourceManager.h"

#include <algorithm>
#include <cstdio>

namespace
{
constexpr D3DCOLORVALUE kItemNameColor{1.0f, 1.0f, 1.0f, 1.0f};
constexpr D3DCOLORVALUE kChatColor{1.0f, 1.0f, 1.0f, 1.0f};
constexpr D3DCOLORVALUE kInfoColor{1.0f, 0.785f, 0.785f, 1.0f};
constexpr D3DCOLORVALUE kGuildNameColor{0.937255f, 0.827451f, 1.0f, 1.0f};
constexpr D3DCOLORVALUE kItemOwnerColor{1.0f, 1.0f, 0.0f, 1.0f};
constexpr D3DCOLORVALUE kShopNameColor{1.0f, 1.0f, 0.5f, 1.0f};

constexpr int kAlignCenter = CGraphicTextInstance::HORIZONTAL_ALIGN_CENTER;
constexpr int kAlignRight = CGraphicTextInstance::HORIZONTAL_ALIGN_RIGHT;
constexpr int kAlignBottom = CGraphicTextInstance::VERTICAL_ALIGN_BOTTOM;
// Vertical alignment of lines whose alignment the tail leaves as the text instance has it.
constexpr int kKeepAlign = -1;

// Guild marks are packed 1280 to an atlas image.
constexpr int kMarksPerImage = 1280;
constexpr float kShopTailHeight = 180.0f;

uint32_t s_livingTime = 5000;

bool IsShowNameOutlineMobNpc()
{
    const CPythonSystem* system = CPythonSystem::InstancePtr();
    return system && system->IsShowNameOutlineMobNpc();
}

bool IsLevelTextShown()
{
    const CPythonSystem* system = CPythonSystem::InstancePtr();
    return !system || system->GetLevelTextIsShow();
}

void SetLineColor(CGraphicTextInstance& line, const D3DCOLORVALUE& color)
{
    line.SetColorRGBA(color.r, color.g, color.b, 1.0f);
}

void DeleteLine(CGraphicTextInstance** line)
{
    CGraphicTextInstance::Delete(*line);
    *line = nullptr;
}
} // namespace

void SetTextTailLivingTime(uint32_t milliseconds)
{
    s_livingTime = milliseconds;
}

uint32_t GetTextTailLivingTime()
{
    return s_livingTime;
}

CPythonTextTail::CPythonTextTail()
{
    Clear();
}

CPythonTextTail::~CPythonTextTail()
{
    Destroy();
}

void CPythonTextTail::Initialize()
{
    CGraphicText* font = GetDefaultFontResource();
    if (!font)
    {
        TraceError("CPythonTextTail::Initialize - CANNOT_FIND_DEFAULT_FONT");
        return;
    }
    m_roFont.SetPointer(font);
}

void CPythonTextTail::Destroy()
{
    Clear();
    // The font belongs to the resource cache, which goes before this object at shutdown.
    m_roFont.Clear();
}

void CPythonTextTail::Clear()
{
    for (TTextTailMap* map : {&m_CharacterTextTailMap, &m_ItemTextTailMap, &m_ChatTailMap, &m_ShopTextTailMap})
    {
        for (const auto& [key, tail] : *map)
            DeleteTextTail(tail);
        map->clear();
    }
    m_CharacterTextTailList.clear();
    m_ItemTextTailList.clear();
    m_TextTailPool.Destroy();
}

// --- Helpers ---------------------------------------------------------------------------------

uint32_t CPythonTextTail::NowMs()
{
    const CTimer* timer = CTimer::InstancePtr();
    return timer ? timer->GetCurrentMillisecond() : 0;
}

CInstanceBase* CPythonTextTail::GetCharacter(uint32_t vid)
{
    IAbstractCharacterManager* characters = IAbstractCharacterManager::GetSingletonPtr();
    return characters ? characters->GetInstancePtr(vid) : nullptr;
}

uint32_t CPythonTextTail::ToARGB(const D3DCOLORVALUE& color)
{
    const auto channel = [](float v) -> uint32_t {
        if (v >= 1.0f)
            return 255;
        if (v <= 0.0f || !(v == v))
            return 0;
        return static_cast<uint32_t>(v * 255.0f + 0.5f);
    };
    return channel(color.a) << 24 | channel(color.r) << 16 | channel(color.g) << 8 | channel(color.b);
}

CGraphicTextInstance* CPythonTextTail::NewLine(int horizontalAlign, int verticalAlign, bool outline) const
{
    CGraphicTextInstance* line = CGraphicTextInstance::New();
    line->SetFont(m_roFont.GetPointer());
    line->SetHorizontalAlign(horizontalAlign);
    if (verticalAlign != kKeepAlign)
        line->SetVerticalAlign(verticalAlign);
    if (outline)
        line->SetOutline(true);
    return line;
}

void CPythonTextTail::SetRectFromNameLine(STextTail& tail)
{
    int width = 0;
    int height = 0;
    tail.pTextInstance->GetTextSize(&width, &height);
    tail.xStart = static_cast<float>(-width / 2 - 2);
    tail.yStart = -2.0f;
    tail.xEnd = static_cast<float>(width / 2 + 2);
    tail.yEnd = static_cast<float>(height);
}

const std::string& CPythonTextTail::GetOwnerSuffix()
{
    if (!m_isOwnerSuffixRead)
    {
        m_ownerSuffix = GetResourceString(2);
        if (m_ownerSuffix.empty())
            m_ownerSuffix = "'s";
        m_isOwnerSuffixRead = true;
    }
    return m_ownerSuffix;
}

CPythonTextTail::STextTail* CPythonTextTail::CreateTextTail(uint32_t vid, const char* text,
                                                            CGraphicObjectInstance* owner, float height,
                                                            const D3DCOLORVALUE& color)
{
    STextTail* tail = m_TextTailPool.Alloc();
    *tail = STextTail{};
    tail->dwVirtualID = vid;
    tail->pOwner = owner;
    tail->fHeight = height;

    tail->pTextInstance = NewLine(kAlignCenter, kKeepAlign, false);
    tail->pTextInstance->SetText(text ? text : "");
    SetLineColor(*tail->pTextInstance, color);
    tail->pTextInstance->Update();
    SetRectFromNameLine(*tail);

    tail->Color = color;
    tail->x = -100.0f;
    tail->y = -100.0f;
    return tail;
}

CPythonTextTail::STextTail* CPythonTextTail::CreateShopTextTail(uint32_t shopID, const char* text,
                                                                CGraphicObjectInstance* owner)
{
    STextTail* tail = CreateTextTail(shopID, text, owner, kShopTailHeight, kShopNameColor);
    tail->isBoxMargin = 1;
    tail->isShown = 1;
    return tail;
}

void CPythonTextTail::DeleteTextTail(STextTail* tail)
{
    for (CGraphicTextInstance** line :
         {&tail->pTextInstance, &tail->pOwnerTextInstance, &tail->pGuildNameTextInstance, &tail->pTitleTextInstance,
          &tail->pLevelTextInstance, &tail->pRankTitleTextInstance})
        DeleteLine(line);
    CGraphicMarkInstance::Delete(tail->pMarkInstance);
    tail->pMarkInstance = nullptr;
    CGraphicImageInstance::Delete(tail->pTeamImageInstance);
    tail->pTeamImageInstance = nullptr;
    m_TextTailPool.Free(tail);
}

// --- Registration ----------------------------------------------------------------------------

void CPythonTextTail::RegisterCharacterTextTail(uint32_t guildID, uint32_t vid, const D3DCOLORVALUE& color,
                                                float height)
{
    CInstanceBase* character = GetCharacter(vid);
    if (!character || m_CharacterTextTailMap.count(vid) != 0)
        return;

    CActorInstance& actor = character->GetGraphicThingInstanceRef();
    STextTail* tail =
        CreateTextTail(vid, character->GetNameString().c_str(), &actor, actor.GetHeight() + height, color);
    tail->pTextInstance->SetOutline(character->IsPC() || IsShowNameOutlineMobNpc());
    tail->pTextInstance->SetVerticalAlign(kAlignBottom);
    if (guildID != 0)
        AttachGuild(*tail, guildID);
    m_CharacterTextTailMap.emplace(vid, tail);
}

void CPythonTextTail::AttachGuild(STextTail& tail, uint32_t guildID)
{
    tail.pMarkInstance = CGraphicMarkInstance::New();
    const CGuildMarkManager* marks = CGuildMarkManager::InstancePtr();
    const int markID = marks ? marks->GetMarkID(guildID) : -1;
    if (markID != -1)
    {
        std::string fileName;
        if (marks->GetMarkImageFilename(static_cast<uint32_t>(markID / kMarksPerImage), &fileName))
        {
            tail.pMarkInstance->SetImageFileName(fileName.c_str());
            tail.pMarkInstance->Load();
            tail.pMarkInstance->SetIndex(markID % kMarksPerImage);
        }
    }

    std::string guildName;
    const CPythonGuild* guilds = CPythonGuild::InstancePtr();
    if (!guilds || !guilds->GetGuildName(guildID, &guildName))
        guildName = "Noname";
    tail.pGuildNameTextInstance = NewLine(kAlignCenter, kAlignBottom, true);
    tail.pGuildNameTextInstance->SetText(guildName);
    SetLineColor(*tail.pGuildNameTextInstance, kGuildNameColor);
    tail.pGuildNameTextInstance->Update();
}

void CPythonTextTail::RegisterItemTextTail(uint32_t vid, const char* name, CGraphicObjectInstance* owner)
{
    if (m_ItemTextTailMap.count(vid) != 0)
        return;
    m_ItemTextTailMap.emplace(vid, CreateTextTail(vid, name, owner, -10.0f, kItemNameColor));
}

void CPythonTextTail::RegisterChatTail(uint32_t vid, const char* text)
{
    RegisterBubble(vid, text, true);
}

void CPythonTextTail::RegisterInfoTail(uint32_t vid, const char* text)
{
    RegisterBubble(vid, text, false);
}

void CPythonTextTail::RegisterBubble(uint32_t vid, const char* text, bool isChat)
{
    CInstanceBase* character = GetCharacter(vid);
    if (!character)
        return;
    const D3DCOLORVALUE& color = isChat ? kChatColor : kInfoColor;

    if (STextTail* bubble = Find(m_ChatTailMap, vid))
    {
        bubble->pTextInstance->SetText(text ? text : "");
        bubble->pTextInstance->Update();
        bubble->Color = color;
        bubble->pTextInstance->SetColor(ToARGB(color));
        bubble->bNameFlag = isChat ? 1 : 0;
        bubble->LivingTime = NowMs() + GetTextTailLivingTime();
        return;
    }

    CActorInstance& actor = character->GetGraphicThingInstanceRef();
    float height = actor.GetHeight() + 10.0f;
    if (isChat)
        height += character->GetBaseHeight();
    STextTail* bubble = CreateTextTail(vid, text, &actor, height, color);
    bubble->LivingTime = NowMs() + GetTextTailLivingTime();
    bubble->bNameFlag = isChat ? 1 : 0;
    bubble->pTextInstance->SetOutline(true);
    bubble->pTextInstance->SetVerticalAlign(kAlignBottom);
    m_ChatTailMap.emplace(vid, bubble);
}

void CPythonTextTail::RegisterShopTextTail(uint32_t shopID, const char* name, CGraphicObjectInstance* owner)
{
    if (m_ShopTextTailMap.count(shopID) != 0)
        return;
    m_ShopTextTailMap.emplace(shopID, CreateShopTextTail(shopID, name, owner));
}

void CPythonTextTail::DeleteCharacterTextTail(uint32_t vid)
{
    const auto character = m_CharacterTextTailMap.find(vid);
    if (character != m_CharacterTextTailMap.end())
    {
        m_CharacterTextTailList.remove(character->second);
        DeleteTextTail(character->second);
        m_CharacterTextTailMap.erase(character);
    }
    else
    {
        Tracenf("CPythonTextTail::DeleteCharacterTextTail - Find VID[%d] Error", vid);
    }

    const auto bubble = m_ChatTailMap.find(vid);
    if (bubble != m_ChatTailMap.end())
    {
        DeleteTextTail(bubble->second);
        m_ChatTailMap.erase(bubble);
    }
}

void CPythonTextTail::DeleteItemTextTail(uint32_t vid)
{
    const auto item = m_ItemTextTailMap.find(vid);
    if (item == m_ItemTextTailMap.end())
    {
        Tracef(" CPythonTextTail::DeleteItemTextTail - None Item Text Tail\n");
        return;
    }
    m_ItemTextTailList.remove(item->second);
    DeleteTextTail(item->second);
    m_ItemTextTailMap.erase(item);
}

void CPythonTextTail::DeleteShopTextTail(uint32_t shopID)
{
    const auto shop = m_ShopTextTailMap.find(shopID);
    if (shop == m_ShopTextTailMap.end())
        return;
    DeleteTextTail(shop->second);
    m_ShopTextTailMap.erase(shop);
}

// --- Lines -----------------------------------------------------------------------------------

void CPythonTextTail::SetCharacterTextTailColor(uint32_t vid, const D3DCOLORVALUE& color)
{
    STextTail* tail = Find(m_CharacterTextTailMap, vid);
    if (!tail)
        return;
    tail->pTextInstance->SetColor(ToARGB(color));
    tail->Color = color;
}

void CPythonTextTail::AttachTitle(uint32_t vid, const char* name, const D3DCOLORVALUE& color)
{
    if (!m_isPKTitle)
        return;
    STextTail* tail = Find(m_CharacterTextTailMap, vid);
    if (!tail)
        return;
    if (!tail->pTitleTextInstance)
        tail->pTitleTextInstance = NewLine(kAlignRight, kAlignBottom, true);
    tail->pTitleTextInstance->SetText(name ? name : "");
    SetLineColor(*tail->pTitleTextInstance, color);
    tail->pTitleTextInstance->Update();
}

void CPythonTextTail::DetachTitle(uint32_t vid)
{
    if (!m_isPKTitle)
        return;
    if (STextTail* tail = Find(m_CharacterTextTailMap, vid))
        DeleteLine(&tail->pTitleTextInstance);
}

void CPythonTextTail::AttachLevel(uint32_t vid, const char* text, const D3DCOLORVALUE& color)
{
    if (!m_isPKTitle)
        return;
    STextTail* tail = Find(m_CharacterTextTailMap, vid);
    if (!tail)
        return;
    const CInstanceBase* character = GetCharacter(vid);
    const bool isPC = character && character->IsPC();
    if (isPC && !IsLevelTextShown())
    {
        DeleteLine(&tail->pLevelTextInstance);
        return;
    }
    if (!tail->pLevelTextInstance)
        tail->pLevelTextInstance = NewLine(kAlignRight, kAlignBottom, isPC || IsShowNameOutlineMobNpc());
    tail->pLevelTextInstance->SetText(text ? text : "");
    SetLineColor(*tail->pLevelTextInstance, color);
    tail->pLevelTextInstance->Update();
}

void CPythonTextTail::DetachLevel(uint32_t vid)
{
    if (!m_isPKTitle)
        return;
    if (STextTail* tail = Find(m_CharacterTextTailMap, vid))
        DeleteLine(&tail->pLevelTextInstance);
}

void CPythonTextTail::AttachRankTitle(uint32_t vid, const char* text)
{
    STextTail* tail = Find(m_CharacterTextTailMap, vid);
    if (!tail)
        return;
    if (!tail->pRankTitleTextInstance)
        tail->pRankTitleTextInstance = NewLine(kAlignCenter, kAlignBottom, true);
    tail->pRankTitleTextInstance->SetText(text ? text : "");
    SetLineColor(*tail->pRankTitleTextInstance, kGuildNameColor);
    tail->pRankTitleTextInstance->Update();
}

void CPythonTextTail::DetachRankTitle(uint32_t vid)
{
    if (STextTail* tail = Find(m_CharacterTextTailMap, vid))
        DeleteLine(&tail->pRankTitleTextInstance);
}

void CPythonTextTail::SetTeamIndex(uint32_t vid, uint8_t team)
{
    STextTail* tail = Find(m_CharacterTextTailMap, vid);
    if (!tail)
        return;
    CGraphicImageInstance::Delete(tail->pTeamImageInstance);
    tail->pTeamImageInstance = nullptr;
    if (team == 0)
        return;

    char fileName[256];
    std::snprintf(fileName, sizeof(fileName), "d:/quor vuva/ui/game/fatal_fury/team_%u.dds",
                  static_cast<unsigned>(team));
    CResourceManager* resources = CResourceManager::InstancePtr();
    if (!resources || !resources->IsFileExist(fileName))
        return;
    auto* image = dynamic_cast<CGraphicImage*>(resources->GetResourcePointer(fileName));
    if (!image)
        return;
    tail->pTeamImageInstance = CGraphicImageInstance::New();
    tail->pTeamImageInstance->SetImage(image);
}

void CPythonTextTail::SetItemTextTailOwner(uint32_t vid, const char* name)
{
    STextTail* tail = Find(m_ItemTextTailMap, vid);
    if (!tail)
        return;

    // The rectangle is rebuilt from the name line each time, so that a second owner does not
    // grow it again.
    SetRectFromNameLine(*tail);
    if (!name || !*name)
    {
        DeleteLine(&tail->pOwnerTextInstance);
        return;
    }

    if (!tail->pOwnerTextInstance)
        tail->pOwnerTextInstance = CGraphicTextInstance::New();
    CGraphicTextInstance& owner = *tail->pOwnerTextInstance;
    owner.SetText(std::string(name) + GetOwnerSuffix());
    owner.SetFont(m_roFont.GetPointer());
    owner.SetHorizontalAlign(kAlignCenter);
    SetLineColor(owner, kItemOwnerColor);
    owner.Update();

    int width = 0;
    int height = 0;
    owner.GetTextSize(&width, &height);
    tail->yStart = -2.0f;
    tail->yEnd += static_cast<float>(height + 4);
    tail->xStart = std::min(tail->xStart, static_cast<float>(-(width / 2) - 1));
    tail->xEnd = std::max(tail->xEnd, static_cast<float>(width / 2 + 1));
}

void CPythonTextTail::SetShopTextTailVisible(uint32_t shopID, uint8_t visible)
{
    if (STextTail* tail = Find(m_ShopTextTailMap, shopID))
        tail->isShown = visible;
}

void CPythonTextTail::UpdateNameOutlineForAll()
{
    const bool mobNpcOutline = IsShowNameOutlineMobNpc();
    for (const auto& [vid, tail] : m_CharacterTextTailMap)
    {
        if (!tail->pTextInstance)
            continue;
        const CInstanceBase* character = GetCharacter(vid);
        const bool outline = (character && character->IsPC()) || mobNpcOutline;
        tail->pTextInstance->SetOutline(outline);
        if (tail->pLevelTextInstance)
            tail->pLevelTextInstance->SetOutline(outline);
    }
}

// --- Showing lists and queries -----------------------------------------------------------------

void CPythonTextTail::ShowCharacterTextTail(uint32_t vid)
{
    STextTail* tail = Find(m_CharacterTextTailMap, vid);
    if (!tail)
        return;
    if (std::find(m_CharacterTextTailList.begin(), m_CharacterTextTailList.end(), tail) !=
        m_CharacterTextTailList.end())
        return;
    if (!tail->pOwner || !tail->pOwner->IsShow())
        return;
    CInstanceBase* character = GetCharacter(vid);
    if (!character || character->IsSpecialRace() || !character->IsTargetableInstance())
        return;
    m_CharacterTextTailList.push_back(tail);
}

void CPythonTextTail::ShowItemTextTail(uint32_t vid)
{
    STextTail* tail = Find(m_ItemTextTailMap, vid);
    if (!tail)
        return;
    if (std::find(m_ItemTextTailList.begin(), m_ItemTextTailList.end(), tail) != m_ItemTextTailList.end())
        return;
    m_ItemTextTailList.push_back(tail);
}

void CPythonTextTail::ShowAllTextTail()
{
    constexpr float kShowDistance = 3500.0f;
    for (const auto& [vid, tail] : m_CharacterTextTailMap)
        if (tail->fDistanceFromPlayer < kShowDistance)
            ShowCharacterTextTail(vid);
    for (const auto& [vid, tail] : m_ItemTextTailMap)
        if (tail->fDistanceFromPlayer < kShowDistance)
            ShowItemTextTail(vid);
}

void CPythonTextTail::HideAllTextTail()
{
    m_CharacterTextTailList.clear();
    m_ItemTextTailList.clear();
}

bool CPythonTextTail::GetTextTailPosition(uint32_t vid, float* x, float* y, float* z) const
{
    const STextTail* tail = Find(m_CharacterTextTailMap, vid);
    if (!tail)
        return false;
    *x = tail->x;
    *y = tail->y;
    *z = tail->z;
    return true;
}

void CPythonTextTail::GetInfo(std::string* text) const
{
    char line[256];
    std::snprintf(line, sizeof(line),
                  "TextTail: ChatTail %d, ChrTail (Map %d, List %d), ItemTail (Map %d, List %d), Pool %d",
                  static_cast<int>(m_ChatTailMap.size()), static_cast<int>(m_CharacterTextTailMap.size()),
                  static_cast<int>(m_CharacterTextTailList.size()), static_cast<int>(m_ItemTextTailMap.size()),
                  static_cast<int>(m_ItemTextTailList.size()), static_cast<int>(m_TextTailPool.GetCapacity()));
    text->append(line);
}
