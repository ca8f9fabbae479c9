/*
 * Loads the client's settings from a text file into one struct, takes changes to them from setters
 * and writes them back whole. Building the object sets the defaults, lays the file over them and
 * reads the saved window status bytes; a listener attached later is sent the current switches and
 * volumes at once. Some setters store, save and notify straight away, while others change memory
 * only, and those changes last beyond the run only if SaveConfig follows. m_OldConfig holds the
 * settings as last loaded or applied, so that ApplyConfig can tell what changed. The object also
 * groups the screen's display modes into a list that callers address by index.
 */
#include "config/PythonSystem.h"

#include "script/PythonUtils.h"

#include "base/LogFile.h"
#include "platform/file/WholeFile.h"
#include "platform/window/DisplayModes.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <limits>
#include <strings.h>
#include <system_error>

namespace
{
// Version of the settings file, from its AYAR_SURUM line. It lives outside TConfig, so neither
// SetDefaultConfig nor a copy of the settings touches it. LoadConfig raises a value below 1 to 1
// and SaveConfig writes it out.
int g_settingsVersion = 0;

// Text without leading digits gives 0, and anything after the digits is ignored: "12abc" is 12. A
// number too large for 64 bits stops at the limit of the type.
int64_t ReadInteger(const char* value)
{
    return std::strtoll(value, nullptr, 10);
}

// Keeps the low 32 bits, so "4294967297" is read as 1. Keys with a fixed range go through InRange
// instead, which tests the full number first.
int32_t ReadInt32(const char* value)
{
    return static_cast<int32_t>(ReadInteger(value));
}

// A value outside the range becomes 0, not the nearest bound: 4 in the range 0 to 3 gives 0. The
// comparison is made in 64 bits, before narrowing, so a huge number cannot wrap into the range.
int32_t InRange(int64_t value, int low, int high)
{
    return (value >= low && value <= high) ? static_cast<int32_t>(value) : 0;
}

// A number beyond the float's range becomes the infinity of its sign, without the undefined
// conversion; applying such a value falls back to the default.
float ToFloat(double number)
{
    // NaN would pass this test and be converted as it is; the callers here do not hand one in.
    if (std::fabs(number) > static_cast<double>(std::numeric_limits<float>::max()))
        return number > 0 ? std::numeric_limits<float>::infinity() : -std::numeric_limits<float>::infinity();
    return static_cast<float>(number);
}

// Text that is no number gives 0, and so do "nan" and "inf". "1e39" is finite as a double but
// beyond a float, so ToFloat makes it infinity.
float ReadDecimal(const char* value)
{
    const double number = std::strtod(value, nullptr);
    return std::isfinite(number) ? ToFloat(number) : 0.0f;
}

// Old files hold the music volume as a grade 0-5 on a logarithmic scale.
float ReadMusicVolume(const char* value)
{
    // The decimal point tells the two forms apart: "1.000" is full volume, while "1" is grade 1,
    // about 0.158. SaveConfig must therefore go on writing the volume with decimals.
    if (std::strchr(value, '.'))
        return ReadDecimal(value);
    const int64_t grade = ReadInteger(value);
    // The formula would give 0.1 for grade 0, so silence needs its own case. Grade 5 gives 10 to
    // the power 0, which is 1.0.
    if (grade == 0)
        return 0.0f;
    return ToFloat(std::pow(10.0, static_cast<double>(grade) / 5.0 - 1.0));
}

// Only 8 and 16 are kept; any other number, 2 and 0 included, becomes 4. The file and
// SetAnisotropy share this rule.
int NormaliseAnisotropy(int64_t value)
{
    return (value == 8 || value == 16) ? static_cast<int>(value) : 4;
}

using KeyRule = void (*)(CPythonSystem::TConfig&, const char*);

// Ties one key of the settings file to the function that stores its value in the settings.
struct KeyEntry
{
    const char* key;
    KeyRule rule;
};

// Makes a lambda without captures, which converts to the plain function pointer KeyRule. The macro
// takes a single argument, so a comma in a body must stand inside parentheses.
#define RULE(body) [](CPythonSystem::TConfig& c, const char* v) { body; }

// ApplyKey searches this table from the top without regard to case. Flags follow two rules: those
// tested with "== 1" are off for a value of 2, those tested with "!= 0" are on. Sizes, shadow
// level, gamma and perspective are stored as read and checked later, by CapToScreen or the
// GetUsable methods. A new setting needs an entry here, a default in SetDefaultConfig and a line
// in SaveConfig, or it will not survive a restart.
const KeyEntry kKeys[] = {
    {"WIDTH", RULE(c.width = static_cast<uint32_t>(ReadInteger(v)))},
    {"HEIGHT", RULE(c.height = static_cast<uint32_t>(ReadInteger(v)))},
    {"BPP", RULE(c.bpp = static_cast<uint32_t>(ReadInteger(v)))},
    {"FREQUENCY", RULE(c.frequency = static_cast<uint32_t>(ReadInteger(v)))},
    {"SOFTWARE_CURSOR", RULE(c.is_software_cursor = ReadInteger(v) != 0)},
    {"OBJECT_CULLING", RULE(c.is_object_culling = ReadInteger(v) != 0)},
    {"VISIBILITY", RULE(c.iVisibility = ReadInt32(v))},
    {"SHADOW_LEVEL", RULE(c.iShadowLevel = ReadInt32(v))},
    {"NO_ANTIALIASING", RULE(c.iNoAntialiasing = ReadInt32(v))},
    {"MUSIC_VOLUME", RULE(c.music_volume = ReadMusicVolume(v))},
    {"VOICE_VOLUME", RULE(c.voice_volume = static_cast<uint8_t>(ReadInteger(v)))},
    {"PERSPECTIVE_FIELD", RULE(c.fPerspectiveField = ReadDecimal(v))},
    {"GAMMA", RULE(c.gamma = ReadInt32(v))},
    {"IS_SAVE_ID", RULE(c.isSaveID = ReadInt32(v))},
    {"SAVE_ID", RULE(std::snprintf(c.SaveID, sizeof(c.SaveID), "%s", v))},
    {"WINDOWED", RULE(c.bWindowed = ReadInteger(v) == 1)},
    {"DECOMPRESSED_TEXTURE", RULE(c.bDecompressDDS = ReadInteger(v) == 1)},
    {"NO_SOUND_CARD", RULE(c.bNoSoundCard = ReadInteger(v) == 1)},
    {"USE_DEFAULT_IME", RULE(c.bUseDefaultIME = ReadInteger(v) == 1)},
    {"SOFTWARE_TILING", RULE(c.bSoftwareTiling = static_cast<uint8_t>(ReadInteger(v)))},
    {"VIEW_CHAT", RULE(c.bViewChat = ReadInteger(v) == 1)},
    {"ALWAYS_VIEW_NAME", RULE(c.bAlwaysShowName = ReadInteger(v) == 1)},
    {"SHOW_DAMAGE", RULE(c.bShowDamage = ReadInteger(v) == 1)},
    {"SHOW_SALESTEXT", RULE(c.bShowSalesText = ReadInteger(v) == 1)},
    {"NAME_OUTLINE_MOBNPC", RULE(c.bShowNameOutlineMobNpc = ReadInteger(v) == 1)},
    {"GREEN_TEXTURES_MODE", RULE(c.bGreenTexturesMode = ReadInteger(v) != 0)},
    {"SKYBOX_MODE", RULE(c.iSkyBoxMode = ReadInt32(v))},
    {"RAIN_LEVEL", RULE(c.iRainLevel = InRange(ReadInteger(v), 0, 3))},
    {"ANISOTROPY", RULE(c.iAnisotropy = NormaliseAnisotropy(ReadInteger(v)))},
    {"HIDE_OTHER_GLOW", RULE(c.bHideOtherGlow = ReadInteger(v) != 0)},
    {"WIND_LEVEL", RULE(c.iWindLevel = InRange(ReadInteger(v), 0, 3))},
    {"GRAPHICS_LEVEL", RULE(c.iGraphicsLevel = InRange(ReadInteger(v), 0, 2))},
    {"FAR_VIEW", RULE(c.iFarView = InRange(ReadInteger(v), 0, 1))},
    {"TREE_LIGHT", RULE(c.iTreeLight = InRange(ReadInteger(v), 0, 1))},
    {"TERRAIN_LIGHT_SKY", RULE(c.iTerrainLightSky = InRange(ReadInteger(v), 0, 1))},
    {"NORMALMAP_FULL", RULE(c.iNormalMapFull = InRange(ReadInteger(v), 0, 1))},
    {"WET_GROUND", RULE(c.iWetGround = InRange(ReadInteger(v), 0, 1))},
    {"QEL_SHARPEN", RULE(c.iSharpen = InRange(ReadInteger(v), 0, 3))},
    {"QEL_DEATH_GRAY", RULE(c.iDeathGray = InRange(ReadInteger(v), 0, 1))},
    {"QEL_DUNGEON_LIGHT", RULE(c.iDungeonLight = InRange(ReadInteger(v), 0, 1))},
    {"QEL_GRASS", RULE(c.iGrass = InRange(ReadInteger(v), 0, 3))},
    {"QEL_TERRAIN_TILE", RULE(c.iTerrainTile = InRange(ReadInteger(v), 0, 1))},
    {"QEL_SHADOW_FINE", RULE(c.iShadowFine = InRange(ReadInteger(v), 0, 1))},
    {"SHOW_MOBAIFLAG", RULE(c.bShowMobAIFlag = ReadInteger(v) == 1)},
    {"SHOW_MOBLEVEL", RULE(c.bShowMobLevel = ReadInteger(v) == 1)},
    {"CHAT_STOP", RULE(c.bChatStop = ReadInteger(v) == 1)},
    {"PREMIUM_AFFECT", RULE(c.bPremiumAffect = ReadInteger(v) == 1)},
    {"DYNAMIC_FIELD_OF_VIEW", RULE(c.bDynamicFieldOfView = ReadInteger(v) == 1)},
    {"DOG_MODE_ON", RULE(c.bDogMode = ReadInteger(v) == 1)},
    {"FOG_MODE_ON", RULE(c.bFogMode = ReadInteger(v) == 1)},
    {"DAMAGE_SCALE", RULE(c.fDamageScale = ReadDecimal(v))},
    // A value that is not a number keeps the previous value.
    {"SHOP_RANGE_VIEW", RULE(char* end = nullptr; const double d = std::strtod(v, &end);
                             if (end != v && std::isfinite(d)) c.fShopRangeView = ToFloat(d))},
    {"STONE_SCALE", RULE(c.fStoneScale = ReadDecimal(v))},
    {"LEVEL_TEXT_SHOW", RULE(c.bLevelTextShow = ReadInteger(v) == 1)},
    {"ZAVE_CHAT_SHOW", RULE(c.bZaveChatShow = ReadInteger(v) == 1)},
    {"ANIMATED_WND", RULE(c.bAnimatedWnd = ReadInteger(v) == 1)},
    {"RENDER_TARGET_PREVIEW", RULE(c.bRenderTargetPreview = ReadInteger(v) == 1)},
    {"EFFECT_LEVEL", RULE(c.iEffectLevel = static_cast<int32_t>(std::clamp<int64_t>(ReadInteger(v), 0, 2)))},
    {"MOB_EFFECT", RULE(c.bMobEffect = ReadInteger(v) == 1)},
    {"MOB_HIT_EFFECT", RULE(c.bMobHitEffect = ReadInteger(v) == 1)},
    {"HIT_EFFECT_MOB", RULE(c.bHitEffectMob = ReadInteger(v) == 1)},
    {"HIT_EFFECT_PC", RULE(c.bHitEffectPC = ReadInteger(v) == 1)},
    {"SHOW_PET", RULE(c.bShowPet = ReadInteger(v) == 1)},
    {"SHOW_MOUNT", RULE(c.bShowMount = ReadInteger(v) == 1)},
    {"SHOW_TREE", RULE(c.bShowTree = ReadInteger(v) == 1)},
    {"SHOW_STRUCTURE", RULE(c.bShowStructure = ReadInteger(v) == 1)},
    {"SHOW_SHADOW", RULE(c.bShowShadow = ReadInteger(v) == 1)},
};

#undef RULE

// Writes the bytes to a temporary file beside the target and renames it over the target, so a
// failed or interrupted write leaves the old file whole.
class AtomicFile
{
public:
    // The temporary file lies in the target's own folder, so the rename in Commit stays within one
    // file system. An error while creating the folder is ignored because the fopen that follows
    // then fails and supplies the reason.
    explicit AtomicFile(const char* target) : m_target(target), m_temp(std::string(target) + ".tmp")
    {
        std::error_code ignored;
        const std::filesystem::path folder = std::filesystem::path(m_target).parent_path();
        // A bare file name has an empty parent path, and there is no folder to create.
        if (!folder.empty())
            std::filesystem::create_directories(folder, ignored);
        m_fp = std::fopen(m_temp.c_str(), "wb");
        if (!m_fp)
            m_error = std::strerror(errno);
    }
    // A file still open here was never committed. It is closed and the temporary file removed,
    // which leaves the target as it was; this is how a caller gives up a write by just returning.
    ~AtomicFile()
    {
        if (m_fp)
        {
            static_cast<void>(std::fclose(m_fp));
            std::remove(m_temp.c_str());
        }
    }
    FILE* get() const { return m_fp; }
    // Why the file could not be written, once get() was null or Commit failed.
    const std::string& Error() const { return m_error; }

