/*
 * Builds, connects and takes down the subsystems of the client application. The constructor
 * installs the hooks through which lower layers reach sound, background, settings and input;
 * Create then opens window, cursors, sound, graphics device, keyboard and network, stopping at the
 * first required step that fails. LoadLocaleData fills the item, monster and skill tables. Destroy
 * releases the subsystems in an order set by what still uses what, and the destructor takes the
 * process-wide hooks out and drops the script references. Server time is kept as a received value
 * plus the local time passed since.
 */
#include "app/PythonApplication.h"

#include "actor/InstanceRenderTargetModel.h"
#include "actor/PythonCharacterManager.h"
#include "app/WebBrowser.h"
#include "app/WorldTV.h"
#include "base/LogFile.h"
#include "config/LocaleService.h"
#include "gamedata/GameDataModules.h"
#include "graphics/BaseCollisionInstance.h"
#include "graphics/DefaultFont.h"
#include "graphics/GraphicImageInstance.h"
#include "graphics/GroundCover.h"
#include "graphics/ShaderFx.h"
#include "model/AttributeInstance.h"
#include "model/EffectInstance.h"
#include "model/GrannyLODController.h"
#include "model/GrannyMaterial.h"
#include "model/GrannyModelInstance.h"
#include "model/GraphicThingInstance.h"
#include "platform/crash/CrashDump.h"
#include "platform/granny/GrannyRuntime.h"
#include "platform/window/ScreenCapture.h"
#include "resource/TextFileLoader.h"
#include "world/Area.h"
#include "world/RainEnvironment.h"

#include <frameobject.h>

#include <string>

