// The per-frame half of the name tails: distances, projection, layout, drawing and picking.
#include "gamedata/PythonTextTail.h"

#include "actor/InstanceBase.h"
#include "base/Charset.h"
#include "gamedata/PythonPlayer.h"
#include "graphics/GraphicImageInstance.h"
#include "graphics/GraphicMarkInstance.h"
#include "graphics/GraphicObjectInstance.h"
#include "graphics/GraphicTextInstance.h"
#include "graphics/Screen.h"
#include "interface/AbstractApplication.h"
#include "ui/PythonGraphic.h"

#include <cmath>

namespace
{
// Beyond this distance a tail is drawn at a projected depth instead of in front.
constexpr float kNearDistance = 1300.0f;
// Fallback for GetOrthoDepth when no graphics singleton exists.
constexpr float kDefaultOrthoDepth = 1000.0f;
// Every push restarts the scan in ArrangeItemNames, so this cap is what bounds the work for one
// crowded name.
constexpr int kMaxItemPushes = 20;
// The Windows Arabic code page; it makes ArrangeCharacterTail use its second set of title and
// level positions.
constexpr uint32_t kRightToLeftCodePage = 1256;

// Null both when there is no player object and when the player has no character; UpdateAllTextTail
// handles the two alike.
CInstanceBase* GetMainInstance()
{
    CPythonPlayer* player = CPythonPlayer::InstancePtr();
    return player ? player->GetMainInstance() : nullptr;
}

float GetOrthoDepth()
{
    const CPythonGraphic* graphic = CPythonGraphic::InstancePtr();
    return graphic ? graphic->GetOrthoDepth() : kDefaultOrthoDepth;
}

// The position is set before the update, so the update works with the new place.
void PlaceLine(CGraphicTextInstance& line, float x, float y, float z)
{
    line.SetPosition(x, y, z);
    line.Update();
}

int TextWidth(const CGraphicTextInstance& line)
{
    int width = 0;
    line.GetTextSize(&width, nullptr);
    return width;
}

// All four edges count as inside.
bool Contains(float left, float top, float right, float bottom, float x, float y)
{
    return left <= x && x <= right && top <= y && y <= bottom;
}
} // namespace

// --- Distances and projection ------------------------------------------------------------------

void CPythonTextTail::UpdateDistance(const TPixelPosition& center, STextTail& tail)
{
    // A tail without an owner keeps the distance it had.
    if (!tail.pOwner)
        return;
    const D3DXVECTOR3& position = tail.pOwner->GetPosition();
    const float dx = position.x - center.x;
    // The owner's y has the opposite sign to the pixel position's y, so it is negated before the
    // subtraction. With the centre at (100, 200) and the owner at (400, -600), dx is 300, dy is
    // 600 - 200 = 400 and the distance is 500. Height plays no part.
    const float dy = -position.y - center.y;
    tail.fDistanceFromPlayer = std::sqrt(dx * dx + dy * dy);
}

void CPythonTextTail::UpdateAllTextTail()
{
    // Without a main character there is no centre to measure from: distances stay as they were and
    // no speaker's name is brought up.
    CInstanceBase* main = GetMainInstance();
    if (!main)
        return;
    TPixelPosition center;
    main->GetPixelPosition(&center);

    for (const auto& [vid, tail] : m_CharacterTextTailMap)
        UpdateDistance(center, *tail);
    for (const auto& [vid, tail] : m_ItemTextTailMap)
        UpdateDistance(center, *tail);
    for (const auto& [vid, bubble] : m_ChatTailMap)
    {
        UpdateDistance(center, *bubble);
        // A character who speaks has its name shown.
        if (bubble->bNameFlag)
            ShowCharacterTextTail(vid);
    }
    for (const auto& [shopID, tail] : m_ShopTextTailMap)
        UpdateDistance(center, *tail);
}

// Reads the distance that UpdateAllTextTail stored, so that pass has to come first in the frame or
// the depth is chosen from an old distance.
void CPythonTextTail::UpdateTextTailPosition(STextTail& tail)
{
    if (!tail.pOwner)
        return;
    CScreen::Identity();
    const D3DXVECTOR3& position = tail.pOwner->GetPosition();
    const D3DXVECTOR3& scale = tail.pOwner->GetScale();
    float x = 0.0f;
    float y = 0.0f;
    float depth = 0.0f;
    CScreen::ProjectPositionWithDepth(position.x, position.y, position.z + tail.fHeight * scale.z, &x, &y, &depth);
    tail.x = std::floor(x);
    tail.y = std::floor(y);
    // At a distance of 1299 the depth is 0; from exactly 1300 on it follows the projection. With
    // an ortho depth of 1000 and a projected depth of 0.5 it is 10 - 500 = -490.
    tail.z = tail.fDistanceFromPlayer < kNearDistance ? 0.0f : 10.0f - GetOrthoDepth() * depth;
}