    // Works once: the handle is null afterwards, so a second call returns false. On any failure
    // the temporary file is removed and the target is not replaced.
    bool Commit()
    {
        if (!m_fp)
            return false;
        // The flush brings out errors such as a full disk before the rename. ferror also catches
        // an earlier failed write, which is why SaveConfig need not check each fprintf.
        const bool written = std::fflush(m_fp) == 0 && !std::ferror(m_fp);
        // Taken before fclose, which may change errno.
        const int writeError = errno;
        const bool closed = std::fclose(m_fp) == 0;
        // Cleared even when fclose failed, since the handle may not be used again and the
        // destructor must not close it a second time.
        m_fp = nullptr;
        std::error_code error;
        // The rename replaces an existing target, so it runs only when all bytes were written and
        // the file is closed.
        if (written && closed)
            std::filesystem::rename(m_temp, m_target, error);
        if (!written || !closed || error)
        {
            m_error = error ? error.message() : std::strerror(writeError);
            std::remove(m_temp.c_str());
            return false;
        }
        return true;
    }

private:
    std::string m_target;
    std::string m_temp;
    FILE* m_fp = nullptr;
    std::string m_error;
};

// The strict flag rule of many setters: 1 is on, everything else, 2 and -1 included, is off. It
// matches the keys in kKeys that test for "== 1".
bool OnlyOne(int value)
{
    return value == 1;
}
} // namespace