CPythonApplication::CPythonApplication()
{
    // Comes first in the body, so that a crash in the rest of this set-up is already covered.
    platform::InstallCrashDumpFilter(kRevision);
    // The model runtime's messages are not ours to show; bad model files log their own lines.
    GrannySetLogCallback([](const char*, void*) {}, nullptr);
    // Effects live below the application; their frame sounds come back here to be played.
    CEffectInstance::SetFrameSoundPlayer(
        [](float x, float y, float z, uint32_t frame, const TSoundInstanceVector& sounds) {
            // The manager is looked up at each call, so the hook does nothing while no sound
            // manager exists.
            if (CSoundManager* sound = CSoundManager::InstancePtr())
                sound->PlayFrameSounds3D(x, y, z, frame, sounds, false);
        });
    CRainEnvironment::SetSoundPlayer(CRainEnvironment::SSoundPlayer{
        [](const char* fileName) {
            if (CSoundManager* sound = CSoundManager::InstancePtr())
                sound->PlaySound2D(fileName);
        },
        [](float x, float y, float z, const char* fileName, int loopCount) {
            CSoundManager* sound = CSoundManager::InstancePtr();
            // -1 stands in for a handle when there is no sound manager.
            return sound ? sound->PlayAmbienceSound3D(x, y, z, fileName, loopCount) : -1;
        },
        [](int handle) {
            if (CSoundManager* sound = CSoundManager::InstancePtr())
                sound->StopSound3D(handle);
        },
    });
    CArea::SetSoundPlayer(CArea::SSoundPlayer{
        [](float x, float y, float z, const char* fileName, int loopCount) {
            CSoundManager* sound = CSoundManager::InstancePtr();
            return sound ? sound->PlayAmbienceSound3D(x, y, z, fileName, loopCount) : -1;
        },
        [](int index, float volume) {
            if (CSoundManager* sound = CSoundManager::InstancePtr())
                sound->SetSoundVolume3D(index, volume);
        },
        [](int index) {
            if (CSoundManager* sound = CSoundManager::InstancePtr())
                sound->StopSound3D(index);
        },
    });
    // The areas measure their object distances against the background's far clip.
    CArea::SetFrameSource(CArea::SFrameSource{
        [] {
            CPythonBackground* background = CPythonBackground::InstancePtr();
            int32_t index = 0;
            // The far clip starts at the no-map value, which is what the areas get while no
            // background exists.
            float fogStart = 0.0f, fogEnd = 0.0f, farClip = CPythonBackground::kNoMapFarClip;
            if (background)
                background->GetDistanceSetInfo(&index, &fogStart, &fogEnd, &farClip);
            return farClip;
        },
        [] {
            CPythonApplication* application = CPythonApplication::InstancePtr();
            return application ? application->GetUpdateFPS() : 0;
        },
        nullptr,
    });
    // The model previews show character instances, which live above the renderer.
    CInstanceRenderTargetModel::InstallFactory(true);
    // The world reads its settings through the application, which owns the settings object.
    m_pythonBackground.SetSettingsSource([this] {
        // Built anew from the settings object at each request, so a changed setting is seen the
        // next time the world asks.
        CPythonBackground::SSystemSettings settings;
        const int32_t rainLevel = m_pythonSystem.GetRainLevel();
        // A level outside 0 to 3 turns rain off rather than being clamped: 7 gives 0, not 3.
        settings.weather.rainLevel = rainLevel >= 0 && rainLevel <= 3 ? rainLevel : 0;
        settings.weather.skyBoxMode = m_pythonSystem.GetSkyBoxMode();
        settings.weather.wetGround = m_pythonSystem.GetWetGround() > 0;
        settings.shadowLevel = m_pythonSystem.GetUsableShadowLevel();
        settings.terrainLightSky = m_pythonSystem.GetTerrainLightSky() > 0;
        return settings;
    });
    m_pythonBackground.SetCharacterPositionSource([](uint32_t vid, D3DXVECTOR3* position) {
        CPythonCharacterManager* characters = CPythonCharacterManager::InstancePtr();
        // False when there is no character manager, and the position is then left untouched.
        return characters && characters->GetInstancePixelPosition(vid, &position->x, &position->y, &position->z);
    });
    m_flyingManager.SetHeightSource(&m_pythonBackground);
    // A guild flag put up on guild land shows that guild's symbol from its creation on.
    CInstanceBase::SetGuildAreaLookup([](uint32_t x, uint32_t y) {
        const CPythonMiniMap* minimap = CPythonMiniMap::InstancePtr();
        // Without a minimap the answer is -1, in place of a guild area's number.
        return minimap ? minimap->GetGuildAreaID(x, y) : -1;
    });
    m_timer.UseFixedStep();
    // Gives GetServerTime a starting point until SetServerTime delivers a real value.
    m_serverTimeStamp = TimerGetMSec();
    // The camera is added before it is made the current one.
    m_cameraManager.AddCamera(kSpecialCamera);
    m_cameraManager.SetCurrentCamera(kSpecialCamera);
    // The window does not exist yet, so the hooks ask for its handle each time they run instead of
    // keeping a copy.
    m_movieMan.SetInputHooks(CMovieMan::SInputHooks{
        [this] { PumpMovieMessages(); },
        [this] { return IsMovieSkipHeld(); },
        [this] { platform::RemoveInputMessages(GetWindowHandle()); },
    });
    m_webPageMode.SetHooks(CWebPageMode::SHooks{
        [this] { return GetWindowHandle(); },
        [this](int mode) { SetCursorMode(mode); },
    });
}

CPythonApplication::~CPythonApplication()
{
    // From here the constructor's process-wide hooks are undone, some of which would otherwise
    // keep calling into an application that is gone.
    CInstanceRenderTargetModel::InstallFactory(false);
    CInstanceBase::SetGuildAreaLookup(nullptr);
    // The lower layers' hooks are process-wide: a world made after this application (a tool or
    // test) measures with its own far clip and plays no sound through a manager it did not ask for.
    CArea::SetFrameSource({});
    CArea::SetSoundPlayer({});
    CRainEnvironment::SetSoundPlayer({});
    CEffectInstance::SetFrameSoundPlayer(nullptr);
    // Script references are dropped while the managers holding them are still alive, as members
    // are destroyed only after this body.
    ReleaseScriptObjects();
    // The windows draw the resource object's images, and the resource object goes first.
    m_windowManager.Destroy();
    // Destroy calls this as well, so it has to bear a second call; the same goes for the window
    // manager's Destroy.
    DestroyCursors();
}