void CPythonTextTail::UpdateShowingTextTail()
{
    // Projection rewrites y from scratch, which also discards the pushes ArrangeItemNames made
    // last frame, so they do not add up.
    for (STextTail* tail : m_ItemTextTailList)
        UpdateTextTailPosition(*tail);
    // Bubbles are projected before the character names because the loop below reads the bubble's
    // y; the other way round, names would trail a moving speaker by a frame.
    for (const auto& [vid, bubble] : m_ChatTailMap)
        UpdateTextTailPosition(*bubble);
    for (STextTail* tail : m_CharacterTextTailList)
    {
        UpdateTextTailPosition(*tail);
        // The name sits just above a chat bubble (an information bubble leaves it).
        const STextTail* bubble = Find(m_ChatTailMap, tail->dwVirtualID);
        // Replaces the projected y: a chat bubble at y 300 puts the name at 283. The x and depth
        // stay the name's own.
        if (bubble && bubble->bNameFlag)
            tail->y = bubble->y - 17.0f;
    }
    for (const auto& [shopID, tail] : m_ShopTextTailMap)
        if (tail->isShown)
            UpdateTextTailPosition(*tail);
}

// --- Layout ------------------------------------------------------------------------------------

bool CPythonTextTail::IsTextTailOverlap(const STextTail& a, const STextTail& b)
{
    // Two intervals meet on each axis when each one ends no earlier than the other starts.
    // Touching edges count as overlap, and depth is ignored.
    return b.x + b.xEnd >= a.x + a.xStart && a.x + a.xEnd >= b.x + b.xStart && b.y + b.yEnd >= a.y + a.yStart &&
           a.y + a.yEnd >= b.y + b.yStart;
}

// Works on the anchors left by UpdateShowingTextTail and must run before Render, which draws the
// lines where this pass put them.
void CPythonTextTail::ArrangeTextTail()
{
    const uint32_t now = NowMs();
    ArrangeItemNames();
    const uint32_t codePage = GetDefaultCodePage();
    for (STextTail* tail : m_CharacterTextTailList)
        ArrangeCharacterTail(*tail, codePage);
    ArrangeBubbles(now);
    for (const auto& [shopID, tail] : m_ShopTextTailMap)
    {
        if (!tail->isShown)
            continue;
        // The stored colour is written to the line on each pass, which is how the red set by
        // PickShopTextTail becomes visible.
        tail->pTextInstance->SetColorRGBA(tail->Color.r, tail->Color.g, tail->Color.b, 1.0f);
        PlaceLine(*tail->pTextInstance, tail->x, tail->y, tail->z);
    }
}

void CPythonTextTail::ArrangeItemNames()
{
    for (STextTail* tail : m_ItemTextTailList)
    {
        // Push the name below every earlier name it covers, at most 20 times.
        int pushes = 0;
        // The scan covers the whole list, so names later in it, still at their projected places,
        // push this one as well.
        for (auto other = m_ItemTextTailList.begin(); other != m_ItemTextTailList.end();)
        {
            // A name always overlaps itself and would otherwise use up all its pushes here.
            if (*other == tail)
            {
                ++other;
                continue;
            }
            // At the cap the name stays where the last push left it, even if it still covers
            // another.
            if (pushes >= kMaxItemPushes)
                break;
            if (IsTextTailOverlap(*tail, **other))
            {
                ++pushes;
                // With the other name at y 100 and its yEnd at 15, this one moves to y 120. The
                // value is an anchor, so the gap between the rectangles is 5 plus this tail's
                // yStart.
                tail->y = (*other)->y + (*other)->yEnd + 5.0f;
                // The new place may cover a name that was already passed, so the scan starts over.
                other = m_ItemTextTailList.begin();
                continue;
            }
            ++other;
        }

        // The owner line takes the anchor and the item name moves 15 pixels below it.
        if (tail->pOwnerTextInstance)
        {
            PlaceLine(*tail->pOwnerTextInstance, tail->x, tail->y, tail->z);
            tail->pTextInstance->SetPosition(tail->x, tail->y + 15.0f, tail->z);
        }
        else
        {
            tail->pTextInstance->SetPosition(tail->x, tail->y, tail->z);
        }
        // This overwrites the green from SelectItemName, so a selection shows only if it is made
        // after this pass and before Render.
        tail->pTextInstance->SetColorRGBA(tail->Color.r, tail->Color.g, tail->Color.b, 1.0f);
        tail->pTextInstance->Update();
    }
}

