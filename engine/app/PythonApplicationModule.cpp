/*
 * Builds the Python module named "app", through which scripts drive the client and query it:
 * window and main loop, camera, cursor, clocks, files, text measuring, locale and display
 * switches. A script call passes through a generated wrapper that unpacks the arguments into one
 * of the small functions here, which mostly forwards to the application object or another
 * singleton and hands back a plain value. Text file handles and the application switches are the
 * state kept between calls. At start-up initapp joins the method tables of three sources, and must
 * do so before the module is created from them.
 */
#include "app/PythonApplication.h"
#include "app/LocaleAddressFile.h"
#include "app/PythonApplicationModule.h"
#include "app/PythonApplicationModuleUserStore.h"
#include "app/PythonApplicationModuleWebTV.h"
#include "app/PythonLauncher.h"
#include "app/ScriptHostModules.h"
#include "base/Charset.h"
#include "base/Degree.h"
#include "base/LogFile.h"
#include "base/MemoryTextFileLoader.h"
#include "base/Random.h"
#include "config/ApplicationSwitches.h"
#include "config/ClientPath.h"
#include "config/LocaleService.h"
#include "config/ShellTables.h"
#include "gamedata/PythonTextTail.h"
#include "graphics/Camera.h"
#include "graphics/DefaultFont.h"
#include "graphics/GraphicBase.h"
#include "graphics/GraphicText.h"
#include "model/GrannyMaterial.h"
#include "pack/LumoPackManager.h"
#include "pack/MappedFile.h"
#include "platform/file/Directory.h"
#include "platform/gfx/ImageFile.h"
#include "platform/text/WideConversion.h"
#include "platform/time/Clock.h"
#include "script/ScriptArguments.h"

#include "world/PythonBackground.h"
#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>
#include <memory>
#include <vector>