void CPythonApplication::ReleaseScriptObjects()
{
    // The reference is given back only while the interpreter runs. After its end the pointer is
    // merely forgotten, since touching the object's count would reach into memory that may be
    // gone.
    if (m_mouseHandler && Py_IsInitialized())
        Py_DECREF(m_mouseHandler);
    m_mouseHandler = nullptr;
    m_networkStream.ReleaseScriptObjects();
    m_pythonEventManager.ReleaseScriptObjects();
    m_pythonCubeRenewal.ReleaseScriptObjects();
    m_accountConnector.ReleaseScriptObjects();
    m_serverStateChecker.ReleaseScriptObjects();
    m_pythonZubrakShop.ReleaseScriptObjects();
    m_pythonMessenger.ReleaseScriptObjects();
    m_pythonMiniMap.ReleaseScriptObjects();
    ReleasePlayerModuleScriptObjects();
    // The window manager has its own pointer to the handler, which must not outlast the reference
    // dropped above.
    m_windowManager.SetMouseHandler(nullptr);
    m_windowManager.ReleaseScriptObjects();
    // Once the interpreter has ended, the host's names went with it.
    if (Py_IsInitialized())
        m_windowHost.ReleaseScriptObjects();
}

void CPythonApplication::PumpMovieMessages()
{
    // Keys and clicks wait in the queue and are dropped when the movie ends; only what keeps
    // the window alive (sizing, activation, closing) is handled meanwhile.
    platform::DispatchMessagesExceptInput(GetWindowHandle());
}

bool CPythonApplication::IsMovieSkipHeld() const
{
    // The current key state is read instead of messages, because key messages stay in the queue
    // while a movie plays.
    uint8_t keys[platform::kKeyCount] = {};
    // Bit 0x80 marks a key as held. If the keyboard cannot be read, no key counts as held, but the
    // mouse button can still skip.
    const bool keyHeld = platform::ReadKeyboardState(keys) &&
                         ((keys[platform::DIK_ESCAPE] & 0x80) != 0 || (keys[platform::DIK_SPACE] & 0x80) != 0);
    return keyHeld || platform::IsMouseButtonHeld(GetWindowHandle(), 0);
}

void CPythonApplication::PlaceWindow(bool anotherWindowExists)
{
    RECT windowRect{};
    RECT clientRect{};
    GetWindowRect(&windowRect);
    GetClientRect(&clientRect);
    const int windowWidth = windowRect.right - windowRect.left;
    const int clientWidth = clientRect.right - clientRect.left;
    const int clientHeight = clientRect.bottom - clientRect.top;
    // Half the width the frame adds, less one pixel: a 1296-pixel window around a 1280-pixel
    // client area gives 8, then 7.
    int border = (windowWidth - clientWidth) / 2;
    if (border != 0)
        border -= 1;
    if (anotherWindowExists)
    {
        // A further window goes toward the lower right corner: on a 1920x1080 screen with a
        // 1280x720 client area and border 7 it lands at (633, 287).
        SetPosition(GetScreenWidth() - border - clientWidth, GetScreenHeight() - clientHeight - 73);
        return;
    }
    // The negative x moves the left frame out of the screen, so the picture starts about at the
    // edge. From a height of 1000 on, the window also moves up by 10 pixels.
    SetPosition(-border, m_pythonSystem.GetHeight() >= 1000 ? -10 : 0);
}