void CPythonTextTail::ArrangeCharacterTail(STextTail& tail, uint32_t codePage)
{
    const float x = tail.x;
    const float y = tail.y;
    const float z = tail.z;
    const bool rightToLeft = codePage == kRightToLeftCodePage;

    if (tail.pMarkInstance && tail.pGuildNameTextInstance)
    {
        // The guild name shifts right to make room for the mark on its left. A mark 16 wide gives
        // an offset of 8 + 1 = 9; with a guild name 60 wide, the mark goes to x - 39 and the name
        // to x + 9.
        const int markOffset = tail.pMarkInstance->GetWidth() / 2 + 1;
        const int guildWidth = TextWidth(*tail.pGuildNameTextInstance);
        tail.pMarkInstance->SetPosition(x - static_cast<float>(guildWidth / 2 + markOffset), y - 26.0f);
        PlaceLine(*tail.pGuildNameTextInstance, x + static_cast<float>(markOffset), y - 15.0f, z);
    }
    // The rank title sits 15 pixels above the name, or 30 when a guild name takes that row.
    if (tail.pRankTitleTextInstance)
        PlaceLine(*tail.pRankTitleTextInstance, x, tail.pGuildNameTextInstance ? y - 30.0f : y - 15.0f, z);

    int nameWidth = 0;
    int nameHeight = 0;
    tail.pTextInstance->GetTextSize(&nameWidth, &nameHeight);
    const float halfName = static_cast<float>(nameWidth / 2);

    float nameShift = 4.0f;
    float levelX = 0.0f;
    // Measured before the title branch because the right-to-left level position needs it there
    // too; 0 without a level line.
    const float levelWidth = tail.pLevelTextInstance ? static_cast<float>(TextWidth(*tail.pLevelTextInstance)) : 0.0f;
    if (tail.pTitleTextInstance)
    {
        const float titleWidth = static_cast<float>(TextWidth(*tail.pTitleTextInstance));
        // With x 400, a name 80 wide and a title 50 wide, the title goes to 364 left-to-right and
        // to 306 right-to-left. Only the right-to-left formula subtracts the title's own width;
        // the level formulas differ in the same way.
        const float titleX = rightToLeft ? x - halfName - titleWidth - 4.0f : x - halfName + 4.0f;
        PlaceLine(*tail.pTitleTextInstance, titleX, y, z);
        nameShift = 8.0f;
        // Continuing that example with a level 30 wide, the level goes to 310 left-to-right, or to
        // 272 right-to-left, clear of the title.
        levelX = rightToLeft ? x - halfName - levelWidth - titleWidth - 8.0f : x - halfName - titleWidth;
    }
    else
    {
        levelX = rightToLeft ? x - halfName - levelWidth - 4.0f : x - halfName - 2.0f;
    }
    if (tail.pLevelTextInstance)
        PlaceLine(*tail.pLevelTextInstance, levelX, y, z);
    // The team image follows the name whether or not a level line is shown.
    if (tail.pTeamImageInstance)
        tail.pTeamImageInstance->SetPosition(x + halfName + 4.0f, y - static_cast<float>(nameHeight / 2) - 11.0f);

    tail.pTextInstance->SetColorRGBA(tail.Color.r, tail.Color.g, tail.Color.b, 1.0f);
    // The name moves 4 pixels right of the anchor, or 8 when a title precedes it.
    PlaceLine(*tail.pTextInstance, x + nameShift, y, z);
}

void CPythonTextTail::ArrangeBubbles(uint32_t now)
{
    for (auto bubble = m_ChatTailMap.begin(); bubble != m_ChatTailMap.end();)
    {
        STextTail& tail = *bubble->second;
        // A bubble whose time equals now still gets this frame. Expiry comes after the character
        // names are arranged, so a name raised by the bubble drops back only at the next
        // projection.
        if (tail.LivingTime < now)
        {
            DeleteTextTail(&tail);
            // The map entry goes right after its tail, so no dead pointer stays for Render to
            // find; erase returns the next entry, hence no increment here.
            bubble = m_ChatTailMap.erase(bubble);
            continue;
        }
        tail.pTextInstance->SetColor(ToARGB(tail.Color));
        PlaceLine(*tail.pTextInstance, tail.x, tail.y, tail.z);
        ++bubble;
    }
}

// --- Drawing -----------------------------------------------------------------------------------