// The order matters: the file changes only the keys it names, so the defaults must be in place
// before LoadConfig runs.
CPythonSystem::CPythonSystem()
{
    std::memset(&m_Config, 0, sizeof(m_Config));
    SetDefaultConfig();
    LoadConfig();
    ApplyVolume();
    // Remembers whether the saved window status was read.
    m_isInterfaceConfig = LoadInterfaceStatus();
}

// The object owns one reference to the handler, taken in SetInterfaceHandler.
CPythonSystem::~CPythonSystem()
{
    // The interpreter may already be gone at shutdown; then the reference went with it.
    if (m_poInterfaceHandler && Py_IsInitialized())
        Py_DECREF(m_poInterfaceHandler);
    m_poInterfaceHandler = nullptr;
}

// Stays 0 until a file names a version or LoadConfig raises it to 1.
int CPythonSystem::GetSettingsVersion()
{
    return g_settingsVersion;
}

// Changes memory only and saves nothing. A listener gets the renderer switches and the two post
// effects but not the gamma or cursor mode; m_OldConfig is left alone, so a following ApplyConfig
// sends those two if they differ.
void CPythonSystem::SetDefaultConfig()
{
    // SaveID has no line of its own below, so this is what empties it.
    std::memset(&m_Config, 0, sizeof(m_Config));
    TConfig& c = m_Config;
    c.width = 1024;
    c.height = 768;
    c.bpp = 32;
    c.frequency = 0;
    c.is_software_cursor = false;
    c.is_object_culling = true;
    c.iVisibility = 3;
    c.iShadowLevel = 3;
    c.iNoAntialiasing = 0;
    c.music_volume = 1.0f;
    // A grade, not a fraction: SetSoundVolumef stores its value times 5, so 5 stands for 1.0.
    c.voice_volume = 5;
    // Zero is not a zero angle: FieldOfViewOf turns it into 30 degrees.
    c.fPerspectiveField = 0.0f;
    // Grade 3 is the factor 1.2 in GammaFactorOfGrade; the neutral 1.0 is grade 2.
    c.gamma = 3;
    c.isSaveID = 0;
    c.bWindowed = false;
    c.bDecompressDDS = false;
    c.bNoSoundCard = false;
    c.bUseDefaultIME = false;
    // Differs from both values that SetSoftwareTiling stores, 1 and 2, so 0 means that no choice
    // was made through it.
    c.bSoftwareTiling = 0;
    c.bViewChat = true;
    c.bAlwaysShowName = true;
    c.bShowDamage = true;
    c.bShowSalesText = true;
    c.bShowNameOutlineMobNpc = true;
    c.bGreenTexturesMode = false;
    c.iSkyBoxMode = 0;
    c.iRainLevel = 0;
    c.iAnisotropy = 4;
    c.bHideOtherGlow = false;
    c.iWindLevel = 0;
    c.iGraphicsLevel = 0;
    c.iFarView = 0;
    c.iTreeLight = 0;
    c.iTerrainLightSky = 0;
    c.iNormalMapFull = 0;
    c.iWetGround = 1;
    c.iSharpen = 0;
    c.iDeathGray = 1;
    c.iDungeonLight = 0;
    c.iGrass = 0;
    c.iTerrainTile = 0;
    c.iShadowFine = 0;
    c.bShowMobAIFlag = true;
    c.bShowMobLevel = true;
    c.bChatStop = false;
    c.bPremiumAffect = true;
    c.bDynamicFieldOfView = true;
    c.bDogMode = false;
    c.bFogMode = true;
    c.fDamageScale = 0.5f;
    c.fShopRangeView = 10000.0f;
    c.fStoneScale = 1.0f;
    c.bLevelTextShow = true;
    c.bZaveChatShow = false;
    c.bAnimatedWnd = true;
    c.bRenderTargetPreview = true;
    c.iEffectLevel = 0;
    c.bMobEffect = true;
    c.bMobHitEffect = true;
    c.bHitEffectMob = true;
    c.bHitEffectPC = true;
    c.bShowPet = false;
    c.bShowMount = false;
    c.bShowTree = true;
    c.bShowStructure = true;
    c.bShowShadow = true;
    PublishRendererSwitches();
    if (m_listener)
        m_listener->OnPostEffects(c.iSharpen, c.iDeathGray);
}

namespace
{
// An unknown key is skipped without a message, and as SaveConfig writes only the keys it knows,
// such a line is gone after the next save. The version goes to the process-wide variable whichever
// config is passed in.
void ApplyKey(CPythonSystem::TConfig& config, const char* key, const char* value)
{
    if (strcasecmp(key, "AYAR_SURUM") == 0)
    {
        g_settingsVersion = ReadInt32(value);
        return;
    }
    for (const KeyEntry& entry : kKeys)
    {
        if (strcasecmp(key, entry.key) == 0)
        {
            entry.rule(config, value);
            return;
        }
    }
}
} // namespace

// Changes only the fields whose keys appear in the text, so config must hold usable values
// beforehand. When a key appears twice the later line wins.
void CPythonSystem::ParseConfigText(std::string_view text, TConfig& config)
{
    // Lines are read in pieces of at most 255 characters, as a 256-byte line buffer reads them.
    std::size_t at = 0;
    while (at < text.size())
    {
        // A line longer than 255 characters is split, and the rest is parsed as if it were a line
        // of its own: with 300 characters, the 256th begins a new key.
        std::size_t length = std::min<std::size_t>(255, text.size() - at);
        const std::size_t newline = text.substr(at, length).find('\n');
        if (newline != std::string_view::npos)
            length = newline + 1;
        // The text is not null-terminated and sscanf needs a terminator; at most 255 bytes are
        // copied into the zeroed buffer, so one remains.
        char line[256] = {};
        std::memcpy(line, text.data() + at, length);
        at += length;

        char key[256] = {};
        char value[256] = {};
        // Both fields end at white space, so "SAVE_ID a b" yields "a". A key without a value
        // returns 1 and leaves value empty: numbers then become 0, the saved id becomes empty and
        // SHOP_RANGE_VIEW keeps its value.
        if (std::sscanf(line, " %255s %255s\n", key, value) < 1)
            break; // a blank line ends the settings
        ApplyKey(config, key, value);
    }
}

// Returns false both for a missing and for an unreadable file. The difference is kept in
// m_unreadReason, which stays empty for a missing file, so SaveConfig may then create it.
bool CPythonSystem::LoadConfig()
{
    const platform::WholeFile file = platform::WholeFile::Read(kConfigFile);
    // Cleared on each load, so a later successful read allows saving again.
    m_unreadReason.clear();
    if (!file.IsRead())
    {
        // A missing file is a fresh install: the defaults, silently.
        if (!file.IsMissing())
        {
            m_unreadReason = file.Reason();
            TraceError("CPythonSystem::LoadConfig: %s %s; the default settings are used", kConfigFile,
                       m_unreadReason.c_str());
        }
        m_OldConfig = m_Config;
        return false;
    }
    ParseConfigText(file.Bytes(), m_Config);
    // Anisotropy has its own listener call, so it is sent beside the general switches.
    if (m_listener)
        m_listener->OnAnisotropy(m_Config.iAnisotropy);
    PublishRendererSwitches();

    // Must follow the parsing, since it needs the size and the windowed flag from the file, and
    // come before the copy, so that both structs hold the capped size.
    CapToScreen();
    m_OldConfig = m_Config;

    // A file without a version line, or with one below 1, gets these two values in place of its
    // own. The version then becomes 1, and once SaveConfig has written it the step is not
    // repeated, so the user's later choices stand. Nothing is saved here.
    if (g_settingsVersion < 1)
    {
        m_Config.bMobEffect = true;
        m_Config.fShopRangeView = 10000.0f;
        g_settingsVersion = 1;
    }
    return true;
}