// A failing step returns false at once and undoes nothing that was made before it.
bool CPythonApplication::Create(PyObject*, const char* name, int width, int height, int)
{
    // Asked before this window exists, as it would otherwise find itself by its own title.
    const bool anotherWindowExists = platform::IsWindowWithTitleShown(name);
    m_width = width;
    m_height = height;

    const bool windowed = m_pythonSystem.IsWindowed();
    const uint32_t style = windowed ? (WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX) : WS_POPUP;
    if (!CMSWindow::Create(name, 4, 0, style, 100, 102))
    {
        TraceError("CMSWindow::Create failed");
        Py_RaiseRuntimeError("CREATE_WINDOW");
        return false;
    }
    if (m_pythonSystem.IsUseDefaultIME())
        m_pythonIME.SetUseSystemCandidateWindow(true);
    m_networkStream.InitializeRichPresence();
    // The movie player needs the handle before a movie is started; a playback passes it on when it
    // shows its pictures.
    m_movieMan.SetWindow(GetWindowHandle());

    if (windowed)
    {
        SetClientSize(int(m_pythonSystem.GetWidth()), int(m_pythonSystem.GetHeight()));
        PlaceWindow(anotherWindowExists);
    }
    else
    {
        m_isFullscreen = true;
        ChangeDisplayMode(GetWindowHandle(), width, height, int(m_pythonSystem.GetUsableColorDepth()));
    }

    if (!CreateCursors())
    {
        TraceError("CMSWindow::Cursors Create Error");
        Py_RaiseRuntimeError("\"CREATE_CURSOR\"");
        return false;
    }
    // Without a sound device the game runs silent: every play operation does nothing.
    if (!m_pythonSystem.IsNoSoundCard())
        m_soundManager.Create();
    // A fixed choice is passed on before the device is created. The automatic one has to wait
    // until the device can be asked, further down.
    if (!m_pythonSystem.IsAutoTiling())
        CGraphicDevice::SetSoftwareTiling(m_pythonSystem.IsSoftwareTiling());

    if (!CreateDevice(int(m_pythonSystem.GetWidth()), int(m_pythonSystem.GetHeight()), windowed,
                      int(m_pythonSystem.GetUsableColorDepth()), int(m_pythonSystem.GetDisplayFrequency())))
        return false;

    // These are device buffers, so they can only be made once CreateDevice has succeeded.
    CGrannyLODController::PreallocateDeformBuffers();
    ShaderFx::SetGraphicsLevel(m_pythonSystem.GetGraphicsLevel());

    // Automatic tiling chooses software when vertex shaders are not usable. Device and background
    // get the same answer, so both tile in the same way.
    const bool softwareTiling =
        m_pythonSystem.IsAutoTiling() ? !CGraphicBase::IsVertexShaderUsable() : m_pythonSystem.IsSoftwareTiling();
    CGraphicDevice::SetSoftwareTiling(softwareTiling);
    m_pythonBackground.EnableSoftwareTiling(softwareTiling);

    // The window stays hidden until the device exists.
    Show(true);
    if (!windowed)
        SetPosition(0, 0);

    if (!InitializeKeyboard(GetWindowHandle()))
        return false;

    m_pythonSystem.GetDisplaySettings();
    SetCursorMode(m_pythonSystem.IsSoftwareCursor() ? 1 : 0);
    if (!m_networkDevice.Create())
    {
        TraceError("NetDevice::Create failed");
        Py_RaiseRuntimeError("\"CREATE_NETWORK\"");
        return false;
    }
    // CreateDevice may have set this mode already from its result; this check goes by what the
    // finished device can do.
    if (!CGraphicBase::IsVertexShaderUsable())
        CGrannyModelInstance::SetGlobalShaderMode(1);
    m_pythonItem.Create();
    // The default fonts are loaded afresh for this device; the input-method editor takes the
    // window.
    ForgetDefaultFont();
    m_pythonIME.Initialize(GetWindowHandle());
    m_pythonIME.SetText("", 0);
    m_pythonTextTail.Initialize();
    m_lightManager.Initialize();
    CGraphicImageInstance::ReservePool(32);
    // The desktop's sticky-keys settings are left alone: the flags stay as saved (none).
    m_stickyKeysFlags = 0;
    CGrannyMaterial::SetSphereMapImage(0, "d:/quor vuva/special/spheremap.jpg");
    CGrannyMaterial::SetSphereMapImage(1, "d:/quor vuva/special/spheremap01.jpg");
    return true;
}

