#pragma once

// Name tails over real characters: the character-instance fixture (device, races, instance
// pool, character manager, a player object naming the main instance) with a character registry
// of the test's own for the tails, the settings,
// the default font and an identity view, so that a world point (x, y, z) projects to the
// screen point (x, y) at depth -z / 400.

#include "actor/tests/InstanceFixture.h"

#include "base/Charset.h"
#include "config/PythonSystem.h"
#include "gamedata/PythonPlayer.h"
#include "gamedata/PythonTextTail.h"
#include "graphics/DefaultFont.h"
#include "graphics/GraphicImageInstance.h"
#include "graphics/GraphicMarkInstance.h"
#include "graphics/GraphicTextInstance.h"
#include "interface/AbstractCharacterManager.h"

#include <map>
#include <memory>

class CTestCharacters : public IAbstractCharacterManager
{
public:
    void Destroy() override { instances.clear(); }
    CInstanceBase* GetInstancePtr(uint32_t vid) override
    {
        const auto found = instances.find(vid);
        return found == instances.end() ? nullptr : found->second;
    }

    std::map<uint32_t, CInstanceBase*> instances;
};

// Opens the tails' own records to the tests, which place tails by hand.
class CTestTextTail : public CPythonTextTail
{
public:
    STextTail& Character(uint32_t vid) { return *m_CharacterTextTailMap.at(vid); }
    STextTail& Item(uint32_t vid) { return *m_ItemTextTailMap.at(vid); }
    STextTail& Bubble(uint32_t vid) { return *m_ChatTailMap.at(vid); }
    STextTail& Shop(uint32_t id) { return *m_ShopTextTailMap.at(id); }
};

struct TIdentityView : public CScreen
{
    static void Apply()
    {
        D3DXMatrixIdentity(&ms_matView);
        D3DXMatrixIdentity(&ms_matWorld);
        UpdatePipelineMatrices();
    }
};

// The game's player object, which the tails ask for the main instance. Made before the
// character-instance fixture, whose test player then stays the one the characters ask.
struct SPythonPlayerHolder
{
    CPythonPlayer m_pythonPlayer;
};

class CTextTailFixture : protected SPythonPlayerHolder, public CInstanceFixture
{
protected:
    void SetUp() override
    {
        CInstanceFixture::SetUp();
        // Published after the fixture's character manager, so the tails look characters up here:
        // a test decides which characters the registry still knows.
        m_characters = std::make_unique<CTestCharacters>();
        SetDefaultCodePage(1252);
        m_resources->RegisterResourceNewFunctionPointer(
            "fnt", [](const char* name) { return std::make_unique<CGraphicText>(name); });
        SetDefaultFontName("DejaVu Sans:12");
        m_system = std::make_unique<CPythonSystem>();
        m_tails = std::make_unique<CTestTextTail>();
        m_tails->Initialize();
        TIdentityView::Apply();
    }

    void TearDown() override
    {
        m_tails.reset();
        m_characters.reset();
        ReleaseDefaultFonts();
        CGraphicTextInstance::DestroyPool();
        CGraphicMarkInstance::DestroyPool();
        CGraphicImageInstance::DestroyPool();
        m_system.reset();
        SetDefaultCodePage(0);
        CInstanceFixture::TearDown();
    }

    // Makes a registered character the main instance of the players.
    void SetMainPlayer(CInstanceBase* instance)
    {
        m_player.main = instance;
        m_pythonPlayer.SetMainCharacterIndex(instance->GetVirtualID());
    }

    // A registered character standing at the map position (x, y).
    CInstanceBase* Character(CInstanceBase* instance, float x = 0.0f, float y = 0.0f)
    {
        TPixelPosition position;
        position.x = x;
        position.y = y;
        instance->SetPixelPosition(position);
        instance->Transform();
        m_characters->instances[instance->GetVirtualID()] = instance;
        return instance;
    }

    static int Width(const CGraphicTextInstance* line)
    {
        int width = 0;
        line->GetTextSize(&width, nullptr);
        return width;
    }

    static int Height(const CGraphicTextInstance* line)
    {
        int height = 0;
        line->GetTextSize(nullptr, &height);
        return height;
    }

    std::unique_ptr<CTestCharacters> m_characters;
    std::unique_ptr<CPythonSystem> m_system;
    std::unique_ptr<CTestTextTail> m_tails;
};