// Limits each side on its own: 1024x2000 on a 1920x1080 screen becomes 1024x1080. A negative size
// in the file has wrapped to a huge unsigned number and is cut to the screen as well. If the
// screen size cannot be had, the settings stay as they are.
void CPythonSystem::CapToScreen()
{
    int width = 0;
    int height = 0;
    if (!platform::GetScreenSize(m_Config.bWindowed, width, height))
        return;
    if (width > 0 && m_Config.width >= static_cast<uint32_t>(width))
        m_Config.width = static_cast<uint32_t>(width);
    if (height > 0 && m_Config.height >= static_cast<uint32_t>(height))
        m_Config.height = static_cast<uint32_t>(height);
}

// Writes the whole file anew from m_Config. Returns true only once the finished file has taken the
// place of the old one.
bool CPythonSystem::SaveConfig()
{
    // The settings in memory are then the defaults plus the changes of this run, and writing them
    // would destroy values that may still be readable later.
    if (!m_unreadReason.empty())
    {
        TraceError(
            "CPythonSystem::SaveConfig: %s could not be read at start (%s); it is kept as it is and the settings "
            "of this run are not saved",
            kConfigFile, m_unreadReason.c_str());
        return false;
    }
    AtomicFile file(kConfigFile);
    FILE* fp = file.get();
    if (!fp)
    {
        TraceError("CPythonSystem::SaveConfig: cannot write %s: %s", kConfigFile, file.Error().c_str());
        return false;
    }
    const TConfig& c = m_Config;

    // The volume keeps three decimals, so ReadMusicVolume takes it as a fraction and not as an old
    // grade. An empty SaveID leaves the key alone on its line, which reads back as an empty id.
    std::fprintf(
        fp,
        "WIDTH\t\t\t\t\t\t%d\nHEIGHT\t\t\t\t\t\t%d\nBPP\t\t\t\t\t\t%d\nFREQUENCY\t\t\t\t\t%d\nSOFTWARE_CURSOR\t\t\t%d\n"
        "OBJECT_CULLING\t\t\t\t%d\nVISIBILITY\t\t\t\t\t%d\nMUSIC_VOLUME\t\t\t\t%.3f\nVOICE_VOLUME\t\t\t\t%d\n"
        "GAMMA\t\t\t\t\t\t%d\nIS_SAVE_ID\t\t\t\t\t%d\nSAVE_ID\t\t\t\t\t%s\nDECOMPRESSED_TEXTURE\t\t%d\n",
        static_cast<int>(c.width), static_cast<int>(c.height), static_cast<int>(c.bpp), static_cast<int>(c.frequency),
        c.is_software_cursor, c.is_object_culling, c.iVisibility, static_cast<double>(c.music_volume), c.voice_volume,
        c.gamma, c.isSaveID, c.SaveID, c.bDecompressDDS);

    // These five lines are written only when the flag differs from its default; a missing line
    // means the default. Changing one of these defaults in SetDefaultConfig would therefore also
    // change what existing files mean.
    if (c.bWindowed)
        std::fprintf(fp, "WINDOWED\t\t\t\t%d\n", c.bWindowed);
    if (!c.bViewChat)
        std::fprintf(fp, "VIEW_CHAT\t\t\t\t%d\n", c.bViewChat);
    if (!c.bAlwaysShowName)
        std::fprintf(fp, "ALWAYS_VIEW_NAME\t\t%d\n", c.bAlwaysShowName);
    if (!c.bShowDamage)
        std::fprintf(fp, "SHOW_DAMAGE\t\t%d\n", c.bShowDamage);
    if (!c.bShowSalesText)
        std::fprintf(fp, "SHOW_SALESTEXT\t\t%d\n", c.bShowSalesText);

    // From here to the shadow switch each value is written whatever it is, so a later change of a
    // default does not alter what a saved file gives.
    std::fprintf(fp, "NAME_OUTLINE_MOBNPC\t\t%d\n", c.bShowNameOutlineMobNpc);
    std::fprintf(fp, "GREEN_TEXTURES_MODE %d\n", c.bGreenTexturesMode);
    std::fprintf(fp, "SKYBOX_MODE %d\n", c.iSkyBoxMode);
    std::fprintf(fp, "RAIN_LEVEL %d\n", c.iRainLevel);
    std::fprintf(fp, "ANISOTROPY %d\n", c.iAnisotropy);
    std::fprintf(fp, "HIDE_OTHER_GLOW %d\n", c.bHideOtherGlow);
    std::fprintf(fp, "WIND_LEVEL %d\n", c.iWindLevel);
    std::fprintf(fp, "GRAPHICS_LEVEL %d\n", c.iGraphicsLevel);
    std::fprintf(fp, "FAR_VIEW %d\n", c.iFarView);
    std::fprintf(fp, "TREE_LIGHT %d\n", c.iTreeLight);
    std::fprintf(fp, "TERRAIN_LIGHT_SKY %d\n", c.iTerrainLightSky);
    std::fprintf(fp, "NORMALMAP_FULL %d\n", c.iNormalMapFull);
    std::fprintf(fp, "WET_GROUND %d\n", c.iWetGround);
    std::fprintf(fp, "QEL_SHARPEN %d\n", c.iSharpen);
    std::fprintf(fp, "QEL_DEATH_GRAY %d\n", c.iDeathGray);
    std::fprintf(fp, "QEL_DUNGEON_LIGHT %d\n", c.iDungeonLight);
    std::fprintf(fp, "QEL_GRASS %d\n", c.iGrass);
    std::fprintf(fp, "QEL_TERRAIN_TILE %d\n", c.iTerrainTile);
    std::fprintf(fp, "QEL_SHADOW_FINE %d\n", c.iShadowFine);

    // Like the conditional lines further up: on by default, written only when off.
    if (!c.bShowMobAIFlag)
        std::fprintf(fp, "SHOW_MOBAIFLAG\t\t%d\n", c.bShowMobAIFlag);
    if (!c.bShowMobLevel)
        std::fprintf(fp, "SHOW_MOBLEVEL\t\t%d\n", c.bShowMobLevel);

    std::fprintf(fp, "SHOP_RANGE_VIEW\t\t%f\n", static_cast<double>(c.fShopRangeView));
    std::fprintf(fp, "CHAT_STOP\t\t\t\t%d\n", c.bChatStop);
    std::fprintf(fp, "PREMIUM_AFFECT\t\t\t%d\n", c.bPremiumAffect);
    std::fprintf(fp, "DOG_MODE_ON\t\t\t%d\n", c.bDogMode);
    std::fprintf(fp, "DYNAMIC_FIELD_OF_VIEW\t%d\n", c.bDynamicFieldOfView);
    std::fprintf(fp, "FOG_MODE_ON\t\t\t%d\n", c.bFogMode);
    // Rounded to three decimals, so 0.12345 comes back as 0.123. The perspective below keeps two.
    std::fprintf(fp, "DAMAGE_SCALE\t%.3f\n", static_cast<double>(c.fDamageScale));
    std::fprintf(fp, "STONE_SCALE\t\t\t%f\n", static_cast<double>(c.fStoneScale));
    std::fprintf(fp, "PERSPECTIVE_FIELD\t\t%.2f\n", static_cast<double>(c.fPerspectiveField));
    std::fprintf(fp, "LEVEL_TEXT_SHOW\t\t\t%d\n", c.bLevelTextShow);
    std::fprintf(fp, "ZAVE_CHAT_SHOW\t\t\t%d\n", c.bZaveChatShow);
    std::fprintf(fp, "ANIMATED_WND\t\t\t%d\n", c.bAnimatedWnd);
    std::fprintf(fp, "RENDER_TARGET_PREVIEW\t%d\n", c.bRenderTargetPreview);
    std::fprintf(fp, "EFFECT_LEVEL\t\t\t%d\n", c.iEffectLevel);
    std::fprintf(fp, "MOB_EFFECT\t\t\t%d\n", c.bMobEffect);
    std::fprintf(fp, "MOB_HIT_EFFECT\t\t\t%d\n", c.bMobHitEffect);
    std::fprintf(fp, "HIT_EFFECT_MOB\t\t\t%d\n", c.bHitEffectMob);
    std::fprintf(fp, "HIT_EFFECT_PC\t\t\t%d\n", c.bHitEffectPC);
    std::fprintf(fp, "SHOW_PET\t\t\t%d\n", c.bShowPet);
    std::fprintf(fp, "SHOW_MOUNT\t\t\t%d\n", c.bShowMount);
    std::fprintf(fp, "SHOW_TREE\t\t\t%d\n", c.bShowTree);
    std::fprintf(fp, "SHOW_STRUCTURE\t\t\t%d\n", c.bShowStructure);
    std::fprintf(fp, "SHOW_SHADOW\t\t\t%d\n", c.bShowShadow);
    std::fprintf(fp, "USE_DEFAULT_IME\t\t%d\n", c.bUseDefaultIME);
    std::fprintf(fp, "SOFTWARE_TILING\t\t%d\n", c.bSoftwareTiling);
    std::fprintf(fp, "SHADOW_LEVEL\t\t\t%d\n", c.iShadowLevel);
    std::fprintf(fp, "NO_ANTIALIASING\t\t%d\n", c.iNoAntialiasing);
    // Without this line the next start would take the file for an old one and overwrite two of its
    // settings.
    std::fprintf(fp, "AYAR_SURUM\t\t%d\n", g_settingsVersion);
    // The blank line marks the end for ParseConfigText, so new settings must be written above it.
    std::fprintf(fp, "\n");
    if (!file.Commit())
    {
        TraceError("CPythonSystem::SaveConfig: cannot write %s: %s", kConfigFile, file.Error().c_str());
        return false;
    }
    return true;
}