// Sorts a device result into failure, success, or success without shaders. An empty error text
// means success. The known codes are matched as whole values first; what remains is read as bits.
void CPythonApplication::DescribeDeviceResult(uint32_t result, std::string& error, std::string& logLine,
                                              bool& noShaders)
{
    error.clear();
    logLine.clear();
    noShaders = false;
    switch (result)
    {
    // 1 and 32 are plain successes, left with empty texts and shaders on.
    case 1:
    case 32: return;
    case 2:
        error = "CREATE_NO_DIRECTX";
        logLine = "CreateDevice: DirectX 8.1 or greater required to run game";
        return;
    case 4:
        error = "GetDevCaps failed";
        logLine = "CreateDevice: GetDevCaps failed";
        return;
    case 8:
        error = "GetDevCaps2 failed";
        logLine = "CreateDevice: GetDevCaps2 failed";
        return;
    case 16:
        error = "CREATE_DEVICE";
        logLine = "CreateDevice: GraphicDevice create failed";
        return;
    case 64:
    case 128:
        error = "CREATE_NO_APPROPRIATE_DEVICE";
        logLine = "CreateDevice: Enum & Detect failed";
        return;
    case 1024:
        error = "CREATE_FORMAT";
        logLine = "CreateDevice: Change the screen format";
        return;
    default: break;
    }
    // Any other value needs bit 1 to count as success: 257 (256 + 1) passes and sets noShaders,
    // while 256 alone is an unknown error.
    if ((result & 1) == 0)
    {
        error = "UNKNOWN_ERROR";
        logLine = "CreateDevice: Unknown Error!";
        return;
    }
    noShaders = (result & 256) != 0;
}

bool CPythonApplication::CreateDevice(int width, int height, int windowed, int bitsPerPixel, int frequency)
{
    m_graphicDevice.SetBackBufferCount(2);
    // The warning texts are registered before Create, so they are at hand while the device is
    // being made.
    m_graphicDevice.RegisterWarningString(CGraphicDevice::CREATE_BAD_DRIVER,
                                          GetLocalizedString(3, "WARN_BAD_DRIVER").c_str());
    m_graphicDevice.RegisterWarningString(CGraphicDevice::CREATE_NO_TNL, GetLocalizedString(4, "WARN_NO_TNL").c_str());
    const uint32_t result = m_graphicDevice.Create(GetWindowHandle(), width, height, windowed != 0, bitsPerPixel,
                                                   frequency, uint32_t(m_pythonSystem.GetAntialiasingLevel()));
    std::string error;
    std::string logLine;
    bool noShaders = false;
    DescribeDeviceResult(result, error, logLine, noShaders);
    // A failure becomes a Python exception with the short text, while the log gets the longer
    // line.
    if (!error.empty())
    {
        Py_RaiseRuntimeError("%s", error.c_str());
        TraceError("%s", logLine.c_str());
        return false;
    }
    if (noShaders)
        CGrannyModelInstance::SetGlobalShaderMode(1);
    return true;
}

// The order matters: users go before what they use, so a subsystem added here must come before
// everything it still needs for its own release.
void CPythonApplication::Destroy()
{
    SorelWorldTV::Close();
    CloseWebPageWindow();
    m_pythonZubrakShop.DeleteShopInstances();
    CGrannyMaterial::DestroySphereMapImages();
    // The windows draw images of the resource object, so they go well before it.
    m_windowManager.Destroy();
    m_pythonSystem.SaveConfig();
    m_pythonSystem.SaveInterfaceStatus();
    m_pythonEventManager.Destroy();
    m_flyingManager.Destroy();
    // The ground items go before the item table and the background after it.
    m_pythonMiniMap.Destroy();
    m_pythonTextTail.Destroy();
    m_pythonChat.Destroy();
    m_characterManager.Destroy();
    m_raceManager.Destroy();
    m_pythonItem.Destroy();
    m_itemManager.Destroy();
    m_pythonBackground.Destroy();
    m_effectManager.Destroy();
    m_lightManager.Destroy();
    m_renderTargetManager.ClearRenderTargets();
    ReleaseDefaultFonts();
    m_networkStream.ShutdownRichPresence();
    m_pythonResource.Destroy();
    m_guildMarkDownloader.Disconnect();
    CGraphicThingInstance::DestroySystem();
    CGrannyModelInstance::DestroySystem();
    // The pools above free the objects still placed in the world, which give their collision
    // shapes back as they go: the shapes' pools are freed after them.
    CBaseCollisionInstance::DestroySystem();
    CGraphicImageInstance::DestroyPool();
    ShaderFx::Shutdown();
    ShaderFx::DestroyStates();
    GroundCover::Destroy();
    // The deform buffers are device buffers: they go before the device.
    CGrannyLODController::DestroyDeformBufferPool();
    m_graphicDevice.Destroy();
    CAttributeInstance::DestroySystem();
    CTextFileLoader::DestroySystem();
    DestroyCursors();
    // The window goes after the graphics device, which was created on its handle.
    CMSWindow::Destroy();
    platform::DestroyKeyboardDevice();
}