namespace
{
using namespace scriptbind;

// Feature switches the scripts test to decide which features exist.
constexpr SConstant kFeatureSwitches[] = {
    {"PLAYER_PER_ACCOUNT", 5},
    {"QEL_MULTI_CHEST_MAX_LIMIT", 1000},
    {"QEL_ENABLE_MULTI_FARM_BLOCK_COUNT", 3},
    {"WIKI_WOLFMAN", 0},
    {"ENABLE_SOULBIND_SYSTEM", 0},
    {"ENABLE_WOLFMAN_CHARACTER", 0},
    {"DISABLE_WOLFMAN_ON_CREATE", 0},
    {"ENABLE_678TH_SKILL", 0},
    {"LOGIN_COUNT_DOWN_UI_MODIFY", 0},
    {"USE_ACCE_ABSORB_WITH_NO_NEGATIVE_BONUS", 0},
    {"ENABLE_ENVIRONMENT_EFFECT_OPTION", 0},
    {"NEW_SELECT_CHARACTER", 0},
    {"ENABLE_GROWTH_PET_SYSTEM", 0},
    {"ENABLE_AUTO_SYSTEM", 0},
    {"ENABLE_MONSTER_CARD", 0},
    {"ENABLE_SLOT_SCALE", 0},
    {"ENABLE_RANKING_SYSTEM", 0},
    {"ENABLE_HELP_RENEWAL", 0},
    {"ENABLE_MAGIC_REDUCTION_SYSTEM", 0},
    {"ENABLE_CHEQUE_SYSTEM", 0},
    {"USE_OPENID", 0},
    {"OPENID_TEST", 0},
    {"ENABLE_GOLD_FIELD_AS_SELL_PRICE", 0},
    {"__KW_OFFICIAL_LOOT_FILTER__", 0},
    {"ENABLE_PREMIUM_LOOT_FILTER", 0},
    {"ENABLE_CONQUEROR_LEVEL", 0},
    {"DISABLE_CHEQUE_DROP", 0},
    {"ENABLE_WON_EXCHANGE_WINDOW", 0},
    {"QEL_ENABLE_FPS_LIMIT", 0},
    {"QEL_ZUBSHOP_SEARCH_PREMIUM", 0},
    {"QEL_ENABLE_HORSE_ATTACK_ASSASSIN_SHAMAN", 0},
    {"ENABLE_COSTUME_SYSTEM", 1},
    {"ENABLE_WIKI", 1},
    {"ENABLE_ENERGY_SYSTEM", 1},
    {"ENABLE_DRAGON_SOUL_SYSTEM", 1},
    {"ENABLE_NEW_EQUIPMENT_SYSTEM", 1},
    {"QEL_ENABLE_REVADI_SYSTEM", 1},
    {"QEL_ENABLE_GUILD_WAR_OPTION", 1},
    {"QEL_ENABLE_GUILD_STATISTICS", 1},
    {"QEL_ENABLE_GUILD_WAR_ARENA_ONLY", 1},
    {"QEL_ENABLE_GUILD_FENCE", 1},
    {"QEL_ENABLE_PVP_TOURNAMENT", 1},
    {"QEL_ENABLE_REWARD_SYSTEM", 1},
    {"ENABLE_PLAYER_PER_ACCOUNT5", 1},
    {"QEL_ENABLE_GLOBAL_RANK_SYSTEM", 1},
    {"QEL_ENABLE_OPTIMIZATION", 1},
    {"QEL_ENABLE_BONUS_SYSTEM", 1},
    {"QEL_ENABLE_TITLE_SYSTEM", 1},
    {"QEL_ENABLE_ALIGNMENT_SYSTEM", 1},
    {"ENABLE_QUIVER_SYSTEM", 1},
    {"ENABLE_LEVEL_IN_TRADE", 1},
    {"ENABLE_MOUNT_COSTUME_SYSTEM", 1},
    {"QEL_ENABLE_MOUNT_COSTUME_SYSTEM_REWORK", 1},
    {"QEL_ENABLE_COSTUME_PET_SYSTEM", 1},
    {"ENABLE_ACCE_SYSTEM", 1},
    {"ENABLE_ACCE_COSTUME_SYSTEM", 1},
    {"QEL_ENABLE_WING_COSTUME_SYSTEM", 1},
    {"QEL_ENABLE_CHANGELOOK_SYSTEM", 1},
    {"WJ_SHOW_MOB_INFO", 1},
    {"ENABLE_TREASURE_HUNT", 1},
    {"ENABLE_DICE_SYSTEM", 1},
    {"ENABLE_EXTEND_INVEN_SYSTEM", 1},
    {"ENABLE_WEAPON_COSTUME_SYSTEM", 1},
    {"QEL_ENABLE_HIDE_COSTUME_SYSTEM", 1},
    {"QEL_ENABLE_GRAPHIC_ON_OFF", 1},
    {"ENABLE_LVL115_ARMOR_EFFECT", 1},
    {"ENABLE_USE_COSTUME_ATTR", 1},
    {"ENABLE_SLOT_WINDOW_EX", 1},
    {"ENABLE_HIGHLIGHT_NEW_ITEM", 1},
    {"KW_ENABLE_PICKUP_ITEM_EFFECT", 1},
    {"__KW_ENABLE_PICKUP_ITEM_EFFECT__", 1},
    {"ENABLE_MOUSEWHEEL_EVENT", 1},
    {"ENABLE_EMOJI_SYSTEM", 1},
    {"ENABLE_PET_SYSTEM_EX", 1},
    {"ENABLE_LOCALE_COMMON", 1},
    {"ENABLE_NO_DSS_QUALIFICATION", 1},
    {"ENABLE_NO_SELL_PRICE_DIVIDED_BY_5", 1},
    {"ENABLE_PENDANT_SYSTEM", 1},
    {"ENABLE_GLOVE_SYSTEM", 1},
    {"ENABLE_MOVE_CHANNEL", 1},
    {"ENABLE_RACE_HEIGHT", 1},
    {"ENABLE_ELEMENTAL_TARGET", 1},
    {"WJ_SHOW_MOB_INFO_EX", 1},
    {"__KW_MOUSE_WHEEL_TOP_WINDOW__", 1},
    {"ENABLE_UI_CIRCLE", 1},
    {"ENABLE_UI_MOVING", 1},
    {"__KW_CLIP_MASK__", 1},
    {"ENABLE_AUTO_L2R", 1},
    {"ENABLE_CONQUEROR_UI", 1},
    {"ENABLE_DS_GRADE_MYTH", 1},
    {"ENABLE_MINIMAP_TELEPORT_CLICK", 1},
    {"ENABLE_ATLAS_MARK_ON_WARP_SCROLLS", 1},
    {"QEL_ENABLE_FAST_STATU", 1},
    {"QEL_ENABLE_VERSION_AND_LOGIN_STATUS", 1},
    {"ENABLE_PVM_SHIELD", 1},
    {"QEL_ENABLE_PIN_SYSTEM", 1},
    {"QEL_ENABLE_DISABLE_YELLOW_EMPIRE", 1},
    {"QEL_ENABLE_CHEST_DROP_INFO", 1},
    {"QEL_ENABLE_LINK_IN_CHAT", 1},
    {"QEL_ENABLE_CHAT_STOP", 1},
    {"QEL_ENABLE_PM_ON_NAME", 1},
    {"QEL_ENABLE_AUTO_CHAT", 1},
    {"QEL_ENABLE_RENEWAL_NOTICE", 1},
    {"QEL_ENABLE_ANTI_EXP", 1},
    {"QEL_ENABLE_RANGE_NPC_SYSTEM", 1},
    {"QEL_ENABLE_PM_ALL_SEND_SYSTEM", 1},
    {"QEL_ENABLE_MESSENGER_BLOCK_SYSTEM", 1},
    {"QEL_ENABLE_EXCHANGE_LOG", 1},
    {"QEL_ENABLE_REFINE_RENEWAL", 1},
    {"QEL_ENABLE_NEW_BRAVE_CAPE", 1},
    {"EXTEND_ZUBSHOP_PRO", 1},
    {"EXTEND_ZUBSHOP_ULTIMATE", 1},
    {"ENABLE_ZUBSHOP_RENEWAL", 1},
    {"QEL_ENABLE_RENEWAL_AFFECT_SHOWER", 1},
    {"QEL_ENABLE_CHATTING_WINDOW_RENEWAL", 1},
    {"QEL_ENABLE_NEW_GAME_OPTIONS", 1},
    {"QEL_ENABLE_PREMIUM_AFFECT_HIDE", 1},
    {"QEL_ENABLE_ANIMATED_WINDOW", 1},
    {"QEL_ENABLE_AUTO_HUNT", 1},
    {"QEL_ENABLE_DYNAMIC_FIELD_OF_VIEW", 1},
    {"QEL_ENABLE_DOG_MODE", 1},
    {"QEL_ENABLE_TEXTURE_CHANGER", 1},
    {"QEL_ENABLE_SKYBOX_CHANGER", 1},
    {"QEL_ENABLE_FOG_FIX", 1},
    {"QEL_ENABLE_PERSPECTIVE_VIEW", 1},
    {"QEL_ENABLE_RENDER_TARGET_SYSTEM", 1},
    {"QEL_ENABLE_RENDER_TARGET_SEARCH", 1},
    {"QEL_ENABLE_RENDER_TARGET_TOOLTIP", 1},
    {"QEL_ENABLE_STONE_SCALE_SYSTEM", 1},
    {"QEL_ENABLE_SPECIAL_STORAGE", 1},
    {"QEL_ENABLE_INVENTORY_SORT_ITEMS", 1},
    {"QEL_ENABLE_CHECKINOUT", 1},
    {"QEL_ENABLE_DAMAGE_SCALE_SYSTEM", 1},
    {"QEL_ENABLE_LEVEL_TEXT_SHOW", 1},
    {"QEL_ENABLE_NAME_OUTLINE", 1},
    {"QEL_ENABLE_ITEM_BULK_DELETE_SELL", 1},
    {"QEL_ENABLE_BOSS_EFFECT_SYSTEM", 1},
    {"QEL_ENABLE_SKILL_SELECT_SYSTEM", 1},
    {"QEL_ENABLE_NPC_ITEM_EXCHANGE", 1},
    {"QEL_ENABLE_SOCKET_UPDATE", 1},
    {"QEL_ENABLE_ACCESSORY_ORE_UPDATE", 1},
    {"QEL_ENABLE_CUBE_RENEWAL", 1},
    {"QEL_ENABLE_MULTI_CHEST", 1},
    {"QEL_ENABLE_SEND_TARGET_INFO", 1},
    {"QEL_ENABLE_TARGET_HP_SYSTEM", 1},
    {"QEL_ENABLE_MAX_ZAVE_LL", 1},
    {"QEL_ENABLE_SHOW_STROKE_INFO", 1},
    {"QEL_ENABLE_AUTO_QUQUE_ATTACK", 1},
    {"QEL_ENABLE_RENEWAL_PICKUP_AFFECT", 1},
    {"QEL_ENABLE_BOSS_ICON_IN_MAP", 1},
    {"QEL_ENABLE_WHEEL_OF_FORTUNE", 1},
    {"QEL_ENABLE_EVENT_MANAGER", 1},
    {"QEL_ENABLE_SWITCHBOT", 1},
    {"QEL_ENABLE_BIOLOG_SYSTEM", 1},
    {"QEL_ENABLE_ATTRIBUTE_SYSTEM", 1},
    {"QEL_ENABLE_AFFECT_POTION", 1},
    {"QEL_ENABLE_MOB_DAMAGE_CONTROL", 1},
    {"QEL_ENABLE_ATTRACT_RANGER", 1},
    {"QEL_ENABLE_UNLIMITED_SKILL", 1},
    {"QEL_ENABLE_AUTO_SKILL_READER", 1},
    {"QEL_ENABLE_PASSIVE_SKILL", 1},
    {"QEL_ENABLE_TELEPORT_DUNGEON", 1},
    {"QEL_ENABLE_MOB_TIMER", 1},
    {"QEL_ENABLE_SPLIT_ITEMS", 1},
    {"QEL_ENABLE_EXTENDED_BATTLE_PASS", 1},
    {"QEL_ENABLE_ITEMSHOP", 1},
    {"QEL_ENABLE_ITEMSHOP_FLAG", 1},
    {"QEL_ENABLE_BOSS_MANAGER_AND_TRACKING", 1},
    {"QEL_ENABLE_INVENTORY_SLOT_TOOLTIP", 1},
    {"QEL_ENABLE_MULTI_FARM_BLOCK", 1},
    {"QEL_ENABLE_EVOLUTION_SYSTEM", 1},
};

// Development and test builds let developer tools run layout files of the working folder as
// code; release builds never do.
#ifdef NDEBUG
constexpr int kDevelopmentBuild = 0;
#else
constexpr int kDevelopmentBuild = 1;
#endif

// Names with fixed numbers that become attributes of the module. Several keys carry a script name
// that differs from the platform name, such as DIK_LALT for DIK_LMENU, DIK_PGUP for DIK_PRIOR and
// DIK_PGDN for DIK_NEXT, and DIK_ESC is a second name for DIK_ESCAPE. The VK_ entries are Windows
// virtual-key codes, a different numbering from the DIK_ entries, so the two sets can't be swapped
// for each other.
constexpr SConstant kConstants[] = {
    {"DEVELOPMENT_BUILD", kDevelopmentBuild},
    {"INFO_ACTOR", 0},
    {"INFO_EFFECT", 1},
    {"INFO_ITEM", 2},
    {"INFO_TEXTTAIL", 3},
    {"DEGREE_DIRECTION_SAME", 0},
    {"DEGREE_DIRECTION_RIGHT", 1},
    {"DEGREE_DIRECTION_LEFT", 2},
    {"VK_LEFT", 37},
    {"VK_RIGHT", 39},
    {"VK_UP", 38},
    {"VK_DOWN", 40},
    {"VK_HOME", 36},
    {"VK_END", 35},
    {"VK_DELETE", 46},
    {"DIK_ESCAPE", platform::DIK_ESCAPE},
    {"DIK_ESC", platform::DIK_ESCAPE},
    {"DIK_1", platform::DIK_1},
    {"DIK_2", platform::DIK_2},
    {"DIK_3", platform::DIK_3},
    {"DIK_4", platform::DIK_4},
    {"DIK_5", platform::DIK_5},
    {"DIK_6", platform::DIK_6},
    {"DIK_7", platform::DIK_7},
    {"DIK_8", platform::DIK_8},
    {"DIK_9", platform::DIK_9},
    {"DIK_0", platform::DIK_0},
    {"DIK_MINUS", platform::DIK_MINUS},
    {"DIK_EQUALS", platform::DIK_EQUALS},
    {"DIK_BACK", platform::DIK_BACK},
    {"DIK_TAB", platform::DIK_TAB},
    {"DIK_Q", platform::DIK_Q},
    {"DIK_W", platform::DIK_W},
    {"DIK_E", platform::DIK_E},
    {"DIK_R", platform::DIK_R},
    {"DIK_T", platform::DIK_T},
    {"DIK_Y", platform::DIK_Y},
    {"DIK_U", platform::DIK_U},
    {"DIK_I", platform::DIK_I},
    {"DIK_O", platform::DIK_O},
    {"DIK_P", platform::DIK_P},
    {"DIK_LBRACKET", platform::DIK_LBRACKET},
    {"DIK_RBRACKET", platform::DIK_RBRACKET},
    {"DIK_RETURN", platform::DIK_RETURN},
    {"DIK_LCONTROL", platform::DIK_LCONTROL},
    {"DIK_A", platform::DIK_A},
    {"DIK_S", platform::DIK_S},
    {"DIK_D", platform::DIK_D},
    {"DIK_F", platform::DIK_F},
    {"DIK_G", platform::DIK_G},
    {"DIK_H", platform::DIK_H},
    {"DIK_J", platform::DIK_J},
    {"DIK_K", platform::DIK_K},
    {"DIK_L", platform::DIK_L},
    {"DIK_SEMICOLON", platform::DIK_SEMICOLON},
    {"DIK_APOSTROPHE", platform::DIK_APOSTROPHE},
    {"DIK_GRAVE", platform::DIK_GRAVE},
    {"DIK_LSHIFT", platform::DIK_LSHIFT},
    {"DIK_BACKSLASH", platform::DIK_BACKSLASH},
    {"DIK_Z", platform::DIK_Z},
    {"DIK_X", platform::DIK_X},
    {"DIK_C", platform::DIK_C},
    {"DIK_V", platform::DIK_V},
    {"DIK_B", platform::DIK_B},
    {"DIK_N", platform::DIK_N},
    {"DIK_M", platform::DIK_M},
    {"DIK_COMMA", platform::DIK_COMMA},
    {"DIK_PERIOD", platform::DIK_PERIOD},
    {"DIK_SLASH", platform::DIK_SLASH},
    {"DIK_RSHIFT", platform::DIK_RSHIFT},
    {"DIK_MULTIPLY", platform::DIK_MULTIPLY},
    {"DIK_LALT", platform::DIK_LMENU},
    {"DIK_SPACE", platform::DIK_SPACE},
    {"DIK_CAPITAL", platform::DIK_CAPITAL},
    {"DIK_F1", platform::DIK_F1},
    {"DIK_F2", platform::DIK_F2},
    {"DIK_F3", platform::DIK_F3},
    {"DIK_F4", platform::DIK_F4},
    {"DIK_F5", platform::DIK_F5},
    {"DIK_F6", platform::DIK_F6},
    {"DIK_F7", platform::DIK_F7},
    {"DIK_F8", platform::DIK_F8},
    {"DIK_F9", platform::DIK_F9},
    {"DIK_F10", platform::DIK_F10},
    {"DIK_NUMLOCK", platform::DIK_NUMLOCK},
    {"DIK_SCROLL", platform::DIK_SCROLL},
    {"DIK_NUMPAD7", platform::DIK_NUMPAD7},
    {"DIK_NUMPAD8", platform::DIK_NUMPAD8},
    {"DIK_NUMPAD9", platform::DIK_NUMPAD9},
    {"DIK_SUBTRACT", platform::DIK_SUBTRACT},
    {"DIK_NUMPAD4", platform::DIK_NUMPAD4},
    {"DIK_NUMPAD5", platform::DIK_NUMPAD5},
    {"DIK_NUMPAD6", platform::DIK_NUMPAD6},
    {"DIK_ADD", platform::DIK_ADD},
    {"DIK_NUMPAD1", platform::DIK_NUMPAD1},
    {"DIK_NUMPAD2", platform::DIK_NUMPAD2},
    {"DIK_NUMPAD3", platform::DIK_NUMPAD3},
    {"DIK_NUMPAD0", platform::DIK_NUMPAD0},
    {"DIK_DECIMAL", platform::DIK_DECIMAL},
    {"DIK_F11", platform::DIK_F11},
    {"DIK_F12", platform::DIK_F12},
    {"DIK_NEXTTRACK", platform::DIK_NEXTTRACK},
    {"DIK_NUMPADENTER", platform::DIK_NUMPADENTER},
    {"DIK_RCONTROL", platform::DIK_RCONTROL},
    {"DIK_MUTE", platform::DIK_MUTE},
    {"DIK_CALCULATOR", platform::DIK_CALCULATOR},
    {"DIK_PLAYPAUSE", platform::DIK_PLAYPAUSE},
    {"DIK_MEDIASTOP", platform::DIK_MEDIASTOP},
    {"DIK_VOLUMEDOWN", platform::DIK_VOLUMEDOWN},
    {"DIK_VOLUMEUP", platform::DIK_VOLUMEUP},
    {"DIK_WEBHOME", platform::DIK_WEBHOME},
    {"DIK_NUMPADCOMMA", platform::DIK_NUMPADCOMMA},
    {"DIK_DIVIDE", platform::DIK_DIVIDE},
    {"DIK_SYSRQ", platform::DIK_SYSRQ},
    {"DIK_RALT", platform::DIK_RMENU},
    {"DIK_PAUSE", platform::DIK_PAUSE},
    {"DIK_HOME", platform::DIK_HOME},
    {"DIK_UP", platform::DIK_UP},
    {"DIK_PGUP", platform::DIK_PRIOR},
    {"DIK_LEFT", platform::DIK_LEFT},
    {"DIK_RIGHT", platform::DIK_RIGHT},
    {"DIK_END", platform::DIK_END},
    {"DIK_DOWN", platform::DIK_DOWN},
    {"DIK_PGDN", platform::DIK_NEXT},
    {"DIK_INSERT", platform::DIK_INSERT},
    {"DIK_DELETE", platform::DIK_DELETE},
    {"DIK_LWIN", platform::DIK_LWIN},
    {"DIK_RWIN", platform::DIK_RWIN},
    {"DIK_APPS", platform::DIK_APPS},
    {"NORMAL", 0},
    {"ATTACK", 1},
    {"TARGET", 2},
    {"TALK", 3},
    {"CANT_GO", 4},
    {"PICK", 5},
    {"DOOR", 6},
    {"CHAIR", 7},
    {"MAGIC", 8},
    {"BUY", 9},
    {"SELL", 10},
    {"CAMERA_ROTATE", 11},
    {"HSIZE", 12},
    {"VSIZE", 13},
    {"HVSIZE", 14},
    {"CAMERA_TO_POSITIVE", 1},
    {"CAMERA_TO_NEGATIVE", -1},
    {"CAMERA_STOP", 0},
};

// Looked up afresh on each use and never stored, because scripts can call into the module when no
// application object exists. The result can be null, and callers have to test it before they use
// it.
CPythonApplication* App()
{
    return CPythonApplication::InstancePtr();
}

// Used where a missing application must be reported, in Create and SetCursor. Functions that go
// through OnApp or FromApp stay silent instead and do nothing or answer a default.
PyObject* NoApplication()
{
    return Py_RaiseRuntimeError("no application object");
}

// Text files opened by scripts, by handle; a handle that was never handed out or was closed
// is refused.
std::map<int, std::unique_ptr<CMemoryTextFileLoader>>& TextFiles()
{
    // The map owns the loaders, so erasing an entry frees its text. As a function-local static it
    // is built on first use and lives until the program ends, which means a file the script
    // forgets to close stays loaded.
    static std::map<int, std::unique_ptr<CMemoryTextFileLoader>> files;
    return files;
}
// Handles count upward from 1 and a closed number isn't handed out again, so an old handle kept by
// a script can't silently start to name a newer file. Zero is never given out by the first calls
// and can serve scripts as "no file".
int s_nextTextFileHandle = 1;

// Case-insensitive wildcard match with "*" and "?", as the system's file search does.
bool WildcardMatch(const char* pattern, const char* text)
{
    // An exhausted pattern matches only exhausted text, which makes the match cover the whole name
    // and not just its beginning.
    if (*pattern == '\0')
        return *text == '\0';
    // A star is tried first as matching nothing, then as swallowing one character while the star
    // itself stays in place. For "*.tga" against "a.tga" the first try compares "." with "a" and
    // fails, the second drops the "a" and then matches ".tga" exactly. The test for remaining text
    // ends the recursion.
    if (*pattern == '*')
        return WildcardMatch(pattern + 1, text) || (*text != '\0' && WildcardMatch(pattern, text + 1));
    // This comes after the star case on purpose: a trailing star may still match empty text, while
    // a question mark or a plain character needs something to consume.
    if (*text == '\0')
        return false;
    // The casts to unsigned char are required because tolower is undefined for negative values
    // other than EOF, and bytes above 127 are negative where char is signed. Case is folded byte
    // by byte, so multi-byte characters are not treated as units.
    const bool same = *pattern == '?' || std::tolower(static_cast<unsigned char>(*pattern)) ==
                                             std::tolower(static_cast<unsigned char>(*text));
    return same && WildcardMatch(pattern + 1, text + 1);
}

PyObject* Create(const std::string& name, int width, int height, int windowed)
{
    // Python receives a null result only together with a pending exception; any other outcome has
    // to be a real object, which is why the failure branch below looks at the error state before
    // it picks its answer.
    if (!App())
        return NoApplication();
    if (!App()->Create(nullptr, name.c_str(), width, height, windowed))
    {
        // Creation set the error naming the failed step; the keyboard step sets none.
        if (!PyErr_Occurred())
            return Py_BuildNone();
        return nullptr;
    }
    return Py_BuildNone();
}

// Calls a member of the application when there is one; without it the call does nothing.
template <auto Member, typename... A>
void OnApp(A... values)
{
    // The member is a template argument and the values are deduced from the call, so one helper
    // serves setters of different signatures. Arguments travel by value and are converted to the
    // member's own parameter types at the call.
    if (App())
        (App()->*Member)(values...);
}

void Loop()
{
    OnApp<&CPythonApplication::Loop>();
}

bool Process()
{
    // Answers false both when the application says so and when there is none, so a script looping
    // on this result also stops once the application is gone.
    return App() && App()->Process();
}

void UpdateGame()
{
    OnApp<&CPythonApplication::UpdateGame>();
}

void RenderGame()
{
    OnApp<&CPythonApplication::RenderGame>();
}

void Abort()
{
    OnApp<&CPythonApplication::Abort>();
}

void Exit()
{
    OnApp<&CPythonApplication::Exit>();
}

void Sleep(int ms)
{
    // Negative times are raised to zero before the unsigned conversion. Without that, -1 would
    // become 4294967295 milliseconds and block the calling thread for about 49 days.
    platform::SleepMilliseconds(uint32_t(std::max(ms, 0)));
}

void SetControlFP()
{
    // The 24-bit precision control belongs to the x87 unit; this program computes with SSE,
    // whose single-precision arithmetic already rounds to 24 bits.
}

void SetFPS(int value)
{
    OnApp<&CPythonApplication::SetFPS>(value);
}

void SetFrameSkip(int value)
{
    // The script passes an integer; any nonzero value counts as true.
    OnApp<&CPythonApplication::SetFrameSkip>(value != 0);
}

void SetSightRange(int value)
{
    OnApp<&CPythonApplication::SetSightRange>(value);
}

void SetMinFog(float distance)
{
    // A static member, so unlike its neighbours this takes effect even when no application object
    // exists.
    CPythonApplication::SetMinFog(distance);
}

// Seconds become whole milliseconds; a negative or unusable time leaves no living time.
void SetLivingTime(float seconds)
{
    // The product is formed in double because a float can't hold every millisecond count of long
    // times exactly. For example 2.5 seconds gives 2500.
    const double milliseconds = double(seconds) * 1000.0;
    // Written as a negated comparison so that NaN, for which every ordered comparison is false,
    // lands here with the negative times and yields 0. Values too large for 32 bits are capped in
    // the other branch before the cast, since converting an out-of-range floating value to an
    // integer is undefined.
    if (!(milliseconds > 0.0))
        SetTextTailLivingTime(0);
    else
        SetTextTailLivingTime(milliseconds >= 4294967295.0 ? UINT32_MAX : uint32_t(milliseconds));
}

void SetMouseHandler(TObject handler)
{
    // The Python object is handed on as a raw pointer, and no reference count is changed at this
    // point.
    OnApp<&CPythonApplication::SetMouseHandler>(handler.object);
}

void SetConnectData(const std::string& address, int port)
{
    if (App())
        App()->SetConnectData(address.c_str(), port);
}

PyObject* GetConnectData()
{
    std::string address;
    int port = 0;
    if (App())
        App()->GetConnectData(address, port);
    // The "N" format gives the new string's reference to the tuple, so it must not be released
    // here as well. If the string can't be built, null goes back with the exception already set.
    // Without an application the script gets an empty address and port 0.
    PyObject* text = Py_BuildText(address);
    return text ? Py_BuildValue("(Ni)", text, port) : nullptr;
}

bool RunPythonFile(const std::string& fileName)
{
    // A missing launcher counts as a failed run. The pending error has to be dealt with before
    // returning, because the interpreter rejects a normal result that arrives while an exception
    // is still set.
    CPythonLauncher* launcher = CPythonLauncher::InstancePtr();
    const bool ran = launcher && launcher->RunFile(fileName.c_str());
    // The script's own error is reported here; the caller learns only that the file failed.
    if (!ran && PyErr_Occurred())
        PyReportPendingException();
    return ran;
}

float GetTime()
{
    return App() ? App()->GetCurrentSecond() : 0.0f;
}

uint32_t GetGlobalTime()
{
    return App() ? App()->GetServerTime() : 0u;
}

uint32_t GetGlobalTimeStamp()
{
    return App() ? App()->GetServerTimeStamp() : 0u;
}

// Seconds until the given weekday, hour and minute come next; the hour and minute are optional,
// and one that cannot be read keeps its default (23:59).
uint32_t GetGlobalDays(int weekday, TArgs args)
{
    // The wrapper supplies the weekday from position 0 of the argument tuple, so the optional hour
    // and minute are read from positions 1 and 2 of the same tuple.
    int hour = 23, minute = 59;
    PyTuple_GetInteger(args.tuple, 1, &hour);
    PyTuple_GetInteger(args.tuple, 2, &minute);
    // This uses the local clock and time zone of the machine, not the server time that
    // GetGlobalTime reports. Weekdays follow tm_wday, where 0 is Sunday and 6 is Saturday.
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // Differences are folded from days to hours to minutes to seconds, and may be negative at any
    // stage. On Wednesday at 12:00:30, asking for weekday 3 with the defaults gives 11 hours and
    // 59 minutes less 30 seconds, which is 43110.
    long seconds = (((long(weekday) - local.tm_wday) * 24 + hour - local.tm_hour) * 60 + minute - local.tm_min) * 60 -
                   local.tm_sec;
    // A moment already past, or exactly now, moves to the following week; 604800 is seven days in
    // seconds. On Wednesday at 12:00:00, Monday 00:00 is -216000, which becomes 388800, or four
    // and a half days ahead. One week is enough for weekdays 0 to 6, since the difference can't
    // reach a full week back.
    if (seconds < 1)
        seconds += 604800;
    return uint32_t(seconds);
}

// The counterpart of OnApp for getters. The type of the fallback value decides the return type, so
// passing 0 makes the result an int and 0.0f makes it a float, whatever the member itself returns.
// The fallback is what scripts see while no application exists.
template <auto Member, typename R>
R FromApp(R none)
{
    return App() ? R((App()->*Member)()) : none;
}

int GetUpdateFPS()
{
    return FromApp<&CPythonApplication::GetUpdateFPS>(0);
}

int GetRenderFPS()
{
    return FromApp<&CPythonApplication::GetRenderFPS>(0);
}

int GetFaceCount()
{
    return FromApp<&CPythonApplication::GetFaceCount>(0);
}

int GetLoad()
{
    return FromApp<&CPythonApplication::GetLoad>(0);
}

int GetUpdateTime()
{
    return FromApp<&CPythonApplication::GetUpdateTime>(0);
}

float GetFaceSpeed()
{
    return FromApp<&CPythonApplication::GetFaceSpeed>(0.0f);
}

PyObject* GetRenderTime()
{
    // The tuple keeps the same shape with and without an application, so scripts can unpack it
    // unconditionally. The explicit int conversion matters because the "i" format reads an int
    // from a variable argument list, where nothing would convert it.
    if (!App())
        return Py_BuildValue("(fi)", 0.0f, 0);
    return Py_BuildValue("(fi)", App()->GetRenderTime(), int(App()->GetLastRenderMs()));
}

uint32_t GetAvailableTextureMemory()
{
    return CGraphicBase::GetAvailableTextureMemory();
}

void EnablePerformanceTime(const std::string& category, int flag)
{
    // This is the one category recognised; other names are accepted and ignored without an error.
    if (category == "RENDER_GAME")
        GetApplicationSwitches().renderPerformanceTrace = flag != 0;
}

int testGetAccumulationTime()
{
    return GetApplicationSwitches().accumulationTime;
}

void testResetAccumulationTime()
{
    GetApplicationSwitches().accumulationTime = 0;
}

int GetRandom(int a, int b)
{
    // The bounds may come in either order. The span is taken in unsigned arithmetic, where
    // wrap-around is defined, so even the widest pair works: for -5 and 10 it is 15, and for the
    // smallest and largest int it is 4294967295, which a signed subtraction would overflow. The
    // random offset is then added back to the low bound in unsigned form as well.
    const int low = std::min(a, b);
    const int high = std::max(a, b);
    const uint32_t span = uint32_t(high) - uint32_t(low);
    return int(uint32_t(low) + RandomInt(0, span));
}

int RotatingDirection(float from, float to)
{
    return GetRotatingDirection(from, to);
}

float DegreeDifference(float a, float b)
{
    return GetDegreeDifference(a, b);
}

int IsPressed(int key)
{
    return int(CInputKeyboard::IsPressed(key));
}

int GetCursor()
{
    return FromApp<&CPythonApplication::GetCursorNum>(0);
}

PyObject* SetCursor(int number)
{
    if (!App())
        return NoApplication();
    // A number the application doesn't accept is reported to the script together with its value,
    // unlike most setters here, which give no feedback.
    if (!App()->SetCursorShape(number))
        return Py_RaiseRuntimeError("Wrong Cursor Name [%d]", number);
    return Py_BuildNone();
}

void ShowCursor()
{
    OnApp<&CPythonApplication::SetCursorVisible>(true, false);
}

void HideCursor()
{
    OnApp<&CPythonApplication::SetCursorVisible>(false, false);
}

bool IsShowCursor()
{
    return App() && App()->IsCursorVisible();
}

bool IsLiarCursorOn()
{
    return App() && App()->IsLiarCursorOn();
}

void SetSoftwareCursor()
{
    OnApp<&CPythonApplication::SetCursorMode>(1);
}

void SetHardwareCursor()
{
    OnApp<&CPythonApplication::SetCursorMode>(0);
}

PyObject* GetCursorPosition()
{
    int32_t x = 0, y = 0;
    if (App())
        App()->GetUIMousePosition(x, y);
    return Py_BuildValue("(ii)", x, y);
}

// One template stands behind six script functions: pitch, rotate and zoom, each in a normal and a
// movie form. The member is chosen at compile time, and the script's direction number goes through
// unchanged.
template <void (CPythonApplication::*Member)(int)>
void CameraDirection(int direction)
{
    OnApp<Member>(direction);
}

void MovieResetCamera()
{
    OnApp<&CPythonApplication::MovieResetCamera>();
}

void EnableSpecialCameraMode()
{
    OnApp<&CPythonApplication::EnableSpecialCameraMode>();
}

void SetCamera(float distance, float pitch, float rotation, float height)
{
    OnApp<&CPythonApplication::SetCamera>(distance, pitch, rotation, height);
}

PyObject* GetCamera()
{
    // The values come back in the order SetCamera takes them: distance, pitch, rotation, height. A
    // script can therefore save this tuple and pass it back later. Without an application all four
    // are zero.
    float distance = 0.0f, pitch = 0.0f, rotation = 0.0f, height = 0.0f;
    if (App())
        App()->GetCamera(&distance, &pitch, &rotation, &height);
    return Py_BuildValue("(ffff)", distance, pitch, rotation, height);
}

float GetCameraPitch()
{
    return FromApp<&CPythonApplication::GetCameraPitch>(0.0f);
}

float GetCameraRotation()
{
    return FromApp<&CPythonApplication::GetCameraRotation>(0.0f);
}

void SetCameraSpeed(int percent)
{
    // The speed goes to two places: the application, which takes the percentage as it is, and the
    // current camera, which takes a factor, so 150 becomes 1.5. Just the camera that is current at
    // this moment receives the factor; one made current later keeps its own until this is called
    // again.
    OnApp<&CPythonApplication::SetCameraSpeed>(percent);
    if (CCameraManager* cameras = CCameraManager::InstancePtr())
        if (CCamera* camera = cameras->GetCurrentCamera())
            camera->SetSensitivity(float(percent) / 100.0f);
}

void SetCameraMaxDistance(float distance)
{
    CCamera::SetMaxDistance(distance);
}

void SetCameraSetting(int centerX, int centerY, int centerZ, int distance, int rotation, int pitch)
{
    // Mind the argument order: rotation comes before pitch here, whereas SetCamera takes pitch
    // before rotation. The fields are assigned by name to keep that difference from mattering
    // further on. The script supplies whole numbers, so fractions can't be given through this
    // call.
    SCameraSetting setting;
    setting.centerX = float(centerX);
    setting.centerY = float(centerY);
    setting.centerZ = float(centerZ);
    setting.distance = float(distance);
    setting.rotation = float(rotation);
    setting.pitch = float(pitch);
    if (App())
        App()->SetCameraSetting(setting);
}

void SetDefaultCamera()
{
    OnApp<&CPythonApplication::SetDefaultCamera>();
}

bool LoadCameraSetting(const std::string& fileName)
{
    return App() && App()->LoadCameraSetting(fileName.c_str());
}

void SaveCameraSetting(const std::string& fileName)
{
    if (App())
        App()->SaveCameraSetting(fileName.c_str());
}

void SetCenterPosition(float x, float y, float z)
{
    // The sign of y is flipped on the way in, so a script's (100, 200, 0) reaches the application
    // as (100, -200, 0). SetGlobalCenterPosition hands over its converted y without this flip.
    OnApp<&CPythonApplication::SetCenterPosition>(x, -y, z);
}

void SetGlobalCenterPosition(int x, int y)
{
    // Both the application and the background are needed, the background because it converts the
    // coordinates and knows the terrain. If either is absent, the centre stays where it was.
    CPythonBackground* background = CPythonBackground::InstancePtr();
    if (!App() || !background)
        return;
    // The conversion overwrites its arguments, so it works on copies. It has to come before the
    // height lookup, which expects local coordinates, and the height then serves as the z of the
    // new centre.
    int32_t localX = x, localY = y;
    background->GlobalPositionToLocalPosition(localX, localY);
    const float height = background->GetTerrainHeight(float(localX), float(localY));
    App()->SetCenterPosition(float(localX), float(localY), height);
}

bool IsExistFile(const std::string& name)
{
    // Asks the pack system, and answers false while there is no pack manager. IsFileExist below is
    // a different question: it looks on the disk.
    CLumoPackManager* packs = CLumoPackManager::InstancePtr();
    return packs && packs->IsExistInPack(name.c_str());
}

bool IsFileExist(const std::string& name)
{
    // The path check runs first, so a name outside the client folder is answered with false and
    // the disk isn't consulted.
    return IsClientRelativePath(name) && platform::PathExists(name.c_str());
}

PyObject* GetFileList(std::string pattern)
{
    PyObject* list = PyList_New(0);
    if (!list)
        return nullptr;
    // A refused pattern gives an empty list and a log entry rather than an exception, so a script
    // sees the same result as for a folder with no matches.
    if (!IsClientRelativePath(pattern))
    {
        TraceError("app.GetFileList: refused pattern outside the client folder");
        return list;
    }
    // With one kind of separator a single search finds the last folder boundary. "shots\*.jpg"
    // becomes folder "shots" and file pattern "*.jpg"; a pattern without a separator is applied to
    // the current folder. Just the last part is matched as a wildcard, and wildcards in the folder
    // part are not expanded here.
    std::replace(pattern.begin(), pattern.end(), '\\', '/');
    const std::size_t slash = pattern.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : pattern.substr(0, slash);
    const std::string filePattern = slash == std::string::npos ? pattern : pattern.substr(slash + 1);
    std::vector<platform::DirectoryEntry> entries;
    platform::ListDirectory(folder.c_str(), entries);
    for (const platform::DirectoryEntry& entry : entries)
    {
        if (!WildcardMatch(filePattern.c_str(), entry.name.c_str()))
            continue;
        PyObject* name = Py_BuildText(entry.name);
        // On failure both references held here are given up before null is returned. The name may
        // be null itself, which is why it needs Py_XDECREF, while the list is known to exist.
        if (!name || PyList_Append(list, name) != 0)
        {
            Py_XDECREF(name);
            Py_DECREF(list);
            return nullptr;
        }
        // PyList_Append takes a reference of its own, so the one created for this entry must be
        // dropped or each name would leak.
        Py_DECREF(name);
    }
    return list;
}

int OpenTextFile(const std::string& name)
{
    auto loader = std::make_unique<CMemoryTextFileLoader>();
    CMappedFile file;
    const void* data = nullptr;
    CLumoPackManager* packs = CLumoPackManager::InstancePtr();
    // A file that can't be found still receives a valid handle, with a loader to which nothing was
    // bound. The handle therefore tells a script nothing about success.
    if (packs && packs->Get(file, name.c_str(), &data))
        loader->Bind(int(file.Size()), data);
    const int handle = s_nextTextFileHandle++;
    TextFiles()[handle] = std::move(loader);
    return handle;
}

CMemoryTextFileLoader* FindTextFile(int handle)
{
    // The map keeps ownership of the returned loader; the pointer is good only until the handle is
    // closed, so callers use it at once and don't store it.
    const auto found = TextFiles().find(handle);
    return found == TextFiles().end() ? nullptr : found->second.get();
}

// An unknown handle answers None, as a bad argument does.
PyObject* GetTextFileLineCount(int handle)
{
    CMemoryTextFileLoader* file = FindTextFile(handle);
    if (!file)
        return Py_RaiseRuntimeError(nullptr);
    return BuildResult(int(file->GetLineCount()));
}

PyObject* GetTextFileLine(int handle, int index)
{
    CMemoryTextFileLoader* file = FindTextFile(handle);
    if (!file)
        return Py_RaiseRuntimeError(nullptr);
    // Lines are numbered from 0. An index outside the file gives empty text, the same answer as a
    // blank line, so scripts should take their loop limit from GetTextFileLineCount. The negative
    // test precedes the cast, which would turn -1 into a huge unsigned number.
    if (index < 0 || std::size_t(index) >= file->GetLineCount())
        return Py_BuildText("");
    return Py_BuildText(file->GetLineString(std::size_t(index)));
}

void CloseTextFile(int handle)
{
    // Destroys the loader along with the entry. Closing an unknown or already closed handle is
    // harmless, since erasing an absent key does nothing.
    TextFiles().erase(handle);
}

PyObject* GetImageInfo(const std::string& name)
{
    CMappedFile file;
    const void* data = nullptr;
    platform::TImageInfo info;
    CLumoPackManager* packs = CLumoPackManager::InstancePtr();
    // The order of the tests matters: the data pointer and size are meaningful only after the pack
    // lookup succeeds. The first number of the tuple tells success, 1 or 0, followed by width and
    // height, so a script must check it before trusting the sizes.
    if (!packs || !packs->Get(file, name.c_str(), &data) || !platform::GetImageInfoFromMemory(data, file.Size(), &info))
        return Py_BuildValue("(iii)", 0, 0, 0);
    return Py_BuildValue("(iII)", 1, info.width, info.height);
}

// The default code page is chosen at start-up; before that the locale's stands for it.
unsigned TextCodePage()
{
    const unsigned codePage = GetDefaultCodePage();
    return platform::IsKnownCodePage(codePage) ? codePage : unsigned(LocaleService_GetCodePage());
}

// A length asked of something that is no text is 0.
PyObject* ZeroOnBadArgument()
{
    // The failed argument conversion may have left an exception pending, and returning a number
    // with one still set would be an error to the interpreter.
    PyErr_Clear();
    return BuildResult(0);
}

int GetTextLength(const std::string& text)
{
    // A null buffer of size 0 asks for the number of UTF-16 units without converting anything. The
    // length -1 passes the text as zero-terminated, so anything after an embedded zero byte is not
    // counted. A negative answer is reported as 0.
    const int units = platform::MultiByteToWideChar(TextCodePage(), text.c_str(), -1, nullptr, 0);
    return std::max(units, 0);
}

// The width of the text in the default font: the glyph advances summed, up to the next pixel.
int GetTextWidth(const std::string& text)
{
    CGraphicText* font = GetDefaultFontResource();
    if (!font || font->IsEmpty())
        return 0;
    const unsigned codePage = TextCodePage();
    // Conversion takes two passes: the first measures, the second fills a buffer of that size.
    // Here the byte count is passed explicitly, so no terminator takes part in the width. The
    // lower limit of 0 keeps a negative result from turning into an enormous buffer size.
    const int units = platform::MultiByteToWideChar(codePage, text.data(), int(text.size()), nullptr, 0);
    std::u16string wide(size_t(std::max(units, 0)), u'\0');
    if (units > 0)
        platform::MultiByteToWideChar(codePage, text.data(), int(text.size()), wide.data(), units);
    CGraphicFontTexture* glyphs = font->GetFontTexturePointer();
    float width = 0.0f;
    // Advances are added one UTF-16 unit at a time, and a unit without a glyph adds nothing.
    for (const char16_t ch : wide)
        if (const TCharacterInfo* glyph = glyphs->GetCharacterInfo(uint16_t(codePage), ch))
            width += glyph->advance;
    // Rounding happens once, after the sum. Advances of 7.25 and 6.5 give 13.75 and so 14, where
    // rounding each glyph first would give 15 and let the error grow with the length of the text.
    return int(std::ceil(width));
}

void SetFontName(const std::string& name)
{
    SetDefaultFontName(name.c_str());
}

std::string GetLocaleServiceName()
{
    return LocaleService_GetServiceName();
}

std::string GetLocaleName()
{
    return LocaleService_GetName();
}

std::string GetLocalePath()
{
    return LocaleService_GetPath();
}

int GetLocaleCodePage()
{
    return LocaleService_GetCodePage();
}

void ForceSetLocale(const std::string& name, const std::string& path)
{
    LocaleService_ForceSetLocale(name.c_str(), path.c_str());
}

PyObject* LoadLocaleAddr(const std::string& name)
{
    CLumoPackManager* packs = CLumoPackManager::InstancePtr();
    // The name has to pass the path check before it reaches the pack manager. Failures in this
    // function are logged and answered with None, so a script tests for None and needn't catch an
    // exception.
    if (!packs || !IsClientRelativePath(name))
    {
        TraceError("LoadLocaleAddr: %s cannot be read", name.c_str());
        return Py_BuildNone();
    }
    CMappedFile file;
    const void* data = nullptr;
    if (!packs->Get(file, name.c_str(), &data))
    {
        TraceError("LoadLocaleAddr: %s cannot be read", name.c_str());
        return Py_BuildNone();
    }
    std::string text;
    // Every failed result leaves the function from inside the switch; only Ok gets past it to the
    // return below. There is no default branch, which lets a compiler warn when a new result is
    // added and not handled.
    switch (CLocaleAddressFile::Decode(data, file.Size(), text))
    {
    case CLocaleAddressFile::EResult::NotWholeBlocks:
        TraceError("LoadLocaleAddr: %s is not a whole number of 8-byte blocks", name.c_str());
        return Py_BuildNone();
    case CLocaleAddressFile::EResult::LengthTooLarge:
        TraceError("LoadLocaleAddr: %s states more bytes than it holds", name.c_str());
        return Py_BuildNone();
    case CLocaleAddressFile::EResult::Ok: break;
    }
    // The content goes back as a bytes object and not as text, so no character decoding is applied
    // and zero bytes survive. The length is passed explicitly for the same reason.
    return PyBytes_FromStringAndSize(text.data(), Py_ssize_t(text.size()));
}

bool IsRADEVIR()
{
    return LocaleService_IsQuor();
}

void SetRADEVIR(int value)
{
    LocaleService_SetRADEVIR(value != 0);
}

void SetSymbolPath(const std::string& name)
{
    SetGuildSymbolPath(name.c_str());
}

// The base name of the guild-mark atlas files: the part before ".tga", at most 255 characters.
void SetGuildMarkPath(std::string path)
{
    // The first ".tga" in the path ends the base name, and the comparison is case-sensitive.
    // "mark/guild.tga" becomes "mark/guild", while a path ending in ".TGA" is kept whole. The cut
    // to 255 comes afterwards, so the extension doesn't count toward the limit.
    const std::size_t extension = path.find(".tga");
    if (extension != std::string::npos)
        path.resize(extension);
    if (path.size() > 255)
        path.resize(255);
    if (CGuildMarkManager* marks = CGuildMarkManager::InstancePtr())
        marks->SetMarkPath(path);
}

bool LoadLocaleData(const std::string& path)
{
    return App() && App()->LoadLocaleData(path.c_str());
}

std::string GetInfo(int kind)
{
    // The application fills in the string; without one the script gets empty text rather than
    // None.
    std::string text;
    if (App())
        App()->GetInfo(kind, &text);
    return text;
}

bool IsDevStage()
{
    // The three stage questions have fixed answers: not a development stage, not a test stage, but
    // live. They don't depend on kDevelopmentBuild or on the test server flag below.
    return false;
}

bool IsTestStage()
{
    return false;
}

bool IsLiveStage()
{
    return true;
}

void EnableTestServerFlag()
{
    // The flag can only be raised from scripts; no function in this module lowers it again.
    GetApplicationSwitches().testServerFlag = 1;
}

int IsEnableTestServerFlag()
{
    return GetApplicationSwitches().testServerFlag;
}

// The display switches the scripts set as integers.
template <int SApplicationSwitches::*Switch>
void SetSwitch(int value)
{
    // The integer is stored exactly as given and not reduced to 0 or 1, because one of the members
    // set this way, twoHandedWeaponAttackSpeedDecrease, is an amount and not a flag.
    GetApplicationSwitches().*Switch = value;
}

int IsVisibleNotice()
{
    return GetApplicationSwitches().visibleNotice;
}

void SetSpecularSpeed(double speed)
{
    GetApplicationSwitches().specularSpeed = speed;
}

void testSetSpecularColor(float r, float g, float b)
{
    // The colour is recorded twice, in the switches with a fixed alpha of 1 and in the material
    // class. Both have to be updated together, or the recorded colour would no longer agree with
    // the one given to the material.
    float* colour = GetApplicationSwitches().testSpecularColor;
    colour[0] = r;
    colour[1] = g;
    colour[2] = b;
    colour[3] = 1.0f;
    CGrannyMaterial::SetSpecularColor(r, g, b);
}

// The first column is the name scripts use, and it doesn't always match the function:
// GetDefaultCodePage answers the locale's code page, and SetTextTailLivingTime calls
// SetLivingTime. GetTextLength has its own bad-argument handler, which answers 0. There is no
// closing null entry, since AppModuleMethodTable adds one after all parts are joined. A new
// function has to be listed here before scripts can see it.
constexpr PyMethodDef kShellMethods[] = {
    {"Abort", BindOrNone<Abort>, METH_VARARGS, nullptr},
    {"CloseTextFile", BindOrNone<CloseTextFile>, METH_VARARGS, nullptr},
    {"Create", BindOrNone<Create>, METH_VARARGS, nullptr},
    {"EnablePerformanceTime", BindOrNone<EnablePerformanceTime>, METH_VARARGS, nullptr},
    {"EnableSpecialCameraMode", BindOrNone<EnableSpecialCameraMode>, METH_VARARGS, nullptr},
    {"EnableTestServerFlag", BindOrNone<EnableTestServerFlag>, METH_VARARGS, nullptr},
    {"Exit", BindOrNone<Exit>, METH_VARARGS, nullptr},
    {"ForceSetLocale", BindOrNone<ForceSetLocale>, METH_VARARGS, nullptr},
    {"GetAvailableTextureMemory", BindOrNone<GetAvailableTextureMemory>, METH_VARARGS, nullptr},
    {"GetCamera", BindOrNone<GetCamera>, METH_VARARGS, nullptr},
    {"GetCameraPitch", BindOrNone<GetCameraPitch>, METH_VARARGS, nullptr},
    {"GetCameraRotation", BindOrNone<GetCameraRotation>, METH_VARARGS, nullptr},
    {"GetConnectData", BindOrNone<GetConnectData>, METH_VARARGS, nullptr},
    {"GetCursor", BindOrNone<GetCursor>, METH_VARARGS, nullptr},
    {"GetCursorPosition", BindOrNone<GetCursorPosition>, METH_VARARGS, nullptr},
    {"GetDefaultCodePage", BindOrNone<GetLocaleCodePage>, METH_VARARGS, nullptr},
    {"GetDegreeDifference", BindOrNone<DegreeDifference>, METH_VARARGS, nullptr},
    {"GetFaceCount", BindOrNone<GetFaceCount>, METH_VARARGS, nullptr},
    {"GetFaceSpeed", BindOrNone<GetFaceSpeed>, METH_VARARGS, nullptr},
    {"GetFileList", BindOrNone<GetFileList>, METH_VARARGS, nullptr},
    {"GetGlobalDays", BindOrNone<GetGlobalDays>, METH_VARARGS, nullptr},
    {"GetGlobalTime", BindOrNone<GetGlobalTime>, METH_VARARGS, nullptr},
    {"GetGlobalTimeStamp", BindOrNone<GetGlobalTimeStamp>, METH_VARARGS, nullptr},
    {"GetImageInfo", BindOrNone<GetImageInfo>, METH_VARARGS, nullptr},
    {"GetInfo", BindOrNone<GetInfo>, METH_VARARGS, nullptr},
    {"LoadLocaleData", BindOrNone<LoadLocaleData>, METH_VARARGS, nullptr},
    {"GetLoad", BindOrNone<GetLoad>, METH_VARARGS, nullptr},
    {"GetLocaleName", BindOrNone<GetLocaleName>, METH_VARARGS, nullptr},
    {"GetLocalePath", BindOrNone<GetLocalePath>, METH_VARARGS, nullptr},
    {"GetLocaleServiceName", BindOrNone<GetLocaleServiceName>, METH_VARARGS, nullptr},
    {"GetRandom", BindOrNone<GetRandom>, METH_VARARGS, nullptr},
    {"GetRenderFPS", BindOrNone<GetRenderFPS>, METH_VARARGS, nullptr},
    {"GetRenderTime", BindOrNone<GetRenderTime>, METH_VARARGS, nullptr},
    {"GetRotatingDirection", BindOrNone<RotatingDirection>, METH_VARARGS, nullptr},
    {"GetTextFileLine", BindOrNone<GetTextFileLine>, METH_VARARGS, nullptr},
    {"GetTextFileLineCount", BindOrNone<GetTextFileLineCount>, METH_VARARGS, nullptr},
    {"GetTextLength", Bind<ZeroOnBadArgument, GetTextLength>, METH_VARARGS, nullptr},
    {"GetTextWidth", BindOrNone<GetTextWidth>, METH_VARARGS, nullptr},
    {"GetTime", BindOrNone<GetTime>, METH_VARARGS, nullptr},
    {"GetUpdateFPS", BindOrNone<GetUpdateFPS>, METH_VARARGS, nullptr},
    {"GetUpdateTime", BindOrNone<GetUpdateTime>, METH_VARARGS, nullptr},
    {"HideCursor", BindOrNone<HideCursor>, METH_VARARGS, nullptr},
    {"IsRADEVIR", BindOrNone<IsRADEVIR>, METH_VARARGS, nullptr},
    {"IsDevStage", BindOrNone<IsDevStage>, METH_VARARGS, nullptr},
    {"IsEnableTestServerFlag", BindOrNone<IsEnableTestServerFlag>, METH_VARARGS, nullptr},
    {"IsExistFile", BindOrNone<IsExistFile>, METH_VARARGS, nullptr},
    {"IsFileExist", BindOrNone<IsFileExist>, METH_VARARGS, nullptr},
    {"IsLiarCursorOn", BindOrNone<IsLiarCursorOn>, METH_VARARGS, nullptr},
    {"IsLiveStage", BindOrNone<IsLiveStage>, METH_VARARGS, nullptr},
    {"IsPressed", BindOrNone<IsPressed>, METH_VARARGS, nullptr},
    {"IsShowCursor", BindOrNone<IsShowCursor>, METH_VARARGS, nullptr},
    {"IsTestStage", BindOrNone<IsTestStage>, METH_VARARGS, nullptr},
    {"IsVisibleNotice", BindOrNone<IsVisibleNotice>, METH_VARARGS, nullptr},
    {"LoadCameraSetting", BindOrNone<LoadCameraSetting>, METH_VARARGS, nullptr},
    {"LoadLocaleAddr", BindOrNone<LoadLocaleAddr>, METH_VARARGS, nullptr},
    {"Loop", BindOrNone<Loop>, METH_VARARGS, nullptr},
    {"MoviePitchCamera", BindOrNone<CameraDirection<&CPythonApplication::MoviePitchCamera>>, METH_VARARGS, nullptr},
    {"MovieResetCamera", BindOrNone<MovieResetCamera>, METH_VARARGS, nullptr},
    {"MovieRotateCamera", BindOrNone<CameraDirection<&CPythonApplication::MovieRotateCamera>>, METH_VARARGS, nullptr},
    {"MovieZoomCamera", BindOrNone<CameraDirection<&CPythonApplication::MovieZoomCamera>>, METH_VARARGS, nullptr},
    {"OpenTextFile", BindOrNone<OpenTextFile>, METH_VARARGS, nullptr},
    {"PitchCamera", BindOrNone<CameraDirection<&CPythonApplication::PitchCamera>>, METH_VARARGS, nullptr},
    {"Process", BindOrNone<Process>, METH_VARARGS, nullptr},
    {"RenderGame", BindOrNone<RenderGame>, METH_VARARGS, nullptr},
    {"RotateCamera", BindOrNone<CameraDirection<&CPythonApplication::RotateCamera>>, METH_VARARGS, nullptr},
    {"RunPythonFile", BindOrNone<RunPythonFile>, METH_VARARGS, nullptr},
    {"SaveCameraSetting", BindOrNone<SaveCameraSetting>, METH_VARARGS, nullptr},
    {"SetArmorSpecularEnable", BindOrNone<SetSwitch<&SApplicationSwitches::armorSpecularEnable>>, METH_VARARGS,
     nullptr},
    {"SetRADEVIR", BindOrNone<SetRADEVIR>, METH_VARARGS, nullptr},
    {"SetCamera", BindOrNone<SetCamera>, METH_VARARGS, nullptr},
    {"SetCameraMaxDistance", BindOrNone<SetCameraMaxDistance>, METH_VARARGS, nullptr},
    {"SetCameraSetting", BindOrNone<SetCameraSetting>, METH_VARARGS, nullptr},
    {"SetCameraSpeed", BindOrNone<SetCameraSpeed>, METH_VARARGS, nullptr},
    {"SetCenterPosition", BindOrNone<SetCenterPosition>, METH_VARARGS, nullptr},
    {"SetGlobalCenterPosition", BindOrNone<SetGlobalCenterPosition>, METH_VARARGS, nullptr},
    {"SetConnectData", BindOrNone<SetConnectData>, METH_VARARGS, nullptr},
    {"SetControlFP", BindOrNone<SetControlFP>, METH_VARARGS, nullptr},
    {"SetCursor", BindOrNone<SetCursor>, METH_VARARGS, nullptr},
    {"SetDefaultCamera", BindOrNone<SetDefaultCamera>, METH_VARARGS, nullptr},
    {"SetDefaultFontName", BindOrNone<SetFontName>, METH_VARARGS, nullptr},
    {"SetFPS", BindOrNone<SetFPS>, METH_VARARGS, nullptr},
    {"SetFrameSkip", BindOrNone<SetFrameSkip>, METH_VARARGS, nullptr},
    {"SetGuildMarkPath", BindOrNone<SetGuildMarkPath>, METH_VARARGS, nullptr},
    {"SetGuildSymbolPath", BindOrNone<SetSymbolPath>, METH_VARARGS, nullptr},
    {"SetHairColorEnable", BindOrNone<SetSwitch<&SApplicationSwitches::hairColorEnable>>, METH_VARARGS, nullptr},
    {"SetHardwareCursor", BindOrNone<SetHardwareCursor>, METH_VARARGS, nullptr},
    {"SetMinFog", BindOrNone<SetMinFog>, METH_VARARGS, nullptr},
    {"SetMouseHandler", BindOrNone<SetMouseHandler>, METH_VARARGS, nullptr},
    {"SetRideHorseEnable", BindOrNone<SetSwitch<&SApplicationSwitches::rideHorseEnable>>, METH_VARARGS, nullptr},
    {"SetSightRange", BindOrNone<SetSightRange>, METH_VARARGS, nullptr},
    {"SetSkillEffectUpgradeEnable", BindOrNone<SetSwitch<&SApplicationSwitches::skillEffectUpgradeEnable>>,
     METH_VARARGS, nullptr},
    {"SetSoftwareCursor", BindOrNone<SetSoftwareCursor>, METH_VARARGS, nullptr},
    {"SetSpecularSpeed", BindOrNone<SetSpecularSpeed>, METH_VARARGS, nullptr},
    {"SetTextTailLivingTime", BindOrNone<SetLivingTime>, METH_VARARGS, nullptr},
    {"SetTwoHandedWeaponAttSpeedDecreaseValue",
     BindOrNone<SetSwitch<&SApplicationSwitches::twoHandedWeaponAttackSpeedDecrease>>, METH_VARARGS, nullptr},
    {"SetVisibleNotice", BindOrNone<SetSwitch<&SApplicationSwitches::visibleNotice>>, METH_VARARGS, nullptr},
    {"SetWeaponSpecularEnable", BindOrNone<SetSwitch<&SApplicationSwitches::weaponSpecularEnable>>, METH_VARARGS,
     nullptr},
    {"ShowCursor", BindOrNone<ShowCursor>, METH_VARARGS, nullptr},
    {"Sleep", BindOrNone<Sleep>, METH_VARARGS, nullptr},
    {"UpdateGame", BindOrNone<UpdateGame>, METH_VARARGS, nullptr},
    {"ZoomCamera", BindOrNone<CameraDirection<&CPythonApplication::ZoomCamera>>, METH_VARARGS, nullptr},
    {"testGetAccumulationTime", BindOrNone<testGetAccumulationTime>, METH_VARARGS, nullptr},
    {"testResetAccumulationTime", BindOrNone<testResetAccumulationTime>, METH_VARARGS, nullptr},
    {"testSetSpecularColor", BindOrNone<testSetSpecularColor>, METH_VARARGS, nullptr},
};

std::vector<SConstant>& ConstantTable()
{
    // Built once, on the first call, by copying the general constants and then the feature
    // switches into one contiguous table. AppModuleConstants hands out a view into this vector, so
    // its contents must not be resized afterwards.
    static std::vector<SConstant> table = [] {
        std::vector<SConstant> all(std::begin(kConstants), std::end(kConstants));
        all.insert(all.end(), std::begin(kFeatureSwitches), std::end(kFeatureSwitches));
        return all;
    }();
    return table;
}

// CPython keeps a pointer to the definition, so it has to outlive the module. The method pointer
// starts out null and is filled in by initapp. The size of -1 declares that the module keeps its
// state in globals and so doesn't support several sub-interpreters.
PyModuleDef s_appModule = {PyModuleDef_HEAD_INIT, "app", nullptr, -1, nullptr, nullptr, nullptr, nullptr, nullptr};
} // namespace