// The file is a plain image of m_WindowStatus in memory. Changing the layout of TWindowStatus or
// the order of the windows changes what existing files mean; bytes beyond the array's size are
// ignored.
bool CPythonSystem::LoadInterfaceStatus()
{
    const platform::WholeFile file = platform::WholeFile::Read(kInterfaceFile);
    if (!file.IsRead())
    {
        if (!file.IsMissing())
            TraceError("CPythonSystem::LoadInterfaceStatus: %s %s", kInterfaceFile, file.Reason().c_str());
        return false;
    }
    // A short file fills only the bytes it has.
    std::memcpy(m_WindowStatus.data(), file.Bytes().data(), std::min(file.Bytes().size(), sizeof(m_WindowStatus)));
    return true;
}

// Without a handler nothing is written and the old file stays.
void CPythonSystem::SaveInterfaceStatus()
{
    if (!m_poInterfaceHandler)
        return;
    // Called before the array is written, so whatever the handler stores through SetWindowStatus
    // during this call still reaches the file.
    PyCallObjectMethodVoid(m_poInterfaceHandler, "OnSaveInterfaceStatus", PyTuple_New(0));

    AtomicFile file(kInterfaceFile);
    if (!file.get())
    {
        TraceError("Cannot open interface.cfg");
        return;
    }
    const bool written =
        std::fwrite(m_WindowStatus.data(), 1, sizeof(m_WindowStatus), file.get()) == sizeof(m_WindowStatus);
    // After a short write Commit is not called, and the destructor of AtomicFile throws the
    // temporary file away.
    if (!written || !file.Commit())
        TraceError("Cannot open interface.cfg");
}

// A grade outside 0 to 4 gives the neutral factor 1.0. ApplyConfig passes the grade through
// GetUsableGamma first, so there an unusable grade ends as grade 3, factor 1.2.
float CPythonSystem::GammaFactorOfGrade(int grade)
{
    constexpr float kFactors[] = {0.4f, 0.7f, 1.0f, 1.2f, 1.4f};
    if (grade < 0 || grade >= int(std::size(kFactors)))
        return 1.0f;
    return kFactors[grade];
}

namespace
{
// The defaults in this block repeat those of SetDefaultConfig and must stay equal to them, or a
// refused value would give something other than a fresh install does.
constexpr uint32_t kDefaultColorDepth = 32;
constexpr int kDefaultShadowLevel = 3;
// The background's shadow levels run from none (0) to all at the highest quality (5).
constexpr int kShadowLevelCount = 6;
constexpr int kDefaultGamma = 3;
// Must equal the number of factors in GammaFactorOfGrade.
constexpr int kGammaGrades = 5;
constexpr float kDefaultFieldPerspective = 0.0f;

// Maps 0 to 100 linearly onto 30 to 85 degrees; 50 gives 57.5.
float FieldOfViewOf(float perspectiveField)
{
    return perspectiveField / 100.0f * 55.0f + 30.0f;
}

// Short form for the log, "0" and not "0.000000"; it also prints infinity and NaN.
std::string Text(float value)
{
    char text[64];
    std::snprintf(text, sizeof(text), "%g", static_cast<double>(value));
    return text;
}
} // namespace

// Logs once per key for the life of the object, as insert reports false for a key already in the
// set. A second bad value under the same key is not logged.
void CPythonSystem::ReportUnusable(const char* key, const std::string& value, const std::string& applied)
{
    if (!m_reportedUnusable.insert(key).second)
        return;
    TraceError("CPythonSystem: the setting %s %s cannot be applied; the default %s is used", key, value.c_str(),
               applied.c_str());
}

// Like the other GetUsable methods, this leaves the stored setting as it is, so SaveConfig writes
// back the user's own number and not the default.
uint32_t CPythonSystem::GetUsableColorDepth()
{
    const uint32_t depth = m_Config.bpp;
    if (depth == 16 || depth == 32)
        return depth;
    ReportUnusable("BPP", std::to_string(depth), std::to_string(kDefaultColorDepth));
    return kDefaultColorDepth;
}

