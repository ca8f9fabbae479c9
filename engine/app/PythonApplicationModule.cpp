#include "config/ApplicationSwitches.h"
#include "config/ClientPath.h"
#include "config/LocaleService.h"
#include "app/LocaleAddressFile.h"
#include "app/PythonApplication.h"
#include "app/PythonApplicationModule.h"
#include "app/PythonApplicationWebTV.h"
#include "script/PythonBinding.h"
#include "app/ScriptHostModules.h"
#include "app/PythonLauncher.h"
#include "config/ShellTables.h"
#include "graphics/DefaultFont.h"
#include "base/Charset.h"
#include "base/Degree.h"
#include "base/LogFile.h"
#include "base/LumoPackManager.h"
#include "base/MappedFile.h"
#include "base/MemoryTextFileLoader.h"
#include "base/Random.h"
#include "gamedata/PythonTextTail.h"
#include "graphics/Camera.h"
#include "graphics/GraphicBase.h"
#include "graphics/GraphicText.h"
#include "model/GrannyMaterial.h"
#include "platform/file/Directory.h"
#include "platform/gfx/ImageFile.h"
#include "platform/text/WideConversion.h"
#include "platform/time/Clock.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <cctype>
#include <cmath>
#include <ctime>
#include <map>
#include <memory>
#include <vector>
#include "world/PythonBackground.h"