void CPythonApplication::Exit()
{
    // Nothing is torn down here: the main loop ends once MessageProcess takes the quit message and
    // returns false.
    platform::PostQuitMessage(0);
}

// Ends the loop like Exit, but first logs where the scripts stand and sets m_aborted, which keeps
// this ending apart from a normal one.
void CPythonApplication::Abort()
{
    TraceError("%s", std::string(108, '=').c_str());
    TraceError("Abort!!!!\n\n");
    // Logged before control returns to the scripts, while the calls that led here are still on the
    // stack.
    LogScriptCallStack();
    m_aborted = true;
    platform::PostQuitMessage(0);
}

void CPythonApplication::LogScriptCallStack()
{
    PyLogScriptCallStack();
}

void CPythonApplication::SetServerTime(uint32_t time)
{
    // The value and both local clocks are stored together: GetServerTime counts on from the first
    // stamp and GetServerTimeStamp from the second. Changing one alone would make them drift
    // apart.
    m_serverTime = time;
    m_serverTimeStamp = TimerGetMSec();
    m_serverCalendarStamp = std::time(nullptr);
}

uint32_t CPythonApplication::GetServerTime()
{
    // With 5000 received at local time 1000, a call at 1600 gives 5600. The unsigned subtraction
    // stays right when the millisecond clock wraps.
    return m_serverTime + (TimerGetMSec() - m_serverTimeStamp);
}

uint32_t CPythonApplication::GetServerTimeStamp()
{
    return uint32_t(std::time(nullptr) + std::time_t(m_serverTime) - m_serverCalendarStamp);
}

void CPythonApplication::SkipRenderBuffering(uint32_t ms)
{
    // An absolute time on the clock. A new call replaces the earlier deadline, even with a shorter
    // one.
    m_renderHoldDeadline = m_clock->Now() + ms;
}

void CPythonApplication::SetMouseHandler(PyObject* handler)
{
    // The new handler is taken before the old one is let go, so passing the same object again
    // cannot free it in between. Null is allowed and clears the handler.
    Py_XINCREF(handler);
    Py_XDECREF(m_mouseHandler);
    m_mouseHandler = handler;
}

void CPythonApplication::SetConnectData(const char* address, int port)
{
    // A null address is stored as an empty one, as a std::string must not be built from null.
    m_connectAddress = address ? address : "";
    m_connectPort = port;
}

void CPythonApplication::GetConnectData(std::string& address, int& port) const
{
    address = m_connectAddress;
    port = m_connectPort;
}

// Exactly one manager answers for a known kind; for any other kind the text is left as it was.
void CPythonApplication::GetInfo(int kind, std::string* text)
{
    // The character, ground-item and text-tail statistics join with their managers.
    if (kind == INFO_ACTOR)
        m_characterManager.GetInfo(text);
    if (kind == INFO_EFFECT)
        m_effectManager.GetInfo(text);
    if (kind == INFO_ITEM)
        m_pythonItem.GetInfo(text);
    if (kind == INFO_TEXTTAIL)
        m_pythonTextTail.GetInfo(text);
}