void CPythonTextTail::RenderTextTailBox(const STextTail& tail)
{
    // The margin widens only the drawn box; the rectangle used for overlap and item picking stays
    // as it is.
    const float margin = tail.isBoxMargin ? 10.0f : 0.0f;
    const float left = tail.x + tail.xStart - margin;
    const float top = tail.y + tail.yStart - margin;
    const float right = tail.x + tail.xEnd + margin;
    const float bottom = tail.y + tail.yEnd + margin;
    // The diffuse colour applies to the draw that follows, so it is set twice: opaque black for
    // the box, then black at 0.3 alpha for the bar.
    CScreen::SetDiffuseColorRGBA(0.0f, 0.0f, 0.0f, 1.0f);
    CScreen::RenderBox2d(left, top, right, bottom, tail.z);
    CScreen::SetDiffuseColorRGBA(0.0f, 0.0f, 0.0f, 0.3f);
    CScreen::RenderBar2d(left, top, right, bottom, tail.z);
}

void CPythonTextTail::RenderTextTailName(const STextTail& tail)
{
    tail.pTextInstance->Render();
}

void CPythonTextTail::Render()
{
    for (const STextTail* tail : m_CharacterTextTailList)
    {
        CInstanceBase* character = GetCharacter(tail->dwVirtualID);
        // Only a character that exists and is hidden is skipped; a tail whose character cannot be
        // found is still drawn.
        if (character && !character->GetGraphicThingInstanceRef().IsShow())
            continue;
        tail->pTextInstance->Render();
        // Same condition as in ArrangeCharacterTail, so a guild name without a mark is neither
        // placed nor drawn.
        if (tail->pMarkInstance && tail->pGuildNameTextInstance)
        {
            tail->pMarkInstance->Render();
            tail->pGuildNameTextInstance->Render();
        }
        if (tail->pTitleTextInstance)
            tail->pTitleTextInstance->Render();
        if (tail->pTeamImageInstance)
            tail->pTeamImageInstance->Render();
        if (tail->pLevelTextInstance)
            tail->pLevelTextInstance->Render();
        if (tail->pRankTitleTextInstance)
            tail->pRankTitleTextInstance->Render();
    }

    for (const STextTail* tail : m_ItemTextTailList)
    {
        RenderTextTailBox(*tail);
        tail->pTextInstance->Render();
        if (tail->pOwnerTextInstance)
            tail->pOwnerTextInstance->Render();
    }

    for (const auto& [vid, bubble] : m_ChatTailMap)
        if (bubble->pOwner && bubble->pOwner->IsShow())
            RenderTextTailName(*bubble);

    for (const auto& [shopID, tail] : m_ShopTextTailMap)
    {
        if (!tail->isShown)
            continue;
        RenderTextTailBox(*tail);
        tail->pTextInstance->Render();
    }
}

// --- Picking -----------------------------------------------------------------------------------

int CPythonTextTail::Pick(int x, int y)
{
    const float px = static_cast<float>(x);
    const float py = static_cast<float>(y);
    for (const auto& [vid, tail] : m_ItemTextTailMap)
    {
        // Tests the anchor as last arranged, pushes included, so the hit area matches the name's
        // place on screen.
        if (Contains(tail->x + tail->xStart, tail->y + tail->yStart, tail->x + tail->xEnd, tail->y + tail->yEnd, px,
                     py))
        {
            SelectItemName(vid);
            return static_cast<int>(vid);
        }
    }
    return -1;
}

void CPythonTextTail::SelectItemName(uint32_t vid)
{
    // Colours the text line but not the tail's stored Color, so the highlight lasts until the next
    // arrange pass.
    if (STextTail* tail = Find(m_ItemTextTailMap, vid))
        tail->pTextInstance->SetColorRGBA(0.1f, 0.9f, 0.1f, 1.0f);
}

bool CPythonTextTail::PickShopTextTail(uint32_t* shopID)
{
    *shopID = 0;
    IAbstractApplication* application = IAbstractApplication::GetSingletonPtr();
    if (!application)
        return false;
    int32_t mouseX = 0;
    int32_t mouseY = 0;
    application->GetMousePosition(&mouseX, &mouseY);
    const float px = static_cast<float>(mouseX);
    const float py = static_cast<float>(mouseY);

    // Matches the margin RenderTextTailBox adds for tails with isBoxMargin set.
    constexpr float kMargin = 10.0f;
    for (const auto& [id, tail] : m_ShopTextTailMap)
    {
        if (!tail->isShown)
            continue;
        if (!Contains(tail->x + tail->xStart - kMargin, tail->y + tail->yStart - kMargin,
                      tail->x + tail->xEnd + kMargin, tail->y + tail->yEnd + kMargin, px, py))
            continue;
        *shopID = id;
        // Changes the stored colour, unlike SelectItemName, so the line itself turns red at the
        // next ArrangeTextTail.
        tail->Color = D3DCOLORVALUE{1.0f, 0.0f, 0.0f, 1.0f};
        return true;
    }
    return false;
}