std::span<const PyMethodDef> AppModuleShellMethods()
{
    // A view of static data, which stays valid for the whole run of the program.
    return kShellMethods;
}

PyMethodDef* AppModuleMethodTable(std::initializer_list<std::span<const PyMethodDef>> parts)
{
    // The table is static because CPython's function objects point straight at these entries and
    // don't copy them. There is only one such table: another call clears and refills it, and a
    // pointer from an earlier call must not be used after that.
    static std::vector<PyMethodDef> table;
    table.clear();
    // Entries without a name are skipped, so a part that carries its own closing null entry can't
    // cut the joined table short. A part of two methods plus a terminator joined with a part of
    // three gives five entries.
    for (const std::span<const PyMethodDef>& part : parts)
        for (const PyMethodDef& method : part)
            if (method.ml_name)
                table.push_back(method);
    // CPython finds the end of a method table by its null name, so this entry must come last. The
    // address is taken only after the final push_back, because growth can move the vector's
    // storage.
    table.push_back(PyMethodDef{nullptr, nullptr, 0, nullptr});
    return table.data();
}

std::span<const scriptbind::SConstant> AppModuleConstants()
{
    return ConstantTable();
}

PyObject* initapp()
{
    // The methods must be in place before the next line, as the module's functions are created
    // from the definition at that point. The return value is the new module, or whatever the
    // creation helper reports on failure.
    s_appModule.m_methods =
        AppModuleMethodTable({AppModuleShellMethods(), AppModuleWebAndTVMethods(), AppModuleUserStoreMethods()});
    return scriptbind::CreateModuleWithConstants(s_appModule, AppModuleConstants());
}
