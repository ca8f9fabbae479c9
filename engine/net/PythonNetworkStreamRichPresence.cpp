#include "net/PythonNetworkStream.h"

#include "actor/InstanceBase.h"
#include "actor/PythonCharacterManager.h"
#include "base/LogFile.h"
#include "config/LocaleService.h"
#include "gamedata/PythonGuild.h"
#include "gamedata/PythonPlayer.h"
#include "platform/text/CodePage.h"
#include "world/PythonBackground.h"

#include <ctime>

namespace
{
constexpr const char* kPresenceSettingsFile = "Settings/presence.cfg";
constexpr uint32_t kPointLevel = 1;

// Engine texts are in the locale's code page; the chat program reads UTF-8.
std::string ToUtf8(const char* text)
{
    std::string converted;
    if (!text || !platform::CodePageToUtf8(LocaleService_GetCodePage(), text, converted))
        return {};
    return converted;
}

// The player's state as far as the game has it: the map from the background, the name the
// guild state knows for the own character's guild, race and empire from the own character when
// it exists; what is not known stays empty.
RichPresence::SPlayerState GatherPlayerState()
{
    RichPresence::SPlayerState state;
    if (CPythonBackground* background = CPythonBackground::InstancePtr())
        state.mapName = ToUtf8(background->GetCurrentMapName());
    if (CPythonPlayer* player = CPythonPlayer::InstancePtr())
    {
        state.playerName = ToUtf8(player->GetName());
        state.level = player->GetStatus(kPointLevel);
        std::string guildName;
        if (const CPythonGuild* guild = CPythonGuild::InstancePtr();
            guild && guild->GetGuildName(player->GetGuildID(), &guildName))
            state.guildName = ToUtf8(guildName.c_str());
    }
    CPythonCharacterManager* characters = CPythonCharacterManager::InstancePtr();
    if (CInstanceBase* main = characters ? characters->GetMainInstancePtr() : nullptr)
    {
        state.race = main->GetRace();
        state.empire = main->GetEmpireID();
    }
    return state;
}
} // namespace

void CPythonNetworkStream::InitializeRichPresence()
{
    InitializeRichPresence(RichPresence::LoadSettings(kPresenceSettingsFile));
}

void CPythonNetworkStream::InitializeRichPresence(const RichPresence::SSettings& settings)
{
    m_presenceStartTime = static_cast<int64_t>(std::time(nullptr));
    m_presenceWebAddress = settings.webAddress;
    m_presence.Initialize(settings.applicationId);
    if (settings.applicationId.empty())
        Tracen("Rich presence is off: no application id in Settings/presence.cfg");
    UpdateRichPresence(false);
}

void CPythonNetworkStream::UpdateRichPresence(bool full)
{
    m_lastPresence = RichPresence::BuildActivity(full, full ? GatherPlayerState() : RichPresence::SPlayerState{},
                                                 m_presenceStartTime, m_presenceWebAddress);
    m_presence.Update(m_lastPresence);
}

void CPythonNetworkStream::ShutdownRichPresence()
{
    m_presence.Shutdown();
}