// The file may hold any number and SetShadowLevel limits only the upper end, so negative levels do
// reach this check.
int CPythonSystem::GetUsableShadowLevel()
{
    const int level = m_Config.iShadowLevel;
    if (level >= 0 && level < kShadowLevelCount)
        return level;
    ReportUnusable("SHADOW_LEVEL", std::to_string(level), std::to_string(kDefaultShadowLevel));
    return kDefaultShadowLevel;
}

int CPythonSystem::GetUsableGamma()
{
    const int grade = m_Config.gamma;
    if (grade >= 0 && grade < kGammaGrades)
        return grade;
    ReportUnusable("GAMMA", std::to_string(grade), std::to_string(kDefaultGamma));
    return kDefaultGamma;
}

// Tests the resulting angle, not the setting. A perspective of -50 gives 2.5 degrees and is
// accepted, -60 gives -3 and 300 gives 195, and both of those fall back to 30 degrees.
float CPythonSystem::GetUsableFieldOfView()
{
    const float fieldOfView = FieldOfViewOf(m_Config.fPerspectiveField);
    if (std::isfinite(fieldOfView) && fieldOfView > 0.0f && fieldOfView < 180.0f)
        return fieldOfView;
    ReportUnusable("PERSPECTIVE_FIELD", Text(m_Config.fPerspectiveField), Text(kDefaultFieldPerspective));
    return FieldOfViewOf(kDefaultFieldPerspective);
}

// Gamma and cursor mode are sent only when they differ from the last load or apply, so change
// m_Config first and call this afterwards. The volumes are sent on each call without comparison.
void CPythonSystem::ApplyConfig()
{
    if (m_listener && m_Config.gamma != m_OldConfig.gamma)
        m_listener->OnGamma(GammaFactorOfGrade(GetUsableGamma()));
    if (m_listener && m_Config.is_software_cursor != m_OldConfig.is_software_cursor)
        m_listener->OnCursorMode(m_Config.is_software_cursor ? 1 : 0);
    m_OldConfig = m_Config;
    ApplyVolume();
}

void CPythonSystem::ApplyVolume()
{
    // Without a listener (tools and tests that build the settings alone) the values wait in
    // the settings until one reads them.
    if (m_listener)
        m_listener->OnVolume(GetMusicVolume(), GetSoundVolume());
}

void CPythonSystem::GetDisplaySettings()
{
    SetDisplayModes(platform::GetDisplayModes());
}

// Rebuilds the list, so indexes obtained earlier no longer hold. Modes that share width, height
// and depth form one entry with its distinct frequencies: 1920x1080x32 at 60, 144 and again 60
// becomes one entry with 60 and 144. Entries and frequencies keep the order in which they first
// appear.
void CPythonSystem::SetDisplayModes(const std::vector<platform::DisplayMode>& modes)
{
    m_ResolutionCount = 0;
    m_ResolutionList = {};
    for (const platform::DisplayMode& mode : modes)
    {
        // Also drops negative sizes, so the conversions to unsigned below cannot wrap them.
        if (mode.width < 800 || mode.height < 600)
            continue;
        if (mode.bitsPerPixel != 16 && mode.bitsPerPixel != 32)
            continue;
        const auto width = static_cast<uint32_t>(mode.width);
        const auto height = static_cast<uint32_t>(mode.height);
        const auto bpp = static_cast<uint32_t>(mode.bitsPerPixel);
        const auto frequency = static_cast<uint32_t>(mode.refreshRate);

        TResolution* found = nullptr;
        for (uint32_t i = 0; i < m_ResolutionCount; ++i)
        {
            TResolution& r = m_ResolutionList[i];
            if (r.width == width && r.height == height && r.bpp == bpp)
                found = &r;
        }
        if (found)
        {
            // Points just past the frequencies in use, so the search does not look at unused
            // slots. A repeated frequency, or one for which there is no room, is dropped.
            const auto end = found->frequency + found->frequency_count;
            if (std::find(found->frequency, end, frequency) == end && found->frequency_count < kMaxFrequencies)
                found->frequency[found->frequency_count++] = frequency;
            continue;
        }
        // Goes on instead of leaving the loop: with the list full, later modes can still add
        // frequencies to entries already in it.
        if (m_ResolutionCount >= kMaxResolutions)
            continue;
        TResolution& r = m_ResolutionList[m_ResolutionCount++];
        r.width = width;
        r.height = height;
        r.bpp = bpp;
        r.frequency[0] = frequency;
        r.frequency_count = 1;
    }
}

// On false the three outputs are not written, so the caller must check the result before using
// them.
bool CPythonSystem::GetResolution(int index, uint32_t* width, uint32_t* height, uint32_t* bpp) const
{
    if (index < 0 || static_cast<uint32_t>(index) >= m_ResolutionCount)
        return false;
    const TResolution& r = m_ResolutionList[index];
    *width = r.width;
    *height = r.height;
    *bpp = r.bpp;
    return true;
}

int CPythonSystem::GetFrequencyCount(int index) const
{
    if (index < 0 || static_cast<uint32_t>(index) >= m_ResolutionCount)
        return 0;
    return m_ResolutionList[index].frequency_count;
}

// Both indexes are checked; an unknown one returns false and leaves the output unwritten.
bool CPythonSystem::GetFrequency(int index, int freqIndex, uint32_t* frequency) const
{
    if (index < 0 || static_cast<uint32_t>(index) >= m_ResolutionCount)
        return false;
    const TResolution& r = m_ResolutionList[index];
    if (freqIndex < 0 || freqIndex >= r.frequency_count)
        return false;
    *frequency = r.frequency[freqIndex];
    return true;
}

// Returns 0 when nothing matches, which is also the index of the first entry. A caller who must
// know the difference has to compare the entry itself, and with an empty list even index 0 is
// refused by GetResolution.
int CPythonSystem::FindResolutionIndex(uint32_t width, uint32_t height, uint32_t bpp) const
{
    for (uint32_t i = 0; i < m_ResolutionCount; ++i)
    {
        const TResolution& r = m_ResolutionList[i];
        if (r.width == width && r.height == height && r.bpp == bpp)
            return static_cast<int>(i);
    }
    return 0;
}

// As in FindResolutionIndex, 0 means either the first frequency or no match.
int CPythonSystem::FindFrequencyIndex(int index, uint32_t frequency) const
{
    if (index < 0 || static_cast<uint32_t>(index) >= m_ResolutionCount)
        return 0;
    const TResolution& r = m_ResolutionList[index];
    for (int i = 0; i < r.frequency_count; ++i)
    {
        if (r.frequency[i] == frequency)
            return i;
    }
    return 0;
}

// Changes memory only; the file is written by SaveInterfaceStatus.
bool CPythonSystem::SetWindowStatus(int index, const TWindowStatus& status)
{
    if (index < 0 || static_cast<std::size_t>(index) >= kWindowCount)
        return false;
    m_WindowStatus[index] = status;
    return true;
}

// An index out of range gives a zeroed status, with no sign that it was wrong.
CPythonSystem::TWindowStatus CPythonSystem::GetWindowStatus(int index) const
{
    if (index < 0 || static_cast<std::size_t>(index) >= kWindowCount)
        return {};
    return m_WindowStatus[index];
}