namespace
{
struct SIntConstant
{
    const char* name;
    long value;
};

// Feature switches the scripts test to decide which features exist.
constexpr SIntConstant kFeatureSwitches[] = {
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

constexpr SIntConstant kConstants[] = {
    {"INFO_ACTOR", 0}, {"INFO_EFFECT", 1}, {"INFO_ITEM", 2}, {"INFO_TEXTTAIL", 3},
    {"DEGREE_DIRECTION_SAME", 0}, {"DEGREE_DIRECTION_RIGHT", 1}, {"DEGREE_DIRECTION_LEFT", 2},
    {"VK_LEFT", 37}, {"VK_RIGHT", 39}, {"VK_UP", 38}, {"VK_DOWN", 40}, {"VK_HOME", 36}, {"VK_END", 35}, {"VK_DELETE", 46},
    {"DIK_ESCAPE", platform::DIK_ESCAPE}, {"DIK_ESC", platform::DIK_ESCAPE}, {"DIK_1", platform::DIK_1},
    {"DIK_2", platform::DIK_2}, {"DIK_3", platform::DIK_3}, {"DIK_4", platform::DIK_4}, {"DIK_5", platform::DIK_5},
    {"DIK_6", platform::DIK_6}, {"DIK_7", platform::DIK_7}, {"DIK_8", platform::DIK_8}, {"DIK_9", platform::DIK_9},
    {"DIK_0", platform::DIK_0}, {"DIK_MINUS", platform::DIK_MINUS}, {"DIK_EQUALS", platform::DIK_EQUALS},
    {"DIK_BACK", platform::DIK_BACK}, {"DIK_TAB", platform::DIK_TAB}, {"DIK_Q", platform::DIK_Q},
    {"DIK_W", platform::DIK_W}, {"DIK_E", platform::DIK_E}, {"DIK_R", platform::DIK_R}, {"DIK_T", platform::DIK_T},
    {"DIK_Y", platform::DIK_Y}, {"DIK_U", platform::DIK_U}, {"DIK_I", platform::DIK_I}, {"DIK_O", platform::DIK_O},
    {"DIK_P", platform::DIK_P}, {"DIK_LBRACKET", platform::DIK_LBRACKET}, {"DIK_RBRACKET", platform::DIK_RBRACKET},
    {"DIK_RETURN", platform::DIK_RETURN}, {"DIK_LCONTROL", platform::DIK_LCONTROL}, {"DIK_A", platform::DIK_A},
    {"DIK_S", platform::DIK_S}, {"DIK_D", platform::DIK_D}, {"DIK_F", platform::DIK_F}, {"DIK_G", platform::DIK_G},
    {"DIK_H", platform::DIK_H}, {"DIK_J", platform::DIK_J}, {"DIK_K", platform::DIK_K}, {"DIK_L", platform::DIK_L},
    {"DIK_SEMICOLON", platform::DIK_SEMICOLON}, {"DIK_APOSTROPHE", platform::DIK_APOSTROPHE},
    {"DIK_GRAVE", platform::DIK_GRAVE}, {"DIK_LSHIFT", platform::DIK_LSHIFT}, {"DIK_BACKSLASH", platform::DIK_BACKSLASH},
    {"DIK_Z", platform::DIK_Z}, {"DIK_X", platform::DIK_X}, {"DIK_C", platform::DIK_C}, {"DIK_V", platform::DIK_V},
    {"DIK_B", platform::DIK_B}, {"DIK_N", platform::DIK_N}, {"DIK_M", platform::DIK_M}, {"DIK_COMMA", platform::DIK_COMMA},
    {"DIK_PERIOD", platform::DIK_PERIOD}, {"DIK_SLASH", platform::DIK_SLASH}, {"DIK_RSHIFT", platform::DIK_RSHIFT},
    {"DIK_MULTIPLY", platform::DIK_MULTIPLY}, {"DIK_LALT", platform::DIK_LMENU}, {"DIK_SPACE", platform::DIK_SPACE},
    {"DIK_CAPITAL", platform::DIK_CAPITAL}, {"DIK_F1", platform::DIK_F1}, {"DIK_F2", platform::DIK_F2},
    {"DIK_F3", platform::DIK_F3}, {"DIK_F4", platform::DIK_F4}, {"DIK_F5", platform::DIK_F5}, {"DIK_F6", platform::DIK_F6},
    {"DIK_F7", platform::DIK_F7}, {"DIK_F8", platform::DIK_F8}, {"DIK_F9", platform::DIK_F9},
    {"DIK_F10", platform::DIK_F10}, {"DIK_NUMLOCK", platform::DIK_NUMLOCK}, {"DIK_SCROLL", platform::DIK_SCROLL},
    {"DIK_NUMPAD7", platform::DIK_NUMPAD7}, {"DIK_NUMPAD8", platform::DIK_NUMPAD8}, {"DIK_NUMPAD9", platform::DIK_NUMPAD9},
    {"DIK_SUBTRACT", platform::DIK_SUBTRACT}, {"DIK_NUMPAD4", platform::DIK_NUMPAD4},
    {"DIK_NUMPAD5", platform::DIK_NUMPAD5}, {"DIK_NUMPAD6", platform::DIK_NUMPAD6}, {"DIK_ADD", platform::DIK_ADD},
    {"DIK_NUMPAD1", platform::DIK_NUMPAD1}, {"DIK_NUMPAD2", platform::DIK_NUMPAD2}, {"DIK_NUMPAD3", platform::DIK_NUMPAD3},
    {"DIK_NUMPAD0", platform::DIK_NUMPAD0}, {"DIK_DECIMAL", platform::DIK_DECIMAL}, {"DIK_F11", platform::DIK_F11},
    {"DIK_F12", platform::DIK_F12}, {"DIK_NEXTTRACK", platform::DIK_NEXTTRACK},
    {"DIK_NUMPADENTER", platform::DIK_NUMPADENTER}, {"DIK_RCONTROL", platform::DIK_RCONTROL},
    {"DIK_MUTE", platform::DIK_MUTE}, {"DIK_CALCULATOR", platform::DIK_CALCULATOR},
    {"DIK_PLAYPAUSE", platform::DIK_PLAYPAUSE}, {"DIK_MEDIASTOP", platform::DIK_MEDIASTOP},
    {"DIK_VOLUMEDOWN", platform::DIK_VOLUMEDOWN}, {"DIK_VOLUMEUP", platform::DIK_VOLUMEUP},
    {"DIK_WEBHOME", platform::DIK_WEBHOME}, {"DIK_NUMPADCOMMA", platform::DIK_NUMPADCOMMA},
    {"DIK_DIVIDE", platform::DIK_DIVIDE}, {"DIK_SYSRQ", platform::DIK_SYSRQ}, {"DIK_RALT", platform::DIK_RMENU},
    {"DIK_PAUSE", platform::DIK_PAUSE}, {"DIK_HOME", platform::DIK_HOME}, {"DIK_UP", platform::DIK_UP},
    {"DIK_PGUP", platform::DIK_PRIOR}, {"DIK_LEFT", platform::DIK_LEFT}, {"DIK_RIGHT", platform::DIK_RIGHT},
    {"DIK_END", platform::DIK_END}, {"DIK_DOWN", platform::DIK_DOWN}, {"DIK_PGDN", platform::DIK_NEXT},
    {"DIK_INSERT", platform::DIK_INSERT}, {"DIK_DELETE", platform::DIK_DELETE}, {"DIK_LWIN", platform::DIK_LWIN},
    {"DIK_RWIN", platform::DIK_RWIN}, {"DIK_APPS", platform::DIK_APPS},
    {"NORMAL", 0}, {"ATTACK", 1}, {"TARGET", 2}, {"TALK", 3}, {"CANT_GO", 4}, {"PICK", 5}, {"DOOR", 6}, {"CHAIR", 7},
    {"MAGIC", 8}, {"BUY", 9}, {"SELL", 10}, {"CAMERA_ROTATE", 11}, {"HSIZE", 12}, {"VSIZE", 13}, {"HVSIZE", 14},
    {"CAMERA_TO_POSITIVE", 1}, {"CAMERA_TO_NEGATIVE", -1}, {"CAMERA_STOP", 0},
};

CPythonApplication* App()
{
    return CPythonApplication::InstancePtr();
}

PyObject* NoApplication()
{
    return Py_RaiseRuntimeError("no application object");
}

// Text files opened by scripts, by handle; a handle that was never handed out or was closed
// is refused.
std::map<int, std::unique_ptr<CMemoryTextFileLoader>>& TextFiles()
{
    static std::map<int, std::unique_ptr<CMemoryTextFileLoader>> files;
    return files;
}
int s_nextTextFileHandle = 1;

// Case-insensitive wildcard match with "*" and "?", as the system's file search does.
bool WildcardMatch(const char* pattern, const char* text)
{
    if (*pattern == '\0')
        return *text == '\0';
    if (*pattern == '*')
        return WildcardMatch(pattern + 1, text) || (*text != '\0' && WildcardMatch(pattern, text + 1));
    if (*text == '\0')
        return false;
    const bool same = *pattern == '?' || std::tolower(static_cast<unsigned char>(*pattern)) ==
                                             std::tolower(static_cast<unsigned char>(*text));
    return same && WildcardMatch(pattern + 1, text + 1);
}

PyObject* appCreate(PyObject* self, PyObject* args)
{
    std::string name;
    int width = 0, height = 0, windowed = 0;
    if (!PyTuple_GetString(args, 0, &name) || !PyTuple_GetInteger(args, 1, &width) ||
        !PyTuple_GetInteger(args, 2, &height) || !PyTuple_GetInteger(args, 3, &windowed))
        return Py_RaiseRuntimeError(nullptr);
    if (!App())
        return NoApplication();
    if (!App()->Create(self, name.c_str(), width, height, windowed))
    {
        // Creation set the error naming the failed step; the keyboard step sets none.
        if (!PyErr_Occurred())
            return Py_BuildNone();
        return nullptr;
    }
    return Py_BuildNone();
}

PyObject* appLoop(PyObject*, PyObject*)
{
    if (App())
        App()->Loop();
    return Py_BuildNone();
}

PyObject* appProcess(PyObject*, PyObject*)
{
    return Py_BuildValue("i", App() && App()->Process() ? 1 : 0);
}

PyObject* appUpdateGame(PyObject*, PyObject*)
{
    if (App())
        App()->UpdateGame();
    return Py_BuildNone();
}

PyObject* appRenderGame(PyObject*, PyObject*)
{
    if (App())
        App()->RenderGame();
    return Py_BuildNone();
}

PyObject* appAbort(PyObject*, PyObject*)
{
    if (App())
        App()->Abort();
    return Py_BuildNone();
}

PyObject* appExit(PyObject*, PyObject*)
{
    if (App())
        App()->Exit();
    return Py_BuildNone();
}

PyObject* appSleep(PyObject*, PyObject* args)
{
    int ms = 0;
    if (!PyTuple_GetInteger(args, 0, &ms))
        return Py_RaiseRuntimeError(nullptr);
    platform::SleepMilliseconds(uint32_t(std::max(ms, 0)));
    return Py_BuildNone();
}

PyObject* appSetControlFP(PyObject*, PyObject*)
{
    // The 24-bit precision control belongs to the x87 unit; this program computes with SSE,
    // whose single-precision arithmetic already rounds to 24 bits.
    return Py_BuildNone();
}

template <typename Setter>
PyObject* SetInteger(PyObject* args, Setter setter)
{
    int value = 0;
    if (!PyTuple_GetInteger(args, 0, &value))
        return Py_RaiseRuntimeError(nullptr);
    setter(value);
    return Py_BuildNone();
}

PyObject* appSetFPS(PyObject*, PyObject* args)
{
    return SetInteger(args, [](int value) {
        if (App())
            App()->SetFPS(value);
    });
}

PyObject* appSetFrameSkip(PyObject*, PyObject* args)
{
    return SetInteger(args, [](int value) {
        if (App())
            App()->SetFrameSkip(value != 0);
    });
}

PyObject* appSetSightRange(PyObject*, PyObject* args)
{
    return SetInteger(args, [](int value) {
        if (App())
            App()->SetSightRange(value);
    });
}

PyObject* appSetMinFog(PyObject*, PyObject* args)
{
    float distance = 0.0f;
    if (!PyTuple_GetFloat(args, 0, &distance))
        return Py_RaiseRuntimeError(nullptr);
    CPythonApplication::SetMinFog(distance);
    return Py_BuildNone();
}

// Seconds become whole milliseconds; a negative or unusable time leaves no living time.
PyObject* appSetTextTailLivingTime(PyObject*, PyObject* args)
{
    float seconds = 0.0f;
    if (!PyTuple_GetFloat(args, 0, &seconds))
        return Py_RaiseRuntimeError(nullptr);
    const double milliseconds = double(seconds) * 1000.0;
    if (!(milliseconds > 0.0))
        SetTextTailLivingTime(0);
    else
        SetTextTailLivingTime(milliseconds >= 4294967295.0 ? UINT32_MAX : uint32_t(milliseconds));
    return Py_BuildNone();
}

PyObject* appSetMouseHandler(PyObject*, PyObject* args)
{
    PyObject* handler = nullptr;
    if (!PyTuple_GetObject(args, 0, &handler))
        return Py_RaiseRuntimeError(nullptr);
    if (App())
        App()->SetMouseHandler(handler);
    return Py_BuildNone();
}

PyObject* appSetConnectData(PyObject*, PyObject* args)
{
    std::string address;
    int port = 0;
    if (!PyTuple_GetString(args, 0, &address) || !PyTuple_GetInteger(args, 1, &port))
        return Py_RaiseRuntimeError(nullptr);
    if (App())
        App()->SetConnectData(address.c_str(), port);
    return Py_BuildNone();
}

PyObject* appGetConnectData(PyObject*, PyObject*)
{
    std::string address;
    int port = 0;
    if (App())
        App()->GetConnectData(address, port);
    PyObject* text = Py_BuildText(address);
    return text ? Py_BuildValue("(Ni)", text, port) : nullptr;
}

PyObject* appRunPythonFile(PyObject*, PyObject* args)
{
    std::string fileName;
    if (!PyTuple_GetString(args, 0, &fileName))
        return Py_RaiseRuntimeError(nullptr);
    CPythonLauncher* launcher = CPythonLauncher::InstancePtr();
    const bool ran = launcher && launcher->RunFile(fileName.c_str());
    // The script's own error is reported here; the caller learns only that the file failed.
    if (!ran && PyErr_Occurred())
        PyReportPendingException();
    return Py_BuildValue("i", ran ? 1 : 0);
}

PyObject* appGetTime(PyObject*, PyObject*)
{
    return Py_BuildValue("f", App() ? App()->GetCurrentSecond() : 0.0f);
}

PyObject* appGetGlobalTime(PyObject*, PyObject*)
{
    return Py_BuildValue("I", App() ? App()->GetServerTime() : 0u);
}

PyObject* appGetGlobalTimeStamp(PyObject*, PyObject*)
{
    return Py_BuildValue("I", App() ? App()->GetServerTimeStamp() : 0u);
}

PyObject* appGetGlobalDays(PyObject*, PyObject* args)
{
    int weekday = 0, hour = 23, minute = 59;
    if (!PyTuple_GetInteger(args, 0, &weekday))
        return Py_RaiseRuntimeError(nullptr);
    PyTuple_GetInteger(args, 1, &hour);
    PyTuple_GetInteger(args, 2, &minute);
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    long seconds = (((long(weekday) - local.tm_wday) * 24 + hour - local.tm_hour) * 60 + minute - local.tm_min) * 60 -
                   local.tm_sec;
    if (seconds < 1)
        seconds += 604800;
    return Py_BuildValue("k", static_cast<unsigned long>(seconds));
}

PyObject* appGetUpdateFPS(PyObject*, PyObject*)
{
    return Py_BuildValue("i", App() ? App()->GetUpdateFPS() : 0);
}

PyObject* appGetRenderFPS(PyObject*, PyObject*)
{
    return Py_BuildValue("i", App() ? App()->GetRenderFPS() : 0);
}

PyObject* appGetFaceCount(PyObject*, PyObject*)
{
    return Py_BuildValue("i", App() ? App()->GetFaceCount() : 0);
}

PyObject* appGetLoad(PyObject*, PyObject*)
{
    return Py_BuildValue("i", App() ? App()->GetLoad() : 0);
}

PyObject* appGetUpdateTime(PyObject*, PyObject*)
{
    return Py_BuildValue("i", App() ? App()->GetUpdateTime() : 0);
}

PyObject* appGetFaceSpeed(PyObject*, PyObject*)
{
    return Py_BuildValue("f", App() ? App()->GetFaceSpeed() : 0.0f);
}

PyObject* appGetRenderTime(PyObject*, PyObject*)
{
    if (!App())
        return Py_BuildValue("(fi)", 0.0f, 0);
    return Py_BuildValue("(fi)", App()->GetRenderTime(), int(App()->GetLastRenderMs()));
}

PyObject* appGetAvailableTextureMemory(PyObject*, PyObject*)
{
    return Py_BuildValue("I", CGraphicBase::GetAvailableTextureMemory());
}

PyObject* appEnablePerformanceTime(PyObject*, PyObject* args)
{
    std::string category;
    int flag = 0;
    if (!PyTuple_GetString(args, 0, &category) || !PyTuple_GetInteger(args, 1, &flag))
        return Py_RaiseRuntimeError(nullptr);
    if (category == "RENDER_GAME")
        GetApplicationSwitches().renderPerformanceTrace = flag != 0;
    return Py_BuildNone();
}

PyObject* apptestGetAccumulationTime(PyObject*, PyObject*)
{
    return Py_BuildValue("i", GetApplicationSwitches().accumulationTime);
}

PyObject* apptestResetAccumulationTime(PyObject*, PyObject*)
{
    GetApplicationSwitches().accumulationTime = 0;
    return Py_BuildNone();
}

PyObject* appGetRandom(PyObject*, PyObject* args)
{
    int a = 0, b = 0;
    if (!PyTuple_GetInteger(args, 0, &a) || !PyTuple_GetInteger(args, 1, &b))
        return Py_RaiseRuntimeError(nullptr);
    const int low = std::min(a, b);
    const int high = std::max(a, b);
    const uint32_t span = uint32_t(high) - uint32_t(low);
    return Py_BuildValue("i", int(uint32_t(low) + RandomInt(0, span)));
}

PyObject* appGetRotatingDirection(PyObject*, PyObject* args)
{
    float from = 0.0f, to = 0.0f;
    if (!PyTuple_GetFloat(args, 0, &from) || !PyTuple_GetFloat(args, 1, &to))
        return Py_RaiseRuntimeError(nullptr);
    return Py_BuildValue("i", GetRotatingDirection(from, to));
}

PyObject* appGetDegreeDifference(PyObject*, PyObject* args)
{
    float a = 0.0f, b = 0.0f;
    if (!PyTuple_GetFloat(args, 0, &a) || !PyTuple_GetFloat(args, 1, &b))
        return Py_RaiseRuntimeError(nullptr);
    return Py_BuildValue("f", GetDegreeDifference(a, b));
}

PyObject* appIsPressed(PyObject*, PyObject* args)
{
    int key = 0;
    if (!PyTuple_GetInteger(args, 0, &key))
        return Py_RaiseRuntimeError(nullptr);
    return Py_BuildValue("i", int(CInputKeyboard::IsPressed(key)));
}

PyObject* appGetCursor(PyObject*, PyObject*)
{
    return Py_BuildValue("i", App() ? App()->GetCursorNum() : 0);
}

PyObject* appSetCursor(PyObject*, PyObject* args)
{
    int number = 0;
    if (!PyTuple_GetInteger(args, 0, &number))
        return Py_RaiseRuntimeError(nullptr);
    if (!App())
        return NoApplication();
    if (!App()->SetCursorShape(number))
        return Py_RaiseRuntimeError("Wrong Cursor Name [%d]", number);
    return Py_BuildNone();
}

PyObject* appShowCursor(PyObject*, PyObject*)
{
    if (App())
        App()->SetCursorVisible(true, false);
    return Py_BuildNone();
}

PyObject* appHideCursor(PyObject*, PyObject*)
{
    if (App())
        App()->SetCursorVisible(false, false);
    return Py_BuildNone();
}

PyObject* appIsShowCursor(PyObject*, PyObject*)
{
    return Py_BuildValue("i", App() && App()->IsCursorVisible() ? 1 : 0);
}

PyObject* appIsLiarCursorOn(PyObject*, PyObject*)
{
    return Py_BuildValue("i", App() && App()->IsLiarCursorOn() ? 1 : 0);
}

PyObject* appSetSoftwareCursor(PyObject*, PyObject*)
{
    if (App())
        App()->SetCursorMode(1);
    return Py_BuildNone();
}

PyObject* appSetHardwareCursor(PyObject*, PyObject*)
{
    if (App())
        App()->SetCursorMode(0);
    return Py_BuildNone();
}

PyObject* appGetCursorPosition(PyObject*, PyObject*)
{
    int32_t x = 0, y = 0;
    if (App())
        App()->GetUIMousePosition(x, y);
    return Py_BuildValue("(ii)", x, y);
}

template <void (CPythonApplication::*Member)(int)>
PyObject* CameraDirection(PyObject*, PyObject* args)
{
    int direction = 0;
    if (!PyTuple_GetInteger(args, 0, &direction))
        return Py_RaiseRuntimeError(nullptr);
    if (App())
        (App()->*Member)(direction);
    return Py_BuildNone();
}

PyObject* appMovieResetCamera(PyObject*, PyObject*)
{
    if (App())
        App()->MovieResetCamera();
    return Py_BuildNone();
}

PyObject* appEnableSpecialCameraMode(PyObject*, PyObject*)
{
    if (App())
        App()->EnableSpecialCameraMode();
    return Py_BuildNone();
}

PyObject* appSetCamera(PyObject*, PyObject* args)
{
    float distance = 0.0f, pitch = 0.0f, rotation = 0.0f, height = 0.0f;
    if (!PyTuple_GetFloat(args, 0, &distance) || !PyTuple_GetFloat(args, 1, &pitch) ||
        !PyTuple_GetFloat(args, 2, &rotation) || !PyTuple_GetFloat(args, 3, &height))
        return Py_RaiseRuntimeError(nullptr);
    if (App())
        App()->SetCamera(distance, pitch, rotation, height);
    return Py_BuildNone();
}

PyObject* appGetCamera(PyObject*, PyObject*)
{
    float distance = 0.0f, pitch = 0.0f, rotation = 0.0f, height = 0.0f;
    if (App())
        App()->GetCamera(&distance, &pitch, &rotation, &height);
    return Py_BuildValue("(ffff)", distance, pitch, rotation, height);
}

PyObject* appGetCameraPitch(PyObject*, PyObject*)
{
    return Py_BuildValue("f", App() ? App()->GetCameraPitch() : 0.0f);
}

PyObject* appGetCameraRotation(PyObject*, PyObject*)
{
    return Py_BuildValue("f", App() ? App()->GetCameraRotation() : 0.0f);
}

PyObject* appSetCameraSpeed(PyObject*, PyObject* args)
{
    int percent = 0;
    if (!PyTuple_GetInteger(args, 0, &percent))
        return Py_RaiseRuntimeError(nullptr);
    if (App())
        App()->SetCameraSpeed(percent);
    if (CCameraManager* cameras = CCameraManager::InstancePtr())
        if (CCamera* camera = cameras->GetCurrentCamera())
            camera->SetSensitivity(float(percent) / 100.0f);
    return Py_BuildNone();
}

PyObject* appSetCameraMaxDistance(PyObject*, PyObject* args)
{
    float distance = 0.0f;
    if (!PyTuple_GetFloat(args, 0, &distance))
        return Py_RaiseRuntimeError(nullptr);
    CCamera::SetMaxDistance(distance);
    return Py_BuildNone();
}

PyObject* appSetCameraSetting(PyObject*, PyObject* args)
{
    int values[6] = {};
    for (int i = 0; i < 6; ++i)
        if (!PyTuple_GetInteger(args, i, &values[i]))
            return Py_RaiseRuntimeError(nullptr);
    SCameraSetting setting;
    setting.centerX = float(values[0]);
    setting.centerY = float(values[1]);
    setting.centerZ = float(values[2]);
    setting.distance = float(values[3]);
    setting.rotation = float(values[4]);
    setting.pitch = float(values[5]);
    if (App())
        App()->SetCameraSetting(setting);
    return Py_BuildNone();
}

PyObject* appSetDefaultCamera(PyObject*, PyObject*)
{
    if (App())
        App()->SetDefaultCamera();
    return Py_BuildNone();
}

PyObject* appLoadCameraSetting(PyObject*, PyObject* args)
{
    std::string fileName;
    if (!PyTuple_GetString(args, 0, &fileName))
        return Py_RaiseRuntimeError(nullptr);
    return Py_BuildValue("i", App() && App()->LoadCameraSetting(fileName.c_str()) ? 1 : 0);
}

PyObject* appSaveCameraSetting(PyObject*, PyObject* args)
{
    std::string fileName;
    if (!PyTuple_GetString(args, 0, &fileName))
        return Py_RaiseRuntimeError(nullptr);
    if (App())
        App()->SaveCameraSetting(fileName.c_str());
    return Py_BuildNone();
}

PyObject* appSetCenterPosition(PyObject*, PyObject* args)
{
    float x = 0.0f, y = 0.0f, z = 0.0f;
    if (!PyTuple_GetFloat(args, 0, &x) || !PyTuple_GetFloat(args, 1, &y) || !PyTuple_GetFloat(args, 2, &z))
        return Py_RaiseRuntimeError(nullptr);
    if (App())
        App()->SetCenterPosition(x, -y, z);
    return Py_BuildNone();
}

PyObject* appSetGlobalCenterPosition(PyObject*, PyObject* args)
{
    int x = 0, y = 0;
    if (!PyTuple_GetInteger(args, 0, &x) || !PyTuple_GetInteger(args, 1, &y))
        return Py_RaiseRuntimeError(nullptr);
    CPythonBackground* background = CPythonBackground::InstancePtr();
    if (!App() || !background)
        return Py_BuildNone();
    int32_t localX = x, localY = y;
    background->GlobalPositionToLocalPosition(localX, localY);
    const float height = background->GetTerrainHeight(float(localX), float(localY));
    App()->SetCenterPosition(float(localX), float(localY), height);
    return Py_BuildNone();
}

PyObject* appIsExistFile(PyObject*, PyObject* args)
{
    std::string name;
    if (!PyTuple_GetString(args, 0, &name))
        return Py_RaiseRuntimeError(nullptr);
    CLumoPackManager* packs = CLumoPackManager::InstancePtr();
    return Py_BuildValue("i", packs && packs->IsExistInPack(name.c_str()) ? 1 : 0);
}

PyObject* appIsFileExist(PyObject*, PyObject* args)
{
    std::string name;
    if (!PyTuple_GetString(args, 0, &name))
        return Py_RaiseRuntimeError(nullptr);
    return Py_BuildValue("i", IsClientRelativePath(name) && platform::PathExists(name.c_str()) ? 1 : 0);
}

PyObject* appGetFileList(PyObject*, PyObject* args)
{
    std::string pattern;
    if (!PyTuple_GetString(args, 0, &pattern))
        return Py_RaiseRuntimeError(nullptr);
    PyObject* list = PyList_New(0);
    if (!list)
        return nullptr;
    if (!IsClientRelativePath(pattern))
    {
        TraceError("app.GetFileList: refused pattern outside the client folder");
        return list;
    }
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
        if (!name || PyList_Append(list, name) != 0)
        {
            Py_XDECREF(name);
            Py_DECREF(list);
            return nullptr;
        }
        Py_DECREF(name);
    }
    return list;
}

PyObject* appOpenTextFile(PyObject*, PyObject* args)
{
    std::string name;
    if (!PyTuple_GetString(args, 0, &name))
        return Py_RaiseRuntimeError(nullptr);
    auto loader = std::make_unique<CMemoryTextFileLoader>();
    CMappedFile file;
    const void* data = nullptr;
    CLumoPackManager* packs = CLumoPackManager::InstancePtr();
    if (packs && packs->Get(file, name.c_str(), &data))
        loader->Bind(int(file.Size()), data);
    const int handle = s_nextTextFileHandle++;
    TextFiles()[handle] = std::move(loader);
    return Py_BuildValue("i", handle);
}

CMemoryTextFileLoader* FindTextFile(PyObject* args)
{
    int handle = 0;
    if (!PyTuple_GetInteger(args, 0, &handle))
        return nullptr;
    const auto found = TextFiles().find(handle);
    return found == TextFiles().end() ? nullptr : found->second.get();
}

PyObject* appGetTextFileLineCount(PyObject*, PyObject* args)
{
    CMemoryTextFileLoader* file = FindTextFile(args);
    if (!file)
        return Py_RaiseRuntimeError(nullptr);
    return Py_BuildValue("i", int(file->GetLineCount()));
}

PyObject* appGetTextFileLine(PyObject*, PyObject* args)
{
    CMemoryTextFileLoader* file = FindTextFile(args);
    int index = 0;
    if (!file || !PyTuple_GetInteger(args, 1, &index))
        return Py_RaiseRuntimeError(nullptr);
    if (index < 0 || std::size_t(index) >= file->GetLineCount())
        return Py_BuildText("");
    return Py_BuildText(file->GetLineString(std::size_t(index)));
}

PyObject* appCloseTextFile(PyObject*, PyObject* args)
{
    int handle = 0;
    if (!PyTuple_GetInteger(args, 0, &handle))
        return Py_RaiseRuntimeError(nullptr);
    TextFiles().erase(handle);
    return Py_BuildNone();
}

PyObject* appGetImageInfo(PyObject*, PyObject* args)
{
    std::string name;
    if (!PyTuple_GetString(args, 0, &name))
        return Py_RaiseRuntimeError(nullptr);
    CMappedFile file;
    const void* data = nullptr;
    platform::TImageInfo info;
    CLumoPackManager* packs = CLumoPackManager::InstancePtr();
    if (!packs || !packs->Get(file, name.c_str(), &data) || !platform::GetImageInfoFromMemory(data, file.Size(), &info))
        return Py_BuildValue("(iii)", 0, 0, 0);
    return Py_BuildValue("(iII)", 1, info.width, info.height);
}

PyObject* appGetTextLength(PyObject*, PyObject* args)
{
    std::string text;
    if (!PyTuple_GetString(args, 0, &text))
        return Py_BuildValue("i", 0);
    // The default code page is chosen at start-up; before that the locale's stands for it.
    unsigned codePage = GetDefaultCodePage();
    if (!platform::IsKnownCodePage(codePage))
        codePage = unsigned(LocaleService_GetCodePage());
    const int units = platform::MultiByteToWideChar(codePage, text.c_str(), -1, nullptr, 0);
    return Py_BuildValue("i", std::max(units, 0));
}

// The width of the text in the default font: the glyph advances summed, up to the next pixel.
PyObject* appGetTextWidth(PyObject*, PyObject* args)
{
    std::string text;
    if (!PyTuple_GetString(args, 0, &text))
        return Py_RaiseRuntimeError(nullptr);
    CGraphicText* font = GetDefaultFontResource();
    if (!font || font->IsEmpty())
        return Py_BuildValue("i", 0);
    unsigned codePage = GetDefaultCodePage();
    if (!platform::IsKnownCodePage(codePage))
        codePage = unsigned(LocaleService_GetCodePage());
    const int units = platform::MultiByteToWideChar(codePage, text.data(), int(text.size()), nullptr, 0);
    std::u16string wide(size_t(std::max(units, 0)), u'\0');
    if (units > 0)
        platform::MultiByteToWideChar(codePage, text.data(), int(text.size()), wide.data(), units);
    CGraphicFontTexture* glyphs = font->GetFontTexturePointer();
    float width = 0.0f;
    for (const char16_t ch : wide)
        if (const TCharacterInfo* glyph = glyphs->GetCharacterInfo(uint16_t(codePage), ch))
            width += glyph->advance;
    return Py_BuildValue("i", int(std::ceil(width)));
}

PyObject* appSetDefaultFontName(PyObject*, PyObject* args)
{
    std::string name;
    if (!PyTuple_GetString(args, 0, &name))
        return Py_RaiseRuntimeError(nullptr);
    SetDefaultFontName(name.c_str());
    return Py_BuildNone();
}

PyObject* appGetLocaleServiceName(PyObject*, PyObject*)
{
    return Py_BuildText(LocaleService_GetServiceName());
}

PyObject* appGetLocaleName(PyObject*, PyObject*)
{
    return Py_BuildText(LocaleService_GetName());
}

PyObject* appGetLocalePath(PyObject*, PyObject*)
{
    return Py_BuildText(LocaleService_GetPath());
}

PyObject* appGetDefaultCodePage(PyObject*, PyObject*)
{
    return Py_BuildValue("i", LocaleService_GetCodePage());
}

PyObject* appForceSetLocale(PyObject*, PyObject* args)
{
    std::string name, path;
    if (!PyTuple_GetString(args, 0, &name) || !PyTuple_GetString(args, 1, &path))
        return Py_RaiseRuntimeError(nullptr);
    LocaleService_ForceSetLocale(name.c_str(), path.c_str());
    return Py_BuildNone();
}

PyObject* appLoadLocaleAddr(PyObject*, PyObject* args)
{
    std::string name;
    if (!PyTuple_GetString(args, 0, &name))
        return Py_RaiseRuntimeError(nullptr);
    CLumoPackManager* packs = CLumoPackManager::InstancePtr();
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
    switch (CLocaleAddressFile::Decode(data, file.Size(), text))
    {
    case CLocaleAddressFile::EResult::NotWholeBlocks:
        TraceError("LoadLocaleAddr: %s is not a whole number of 8-byte blocks", name.c_str());
        return Py_BuildNone();
    case CLocaleAddressFile::EResult::LengthTooLarge:
        TraceError("LoadLocaleAddr: %s states more bytes than it holds", name.c_str());
        return Py_BuildNone();
    case CLocaleAddressFile::EResult::Ok:
        break;
    }
    return PyBytes_FromStringAndSize(text.data(), Py_ssize_t(text.size()));
}

PyObject* appIsRADEVIR(PyObject*, PyObject*)
{
    return Py_BuildValue("i", LocaleService_IsQuor() ? 1 : 0);
}

PyObject* appSetRADEVIR(PyObject*, PyObject* args)
{
    return SetInteger(args, [](int value) { LocaleService_SetRADEVIR(value != 0); });
}

PyObject* appSetGuildSymbolPath(PyObject*, PyObject* args)
{
    std::string name;
    if (!PyTuple_GetString(args, 0, &name))
        return Py_RaiseRuntimeError(nullptr);
    SetGuildSymbolPath(name.c_str());
    return Py_BuildNone();
}

// The base name of the guild-mark atlas files: the part before ".tga", at most 255 characters.
PyObject* appSetGuildMarkPath(PyObject*, PyObject* args)
{
    std::string path;
    if (!PyTuple_GetString(args, 0, &path))
        return Py_RaiseRuntimeError(nullptr);
    const std::size_t extension = path.find(".tga");
    if (extension != std::string::npos)
        path.resize(extension);
    if (path.size() > 255)
        path.resize(255);
    if (CGuildMarkManager* marks = CGuildMarkManager::InstancePtr())
        marks->SetMarkPath(path);
    return Py_BuildNone();
}

PyObject* appLoadLocaleData(PyObject*, PyObject* args)
{
    std::string path;
    if (!PyTuple_GetString(args, 0, &path))
        return Py_RaiseRuntimeError(nullptr);
    if (!App())
        return Py_BuildValue("i", 0);
    return Py_BuildValue("i", App()->LoadLocaleData(path.c_str()) ? 1 : 0);
}

PyObject* appGetInfo(PyObject*, PyObject* args)
{
    int kind = 0;
    if (!PyTuple_GetInteger(args, 0, &kind))
        return Py_RaiseRuntimeError(nullptr);
    std::string text;
    if (App())
        App()->GetInfo(kind, &text);
    return Py_BuildText(text);
}

PyObject* appIsDevStage(PyObject*, PyObject*)
{
    return Py_BuildValue("i", 0);
}

PyObject* appIsTestStage(PyObject*, PyObject*)
{
    return Py_BuildValue("i", 0);
}

PyObject* appIsLiveStage(PyObject*, PyObject*)
{
    return Py_BuildValue("i", 1);
}

PyObject* appEnableTestServerFlag(PyObject*, PyObject*)
{
    GetApplicationSwitches().testServerFlag = 1;
    return Py_BuildNone();
}

PyObject* appIsEnableTestServerFlag(PyObject*, PyObject*)
{
    return Py_BuildValue("i", GetApplicationSwitches().testServerFlag);
}

PyObject* appSetVisibleNotice(PyObject*, PyObject* args)
{
    return SetInteger(args, [](int value) { GetApplicationSwitches().visibleNotice = value; });
}

PyObject* appIsVisibleNotice(PyObject*, PyObject*)
{
    return Py_BuildValue("i", GetApplicationSwitches().visibleNotice);
}

PyObject* appSetHairColorEnable(PyObject*, PyObject* args)
{
    return SetInteger(args, [](int value) { GetApplicationSwitches().hairColorEnable = value; });
}

PyObject* appSetArmorSpecularEnable(PyObject*, PyObject* args)
{
    return SetInteger(args, [](int value) { GetApplicationSwitches().armorSpecularEnable = value; });
}

PyObject* appSetWeaponSpecularEnable(PyObject*, PyObject* args)
{
    return SetInteger(args, [](int value) { GetApplicationSwitches().weaponSpecularEnable = value; });
}

PyObject* appSetSkillEffectUpgradeEnable(PyObject*, PyObject* args)
{
    return SetInteger(args, [](int value) { GetApplicationSwitches().skillEffectUpgradeEnable = value; });
}

PyObject* appSetRideHorseEnable(PyObject*, PyObject* args)
{
    return SetInteger(args, [](int value) { GetApplicationSwitches().rideHorseEnable = value; });
}

PyObject* appSetTwoHandedWeaponAttSpeedDecreaseValue(PyObject*, PyObject* args)
{
    return SetInteger(args, [](int value) { GetApplicationSwitches().twoHandedWeaponAttackSpeedDecrease = value; });
}

PyObject* appSetSpecularSpeed(PyObject*, PyObject* args)
{
    double speed = 0.0;
    if (!PyTuple_GetDouble(args, 0, &speed))
        return Py_RaiseRuntimeError(nullptr);
    GetApplicationSwitches().specularSpeed = speed;
    return Py_BuildNone();
}

PyObject* apptestSetSpecularColor(PyObject*, PyObject* args)
{
    float r = 0.0f, g = 0.0f, b = 0.0f;
    if (!PyTuple_GetFloat(args, 0, &r) || !PyTuple_GetFloat(args, 1, &g) || !PyTuple_GetFloat(args, 2, &b))
        return Py_RaiseRuntimeError(nullptr);
    float* colour = GetApplicationSwitches().testSpecularColor;
    colour[0] = r;
    colour[1] = g;
    colour[2] = b;
    colour[3] = 1.0f;
    CGrannyMaterial::SetSpecularColor(r, g, b);
    return Py_BuildNone();
}

constexpr PyMethodDef kShellMethods[] = {
    {"Abort", appAbort, METH_VARARGS, nullptr},
    {"CloseTextFile", appCloseTextFile, METH_VARARGS, nullptr},
    {"Create", appCreate, METH_VARARGS, nullptr},
    {"EnablePerformanceTime", appEnablePerformanceTime, METH_VARARGS, nullptr},
    {"EnableSpecialCameraMode", appEnableSpecialCameraMode, METH_VARARGS, nullptr},
    {"EnableTestServerFlag", appEnableTestServerFlag, METH_VARARGS, nullptr},
    {"Exit", appExit, METH_VARARGS, nullptr},
    {"ForceSetLocale", appForceSetLocale, METH_VARARGS, nullptr},
    {"GetAvailableTextureMemory", appGetAvailableTextureMemory, METH_VARARGS, nullptr},
    {"GetCamera", appGetCamera, METH_VARARGS, nullptr},
    {"GetCameraPitch", appGetCameraPitch, METH_VARARGS, nullptr},
    {"GetCameraRotation", appGetCameraRotation, METH_VARARGS, nullptr},
    {"GetConnectData", appGetConnectData, METH_VARARGS, nullptr},
    {"GetCursor", appGetCursor, METH_VARARGS, nullptr},
    {"GetCursorPosition", appGetCursorPosition, METH_VARARGS, nullptr},
    {"GetDefaultCodePage", appGetDefaultCodePage, METH_VARARGS, nullptr},
    {"GetDegreeDifference", appGetDegreeDifference, METH_VARARGS, nullptr},
    {"GetFaceCount", appGetFaceCount, METH_VARARGS, nullptr},
    {"GetFaceSpeed", appGetFaceSpeed, METH_VARARGS, nullptr},
    {"GetFileList", appGetFileList, METH_VARARGS, nullptr},
    {"GetGlobalDays", appGetGlobalDays, METH_VARARGS, nullptr},
    {"GetGlobalTime", appGetGlobalTime, METH_VARARGS, nullptr},
    {"GetGlobalTimeStamp", appGetGlobalTimeStamp, METH_VARARGS, nullptr},
    {"GetImageInfo", appGetImageInfo, METH_VARARGS, nullptr},
    {"GetInfo", appGetInfo, METH_VARARGS, nullptr},
    {"LoadLocaleData", appLoadLocaleData, METH_VARARGS, nullptr},
    {"GetLoad", appGetLoad, METH_VARARGS, nullptr},
    {"GetLocaleName", appGetLocaleName, METH_VARARGS, nullptr},
    {"GetLocalePath", appGetLocalePath, METH_VARARGS, nullptr},
    {"GetLocaleServiceName", appGetLocaleServiceName, METH_VARARGS, nullptr},
    {"GetRandom", appGetRandom, METH_VARARGS, nullptr},
    {"GetRenderFPS", appGetRenderFPS, METH_VARARGS, nullptr},
    {"GetRenderTime", appGetRenderTime, METH_VARARGS, nullptr},
    {"GetRotatingDirection", appGetRotatingDirection, METH_VARARGS, nullptr},
    {"GetTextFileLine", appGetTextFileLine, METH_VARARGS, nullptr},
    {"GetTextFileLineCount", appGetTextFileLineCount, METH_VARARGS, nullptr},
    {"GetTextLength", appGetTextLength, METH_VARARGS, nullptr},
    {"GetTextWidth", appGetTextWidth, METH_VARARGS, nullptr},
    {"GetTime", appGetTime, METH_VARARGS, nullptr},
    {"GetUpdateFPS", appGetUpdateFPS, METH_VARARGS, nullptr},
    {"GetUpdateTime", appGetUpdateTime, METH_VARARGS, nullptr},
    {"HideCursor", appHideCursor, METH_VARARGS, nullptr},
    {"IsRADEVIR", appIsRADEVIR, METH_VARARGS, nullptr},
    {"IsDevStage", appIsDevStage, METH_VARARGS, nullptr},
    {"IsEnableTestServerFlag", appIsEnableTestServerFlag, METH_VARARGS, nullptr},
    {"IsExistFile", appIsExistFile, METH_VARARGS, nullptr},
    {"IsFileExist", appIsFileExist, METH_VARARGS, nullptr},
    {"IsLiarCursorOn", appIsLiarCursorOn, METH_VARARGS, nullptr},
    {"IsLiveStage", appIsLiveStage, METH_VARARGS, nullptr},
    {"IsPressed", appIsPressed, METH_VARARGS, nullptr},
    {"IsShowCursor", appIsShowCursor, METH_VARARGS, nullptr},
    {"IsTestStage", appIsTestStage, METH_VARARGS, nullptr},
    {"IsVisibleNotice", appIsVisibleNotice, METH_VARARGS, nullptr},
    {"LoadCameraSetting", appLoadCameraSetting, METH_VARARGS, nullptr},
    {"LoadLocaleAddr", appLoadLocaleAddr, METH_VARARGS, nullptr},
    {"Loop", appLoop, METH_VARARGS, nullptr},
    {"MoviePitchCamera", CameraDirection<&CPythonApplication::MoviePitchCamera>, METH_VARARGS, nullptr},
    {"MovieResetCamera", appMovieResetCamera, METH_VARARGS, nullptr},
    {"MovieRotateCamera", CameraDirection<&CPythonApplication::MovieRotateCamera>, METH_VARARGS, nullptr},
    {"MovieZoomCamera", CameraDirection<&CPythonApplication::MovieZoomCamera>, METH_VARARGS, nullptr},
    {"OpenTextFile", appOpenTextFile, METH_VARARGS, nullptr},
    {"PitchCamera", CameraDirection<&CPythonApplication::PitchCamera>, METH_VARARGS, nullptr},
    {"Process", appProcess, METH_VARARGS, nullptr},
    {"RenderGame", appRenderGame, METH_VARARGS, nullptr},
    {"RotateCamera", CameraDirection<&CPythonApplication::RotateCamera>, METH_VARARGS, nullptr},
    {"RunPythonFile", appRunPythonFile, METH_VARARGS, nullptr},
    {"SaveCameraSetting", appSaveCameraSetting, METH_VARARGS, nullptr},
    {"SetArmorSpecularEnable", appSetArmorSpecularEnable, METH_VARARGS, nullptr},
    {"SetRADEVIR", appSetRADEVIR, METH_VARARGS, nullptr},
    {"SetCamera", appSetCamera, METH_VARARGS, nullptr},
    {"SetCameraMaxDistance", appSetCameraMaxDistance, METH_VARARGS, nullptr},
    {"SetCameraSetting", appSetCameraSetting, METH_VARARGS, nullptr},
    {"SetCameraSpeed", appSetCameraSpeed, METH_VARARGS, nullptr},
    {"SetCenterPosition", appSetCenterPosition, METH_VARARGS, nullptr},
    {"SetGlobalCenterPosition", appSetGlobalCenterPosition, METH_VARARGS, nullptr},
    {"SetConnectData", appSetConnectData, METH_VARARGS, nullptr},
    {"SetControlFP", appSetControlFP, METH_VARARGS, nullptr},
    {"SetCursor", appSetCursor, METH_VARARGS, nullptr},
    {"SetDefaultCamera", appSetDefaultCamera, METH_VARARGS, nullptr},
    {"SetDefaultFontName", appSetDefaultFontName, METH_VARARGS, nullptr},
    {"SetFPS", appSetFPS, METH_VARARGS, nullptr},
    {"SetFrameSkip", appSetFrameSkip, METH_VARARGS, nullptr},
    {"SetGuildMarkPath", appSetGuildMarkPath, METH_VARARGS, nullptr},
    {"SetGuildSymbolPath", appSetGuildSymbolPath, METH_VARARGS, nullptr},
    {"SetHairColorEnable", appSetHairColorEnable, METH_VARARGS, nullptr},
    {"SetHardwareCursor", appSetHardwareCursor, METH_VARARGS, nullptr},
    {"SetMinFog", appSetMinFog, METH_VARARGS, nullptr},
    {"SetMouseHandler", appSetMouseHandler, METH_VARARGS, nullptr},
    {"SetRideHorseEnable", appSetRideHorseEnable, METH_VARARGS, nullptr},
    {"SetSightRange", appSetSightRange, METH_VARARGS, nullptr},
    {"SetSkillEffectUpgradeEnable", appSetSkillEffectUpgradeEnable, METH_VARARGS, nullptr},
    {"SetSoftwareCursor", appSetSoftwareCursor, METH_VARARGS, nullptr},
    {"SetSpecularSpeed", appSetSpecularSpeed, METH_VARARGS, nullptr},
    {"SetTextTailLivingTime", appSetTextTailLivingTime, METH_VARARGS, nullptr},
    {"SetTwoHandedWeaponAttSpeedDecreaseValue", appSetTwoHandedWeaponAttSpeedDecreaseValue, METH_VARARGS, nullptr},
    {"SetVisibleNotice", appSetVisibleNotice, METH_VARARGS, nullptr},
    {"SetWeaponSpecularEnable", appSetWeaponSpecularEnable, METH_VARARGS, nullptr},
    {"ShowCursor", appShowCursor, METH_VARARGS, nullptr},
    {"Sleep", appSleep, METH_VARARGS, nullptr},
    {"UpdateGame", appUpdateGame, METH_VARARGS, nullptr},
    {"ZoomCamera", CameraDirection<&CPythonApplication::ZoomCamera>, METH_VARARGS, nullptr},
    {"testGetAccumulationTime", apptestGetAccumulationTime, METH_VARARGS, nullptr},
    {"testResetAccumulationTime", apptestResetAccumulationTime, METH_VARARGS, nullptr},
    {"testSetSpecularColor", apptestSetSpecularColor, METH_VARARGS, nullptr},
};

std::vector<SAppConstant>& ConstantTable()
{
    static std::vector<SAppConstant> table = [] {
        std::vector<SAppConstant> all;
        for (const SIntConstant& constant : kConstants)
            all.push_back({constant.name, constant.value});
        for (const SIntConstant& constant : kFeatureSwitches)
            all.push_back({constant.name, constant.value});
        return all;
    }();
    return table;
}

PyModuleDef s_appModule = {PyModuleDef_HEAD_INIT, "app", nullptr, -1, nullptr, nullptr, nullptr, nullptr, nullptr};
} // namespace

std::span<const PyMethodDef> AppModuleShellMethods()
{
    return kShellMethods;
}

PyMethodDef* AppModuleMethodTable(std::initializer_list<std::span<const PyMethodDef>> parts)
{
    static std::vector<PyMethodDef> table;
    table.clear();
    for (const std::span<const PyMethodDef>& part : parts)
        for (const PyMethodDef& method : part)
            if (method.ml_name)
                table.push_back(method);
    table.push_back(PyMethodDef{nullptr, nullptr, 0, nullptr});
    return table.data();
}

std::span<const SAppConstant> AppModuleConstants()
{
    return ConstantTable();
}

PyObject* initapp()
{
    s_appModule.m_methods = AppModuleMethodTable({AppModuleShellMethods(), AppModuleWebAndTVMethods()});
    return scriptbind::CreateModuleWithConstants(s_appModule, AppModuleConstants());
}