// False means a required table failed, and the loading stops there with the earlier tables already
// filled. Files whose failure is only logged are optional: the game goes on without them.
bool CPythonApplication::LoadLocaleData(const char* localePath)
{
    const std::string locale = localePath ? localePath : "";
    // Joins with a slash, so the locale path is expected without one at its end: "locale/en" gives
    // "locale/en/item_proto".
    const auto inLocale = [&locale](const char* name) { return locale + "/" + name; };

    // Emptied first, so that loading another locale does not mix its entries with the old ones.
    m_pythonNonPlayer.Clear();
    m_itemManager.Destroy();
    m_pythonSkill.ClearSkillTable();

    if (!m_itemManager.LoadItemList("item_list.txt"))
        TraceError("LoadLocaleData - LoadItemList(%s) Error", "item_list.txt");

    const std::string itemProto = inLocale("item_proto");
    if (!m_itemManager.LoadItemTable(itemProto.c_str()))
    {
        TraceError("LoadLocaleData - LoadItemProto(%s) Error", itemProto.c_str());
        return false;
    }
    m_pythonWiki.LoadTables(locale.c_str());

    const char* chestDrop = "locale/common/chest_drop";
    if (!m_itemManager.LoadChestDropInfo(chestDrop))
    {
        TraceError("LoadLocaleData - LoadChestDropInfo(%s) Error", chestDrop);
        return false;
    }
    const std::string itemDesc = inLocale("itemdesc.txt");
    // Missing descriptions are only traced, whereas the item table above ends the loading.
    if (!m_itemManager.LoadItemDesc(itemDesc.c_str()))
        Tracenf("LoadLocaleData - LoadItemDesc(%s) Error", itemDesc.c_str());

    const std::string mobProto = inLocale("mob_proto");
    if (!m_pythonNonPlayer.LoadNonPlayerData(mobProto.c_str()))
    {
        TraceError("LoadLocaleData - LoadMobProto(%s) Error", mobProto.c_str());
        return false;
    }
    const std::string skillDesc = inLocale("SkillDesc.txt");
    if (!m_pythonSkill.RegisterSkillDesc(skillDesc.c_str()))
    {
        TraceError("LoadLocaleData - RegisterSkillDesc(%s) Error", skillDesc.c_str());
        return false;
    }
    const char* skillTable = "locale/common/SkillTable.txt";
    if (!m_pythonSkill.RegisterSkillTable(skillTable))
    {
        TraceError("LoadLocaleData - RegisterSkillTable(%s) Error", skillTable);
        return false;
    }
    const std::string insultList = inLocale("insult.txt");
    if (!m_networkStream.LoadInsultList(insultList.c_str()))
        Tracenf("CPythonApplication - CPythonNetworkStream::LoadInsultList(%s)", insultList.c_str());

    // Both scale files are required and go through the same check; the pair names the file and the
    // item manager's method that reads it.
    for (const auto& [fileName, load] :
         {std::pair{"locale/common/item_scale.txt", &CItemManager::LoadItemScale},
          std::pair{"locale/common/item_wing_scale.txt", &CItemManager::LoadItemScaleWing}})
    {
        if (!(m_itemManager.*load)(fileName))
        {
            Tracenf("LoadLocaleData: error while loading %s.", fileName);
            return false;
        }
    }
    const char* shiningTable = "locale/common/shining_table.txt";
    if (!m_itemManager.LoadShiningTable(shiningTable))
        Tracenf("LoadLocaleData - LoadShiningTable(%s) Error", shiningTable);

    const char* mobSpecular = "locale/common/mob_specular.txt";
    if (!m_pythonNonPlayer.LoadMobSpecular(mobSpecular))
    {
        TraceError("LoadMobSpecular  Error(%s)", mobSpecular);
        return false;
    }
    const char* mobScale = "locale/common/mob_scale.txt";
    // Without this file the monsters keep their size, so the loading goes on.
    if (!m_pythonNonPlayer.LoadMobScale(mobScale))
        Tracenf("LoadLocaleData - LoadMobScale(%s) failed, mob scale disabled.", mobScale);
    const char* npcWear = "locale/common/npc_wear.txt";
    if (!m_pythonNonPlayer.LoadNPCWear(npcWear))
        Tracenf("CPythonApplication - CPythonNonPlayer::LoadNPCWear(%s)", npcWear);
    return true;
}

void CPythonApplication::ChangeDisplayMode(HWND window, int width, int height, int bitsPerPixel)
{
    // When full screen cannot be entered the window is put back, so it is not left half switched.
    // The caller gets no result and carries on either way.
    if (!platform::EnterFullscreenMode(window, width, height, bitsPerPixel))
        platform::LeaveFullscreenMode(window);
}

void CPythonApplication::RestoreDisplayMode(HWND window, int width, int height)
{
    // Full screen is left first, so that the size and position set next apply to the ordinary
    // window.
    platform::LeaveFullscreenMode(window);
    platform::SetWindowClientSize(window, width, height);
    platform::SetWindowFramePosition(window, 0, 0);
    // Shown before it is minimised, so the window ends up minimised rather than hidden.
    platform::ShowAppWindow(window, true);
    platform::MinimizeAppWindow(window);
}