// The new reference is taken before the old one is released, so setting the same handler again
// cannot destroy it in between. The member is changed before the release as well, because dropping
// the last reference may run Python code that comes back here. Null is accepted and clears the
// handler.
void CPythonSystem::SetInterfaceHandler(PyObject* handler)
{
    Py_XINCREF(handler);
    PyObject* old = m_poInterfaceHandler;
    m_poInterfaceHandler = handler;
    Py_XDECREF(old);
}

// Clears the member before the release, for the same reason as in SetInterfaceHandler. A later
// SaveInterfaceStatus then does nothing.
void CPythonSystem::DestroyInterfaceHandler()
{
    PyObject* old = m_poInterfaceHandler;
    m_poInterfaceHandler = nullptr;
    Py_XDECREF(old);
}

// The renderer keeps its own copy of the graphics switches; the sharpen and death-grey values
// are written directly, without the release that SetPostEffects adds.
void CPythonSystem::SetListener(IListener* listener)
{
    // The listener is not owned: nothing here deletes it, so it must live until it is replaced or
    // cleared with null.
    m_listener = listener;
    if (!m_listener)
        return;
    m_listener->OnAnisotropy(m_Config.iAnisotropy);
    PublishRendererSwitches();
    ApplyVolume();
}

// Sends the whole struct after the defaults are set, after a file is loaded and when a listener is
// attached. The setters do not use it; those that notify call a method of their own.
void CPythonSystem::PublishRendererSwitches() const
{
    if (m_listener)
        m_listener->OnRendererSwitches(m_Config);
}

// The field is a reference into m_Config. The comparison comes after the range rule, so passing 7
// to a 0 to 3 field that already holds 0 does nothing. Saving rewrites the whole file, hence the
// early return when nothing changed.
void CPythonSystem::SetRangedAndSave(int32_t& field, int value, int low, int high)
{
    const int32_t stored = InRange(value, low, high);
    if (field == stored)
        return;
    field = stored;
    SaveConfig();
}

// Unlike the setters built on SetRangedAndSave, this one saves even when the value is unchanged.
void CPythonSystem::SetAnisotropy(int value)
{
    m_Config.iAnisotropy = NormaliseAnisotropy(value);
    if (m_listener)
        m_listener->OnAnisotropy(m_Config.iAnisotropy);
    SaveConfig();
}

// Stores first, then sends the stored value, so the listener sees what the range rule made of it:
// 9 arrives as 0. It is told even when nothing changed. The tree light, sky light, terrain tile
// and wet ground setters work the same way.
void CPythonSystem::SetWindLevel(int value)
{
    SetRangedAndSave(m_Config.iWindLevel, value, 0, 3);
    if (m_listener)
        m_listener->OnWindLevel(m_Config.iWindLevel);
}

void CPythonSystem::SetTreeLight(int value)
{
    SetRangedAndSave(m_Config.iTreeLight, value, 0, 1);
    if (m_listener)
        m_listener->OnTreeLight(m_Config.iTreeLight);
}

void CPythonSystem::SetTerrainLightSky(int value)
{
    SetRangedAndSave(m_Config.iTerrainLightSky, value, 0, 1);
    if (m_listener)
        m_listener->OnShaderValue(IListener::EShaderValue::SkyLight, m_Config.iTerrainLightSky);
}

void CPythonSystem::SetTerrainTile(int value)
{
    SetRangedAndSave(m_Config.iTerrainTile, value, 0, 1);
    if (m_listener)
        m_listener->OnShaderValue(IListener::EShaderValue::TerrainTile, m_Config.iTerrainTile);
}

void CPythonSystem::SetWetGround(int value)
{
    SetRangedAndSave(m_Config.iWetGround, value, 0, 1);
    if (m_listener)
        m_listener->OnShaderValue(IListener::EShaderValue::WetGround, m_Config.iWetGround);
}

// Rain level and far view are stored and saved without a listener call.
void CPythonSystem::SetRainLevel(int value)
{
    SetRangedAndSave(m_Config.iRainLevel, value, 0, 3);
}

void CPythonSystem::SetFarView(int value)
{
    SetRangedAndSave(m_Config.iFarView, value, 0, 1);
}

void CPythonSystem::SetFogMode(int value)
{
    const bool on = OnlyOne(value);
    if (m_Config.bFogMode == on)
        return;
    m_Config.bFogMode = on;
    SaveConfig();
}

// Here the listener comes first: it gets the value as passed and runs while m_Config still holds
// the old level. The normal map, fine shadow, sharpen and death-grey setters keep the same order.
void CPythonSystem::SetGraphicsLevel(int value)
{
    if (m_listener)
        m_listener->OnGraphicsLevel(value);
    SetRangedAndSave(m_Config.iGraphicsLevel, value, 0, 2);
}

void CPythonSystem::SetNormalMapFull(int value)
{
    if (m_listener)
        m_listener->OnNormalMapFull(value);
    SetRangedAndSave(m_Config.iNormalMapFull, value, 0, 1);
}

void CPythonSystem::SetShadowFine(int value)
{
    if (m_listener)
        m_listener->OnShadowFine(value);
    SetRangedAndSave(m_Config.iShadowFine, value, 0, 1);
}

// OnPostEffects takes both effects together, so the stored death-grey value goes along unchanged.
// SetDeathGray does the reverse.
void CPythonSystem::SetSharpen(int value)
{
    if (m_listener)
        m_listener->OnPostEffects(value, m_Config.iDeathGray);
    SetRangedAndSave(m_Config.iSharpen, value, 0, 3);
}

void CPythonSystem::SetDeathGray(int value)
{
    if (m_listener)
        m_listener->OnPostEffects(m_Config.iSharpen, value);
    SetRangedAndSave(m_Config.iDeathGray, value, 0, 1);
}

// The old value is kept so that the listener also learns whether the stored one changed. Passing 5
// while 0 is stored counts as no change, as 5 is stored as 0.
void CPythonSystem::SetDungeonLight(int value)
{
    const int32_t before = m_Config.iDungeonLight;
    SetRangedAndSave(m_Config.iDungeonLight, value, 0, 1);
    if (m_listener)
        m_listener->OnDungeonLight(m_Config.iDungeonLight, before != m_Config.iDungeonLight);
}

// Level 0 brings a second call to the listener, even if the grass was off already.
void CPythonSystem::SetGrass(int value)
{
    SetRangedAndSave(m_Config.iGrass, value, 0, 3);
    if (!m_listener)
        return;
    m_listener->OnShaderValue(IListener::EShaderValue::Grass, m_Config.iGrass);
    if (m_Config.iGrass == 0)
        m_listener->OnGrassOff();
}

// Any value but 0 turns this on, as with its key in the file; SetFogMode accepts only 1.
void CPythonSystem::SetHideOtherGlow(int value)
{
    const bool on = value != 0;
    if (m_Config.bHideOtherGlow == on)
        return;
    m_Config.bHideOtherGlow = on;
    SaveConfig();
}

// No range applies: any number is stored. The file is written only on a change, but the listener
// is called each time and told whether there was one.
void CPythonSystem::SetSkyBoxMode(int value)
{
    const bool changed = m_Config.iSkyBoxMode != value;
    if (changed)
    {
        m_Config.iSkyBoxMode = value;
        SaveConfig();
    }
    if (m_listener)
        m_listener->OnSkyBoxMode(value, changed);
}

// Cuts only the upper end; a negative level stays stored and is replaced by GetUsableShadowLevel
// on reading. The listener call carries no value, so the store has to come first. Nothing is saved
// here.
void CPythonSystem::SetShadowLevel(int value)
{
    m_Config.iShadowLevel = std::min(value, 5);
    if (m_listener)
        m_listener->OnShadowLevel();
}

// Goes to the nearest bound, so 5 becomes 2 where InRange would give 0; the EFFECT_LEVEL key does
// the same. This setter and the ones below change memory only, and SaveConfig has to be called to
// keep them.
void CPythonSystem::SetEffectLevel(int value)
{
    m_Config.iEffectLevel = std::clamp(value, 0, 2);
}

void CPythonSystem::SetMobHitEffect(int value)
{
    m_Config.bMobHitEffect = OnlyOne(value);
}

void CPythonSystem::SetHitEffectMob(int value)
{
    m_Config.bHitEffectMob = OnlyOne(value);
}

void CPythonSystem::SetHitEffectPC(int value)
{
    m_Config.bHitEffectPC = OnlyOne(value);
}

void CPythonSystem::SetDogMode(int value)
{
    m_Config.bDogMode = OnlyOne(value);
    if (m_listener)
        m_listener->OnDogMode(m_Config.bDogMode);
}

// The value is cut to a byte before the test, so 2 turns this on but 256 turns it off.
void CPythonSystem::SetDynamicFieldOfView(int value)
{
    m_Config.bDynamicFieldOfView = static_cast<uint8_t>(value) != 0;
    if (m_listener)
        m_listener->OnDynamicFieldOfView(m_Config.bDynamicFieldOfView);
}

void CPythonSystem::SetAnimatedWnd(int value)
{
    m_Config.bAnimatedWnd = OnlyOne(value);
    // The inventory's slots are drawn differently with animated windows.
    if (m_listener)
        m_listener->OnAnimatedWindows();
}

// NaN is refused first because clamp would let it through. The limits keep the angle between 30
// and 85 degrees.
void CPythonSystem::SetFieldPerspective(float value)
{
    if (std::isnan(value))
        return;
    m_Config.fPerspectiveField = std::clamp(value, 0.0f, 100.0f);
}

// Stored without a limit. The listener hears of it only at the next ApplyVolume, which ApplyConfig
// also runs.
void CPythonSystem::SetMusicVolume(float value)
{
    m_Config.music_volume = value;
}

// Stores whole grades by cutting off the fraction: 0.5 gives 2.5 and is kept as 2. The test guards
// the conversion to int, which is undefined for NaN and for numbers outside its range; such values
// leave the volume as it was.
void CPythonSystem::SetSoundVolumef(float value)
{
    const float grade = value * 5.0f;
    if (!std::isfinite(grade) || grade <= -2147483648.0f || grade >= 2147483648.0f)
        return;
    m_Config.voice_volume = static_cast<uint8_t>(static_cast<int>(grade));
}

void CPythonSystem::SetStoneScale(float value)
{
    m_Config.fStoneScale = value;
}

void CPythonSystem::SetDamageScale(float value)
{
    m_Config.fDamageScale = value;
}

// Limits the range to 0 to 10000 and drops the fraction, so 1234.7 becomes 1234. NaN must be
// refused before the conversion to int. A value read from the file does not pass through here.
void CPythonSystem::SetShopRangeView(float value)
{
    if (std::isnan(value))
        return;
    const double clamped = std::clamp(static_cast<double>(value), 0.0, 10000.0);
    m_Config.fShopRangeView = static_cast<float>(static_cast<int>(clamped));
}

// Only a flag of 1 with an id has an effect; a flag of 0 does not clear an id stored earlier.
void CPythonSystem::SetSaveID(int flag, const char* id)
{
    if (flag != 1 || !id)
        return;
    m_Config.isSaveID = 1;
    std::size_t length = 0;
    // Stops at the first space, control character or DEL, so "ab cd" is stored as "ab". The file
    // reader splits at white space, and a line break in the id would start a new settings line.
    // The unsigned cast keeps bytes above 127, which could otherwise count as negative and end the
    // id early.
    while (length < kSaveIdSize - 1 && static_cast<unsigned char>(id[length]) > ' ' && id[length] != '\x7f')
        ++length;
    std::memcpy(m_Config.SaveID, id, length);
    m_Config.SaveID[length] = '\0';
}

// Off is stored as 2, not 0, which keeps it apart from the default.
void CPythonSystem::SetSoftwareTiling(bool on)
{
    m_Config.bSoftwareTiling = on ? 1 : 2;
}

// This and the flag setters below neither save nor notify; they only store whether the value is
// exactly 1.
void CPythonSystem::SetViewChatFlag(int value)
{
    m_Config.bViewChat = OnlyOne(value);
}

void CPythonSystem::SetAlwaysShowNameFlag(int value)
{
    m_Config.bAlwaysShowName = OnlyOne(value);
}

void CPythonSystem::SetShowDamageFlag(int value)
{
    m_Config.bShowDamage = OnlyOne(value);
}

void CPythonSystem::SetShowSalesTextFlag(int value)
{
    m_Config.bShowSalesText = OnlyOne(value);
}

void CPythonSystem::SetShowNameOutlineMobNpcFlag(int value)
{
    m_Config.bShowNameOutlineMobNpc = OnlyOne(value);
}

// Stricter than the file: 2 turns this off here, while a 2 under GREEN_TEXTURES_MODE is read as
// on.
void CPythonSystem::SetGreenTexturesMode(int value)
{
    m_Config.bGreenTexturesMode = OnlyOne(value);
}

void CPythonSystem::SetChatStop(int value)
{
    m_Config.bChatStop = OnlyOne(value);
}

void CPythonSystem::SetPremiumAffect(int value)
{
    m_Config.bPremiumAffect = OnlyOne(value);
}

void CPythonSystem::SetLevelTextIsShow(int value)
{
    m_Config.bLevelTextShow = OnlyOne(value);
}

void CPythonSystem::SetShowZaveChat(int value)
{
    m_Config.bZaveChatShow = OnlyOne(value);
}

void CPythonSystem::SetRenderTargetPreview(int value)
{
    m_Config.bRenderTargetPreview = OnlyOne(value);
}

// LoadConfig turns this on again for a file older than version 1; from version 1 the saved choice
// is kept.
void CPythonSystem::SetMobEffect(int value)
{
    m_Config.bMobEffect = OnlyOne(value);
}

// On by default, so SaveConfig writes a line for this and for the level flag below only when they
// are off.
void CPythonSystem::SetShowMobAIFlag(int value)
{
    m_Config.bShowMobAIFlag = OnlyOne(value);
}

void CPythonSystem::SetShowMobLevel(int value)
{
    m_Config.bShowMobLevel = OnlyOne(value);
}

// Pets and mounts are off by default, whereas trees, structures and shadows are on.
void CPythonSystem::SetPetShow(int value)
{
    m_Config.bShowPet = OnlyOne(value);
}

void CPythonSystem::SetMountShow(int value)
{
    m_Config.bShowMount = OnlyOne(value);
}

void CPythonSystem::SetTreeShow(int value)
{
    m_Config.bShowTree = OnlyOne(value);
}

void CPythonSystem::SetStructureShow(int value)
{
    m_Config.bShowStructure = OnlyOne(value);
}

// Independent of the shadow level: neither setting changes the other.
void CPythonSystem::SetShadowShow(int value)
{
    m_Config.bShowShadow = OnlyOne(value);
}
