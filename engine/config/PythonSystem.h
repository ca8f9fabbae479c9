#pragma once

#include "base/Singleton.h"
#include "script/ScriptObject.h"

#include <array>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace platform
{
struct DisplayMode;
}

// The client's settings: display, sound, graphics and display options, read from
// "Settings/varek2.cfg" at construction and written back at shutdown (and at once when a
// graphics switch changes), the full-screen display modes, and ten window-state records
// saved raw in "interface.cfg". Main thread only.
class CPythonSystem : public CSingleton<CPythonSystem>
{
public:
    static constexpr const char* kConfigFile = "Settings/varek2.cfg";
    static constexpr const char* kInterfaceFile = "interface.cfg";
    static constexpr std::size_t kMaxResolutions = 100;
    static constexpr std::size_t kMaxFrequencies = 20;
    static constexpr std::size_t kWindowCount = 10;
    static constexpr std::size_t kSaveIdSize = 20;

    struct TResolution
    {
        uint32_t width = 0;
        uint32_t height = 0;
        uint32_t bpp = 0;
        uint32_t frequency[kMaxFrequencies] = {};
        uint8_t frequency_count = 0;
    };

    struct TWindowStatus
    {
        int32_t value[5] = {};
    };

    struct TConfig
    {
        uint32_t width;
        uint32_t height;
        uint32_t bpp;
        uint32_t frequency;
        bool is_software_cursor;
        bool is_object_culling;
        int32_t iVisibility;
        int32_t iShadowLevel;
        int32_t iNoAntialiasing;
        float music_volume;
        uint8_t voice_volume;
        float fPerspectiveField;
        int32_t gamma;
        int32_t isSaveID;
        char SaveID[kSaveIdSize];
        bool bWindowed;
        bool bDecompressDDS;
        bool bNoSoundCard;
        bool bUseDefaultIME;
        uint8_t bSoftwareTiling;
        bool bViewChat;
        bool bAlwaysShowName;
        bool bShowDamage;
        bool bShowSalesText;
        bool bShowNameOutlineMobNpc;
        bool bGreenTexturesMode;
        int32_t iSkyBoxMode;
        int32_t iRainLevel;
        int32_t iAnisotropy;
        bool bHideOtherGlow;
        int32_t iWindLevel;
        int32_t iGraphicsLevel;
        int32_t iFarView;
        int32_t iTreeLight;
        int32_t iTerrainLightSky;
        int32_t iNormalMapFull;
        int32_t iWetGround;
        int32_t iSharpen;
        int32_t iDeathGray;
        int32_t iDungeonLight;
        int32_t iGrass;
        int32_t iTerrainTile;
        int32_t iShadowFine;
        bool bShowMobAIFlag;
        bool bShowMobLevel;
        bool bChatStop;
        bool bPremiumAffect;
        bool bDynamicFieldOfView;
        bool bDogMode;
        bool bFogMode;
        float fDamageScale;
        float fShopRangeView;
        float fStoneScale;
        bool bLevelTextShow;
        bool bZaveChatShow;
        bool bAnimatedWnd;
        bool bRenderTargetPreview;
        int32_t iEffectLevel;
        bool bMobEffect;
        bool bMobHitEffect;
        bool bHitEffectMob;
        bool bHitEffectPC;
        bool bShowPet;
        bool bShowMount;
        bool bShowTree;
        bool bShowStructure;
        bool bShowShadow;
    };

    // What a changed setting does beyond the settings: the renderer, the world, the characters,
    // the sound and the shell apply it. The settings sit below all of them, so the application
    // installs one listener that reaches them; without one, values only wait in the settings.
    class IListener
    {
    public:
        virtual ~IListener() = default;
        // Every renderer switch at once: when the listener is installed and after loading.
        virtual void OnRendererSwitches(const TConfig& config) = 0;
        virtual void OnPostEffects(int sharpen, int deathGray) = 0;
        virtual void OnAnisotropy(int value) = 0;
        virtual void OnWindLevel(int value) = 0;
        virtual void OnTreeLight(int value) = 0;
        // The shader switches that are plain values.
        enum class EShaderValue
        {
            SkyLight,
            TerrainTile,
            WetGround,
            Grass,
        };
        virtual void OnShaderValue(EShaderValue which, int value) = 0;
        // The value as the script gave it, before the settings limit it.
        virtual void OnGraphicsLevel(int requested) = 0;
        virtual void OnNormalMapFull(int requested) = 0;
        virtual void OnShadowFine(int requested) = 0;
        virtual void OnDungeonLight(int value, bool changed) = 0;
        virtual void OnGrassOff() = 0;
        virtual void OnSkyBoxMode(int value, bool changed) = 0;
        virtual void OnShadowLevel() = 0;
        virtual void OnDogMode(bool on) = 0;
        virtual void OnDynamicFieldOfView(bool on) = 0;
        virtual void OnAnimatedWindows() = 0;
        virtual void OnGamma(float factor) = 0;
        virtual void OnCursorMode(int mode) = 0;
        virtual void OnVolume(float music, int soundGrade) = 0;
    };

    CPythonSystem();
    ~CPythonSystem() override;

    // Installs the listener (null removes it) and hands it every renderer switch, the
    // anisotropy and the volumes at once.
    void SetListener(IListener* listener);

    // Persistence. LoadConfig: false when the file cannot be opened (the defaults stay).
    // SaveConfig: writes a temporary file and renames it over the old one, so a failed write
    // never leaves a cut file; false when it cannot be written.
    void SetDefaultConfig();
    bool LoadConfig();
    bool SaveConfig();
    bool LoadInterfaceStatus();
    // Calls the interface handler's "OnSaveInterfaceStatus" first; nothing without a handler.
    void SaveInterfaceStatus();
    // Gamma and cursor mode when they changed since the last apply, then the volumes.
    void ApplyConfig();
    // The screen gamma factor of a gamma grade (0-4; 1.0 for any other grade).
    static float GammaFactorOfGrade(int grade);
    void ApplyVolume();

    // Applies the lines of a settings file to config (and the settings version), line by line
    // as LoadConfig reads them; stops at the first blank line. No capping, no version step.
    static void ParseConfigText(std::string_view text, TConfig& config);

    TConfig* GetConfig() { return &m_Config; }
    const TConfig& GetAppliedConfig() const { return m_OldConfig; }
    void SetConfig(const TConfig* config) { m_Config = *config; }
    static int GetSettingsVersion();

    // Display modes.
    void GetDisplaySettings();
    // Builds the mode list from the given modes (narrower than 800 or lower than 600 skipped,
    // refresh rates of the same size and depth merged).
    void SetDisplayModes(const std::vector<platform::DisplayMode>& modes);
    int GetResolutionCount() const { return static_cast<int>(m_ResolutionCount); }
    bool GetResolution(int index, uint32_t* width, uint32_t* height, uint32_t* bpp) const;
    int GetFrequencyCount(int index) const;
    bool GetFrequency(int index, int freqIndex, uint32_t* frequency) const;
    int FindResolutionIndex(uint32_t width, uint32_t height, uint32_t bpp) const;
    int FindFrequencyIndex(int index, uint32_t frequency) const;

    // Window states, index 0..9; other indices are refused (false / an all-zero record).
    bool SetWindowStatus(int index, const TWindowStatus& status);
    TWindowStatus GetWindowStatus(int index) const;
    bool IsInterfaceConfig() const { return m_isInterfaceConfig; }
    // Holds a reference to the script object until DestroyInterfaceHandler or the next call.
    void SetInterfaceHandler(PyObject* handler);
    void DestroyInterfaceHandler();

    bool IsWarping() const { return m_isWarping; }
    void SetWarping(bool warping) { m_isWarping = warping; }

    // Getters.
    uint32_t GetWidth() const { return m_Config.width; }
    uint32_t GetHeight() const { return m_Config.height; }
    uint32_t GetColorDepth() const { return m_Config.bpp; }
    uint32_t GetDisplayFrequency() const { return m_Config.frequency; }
    bool IsSoftwareCursor() const { return m_Config.is_software_cursor; }
    bool IsObjectCulling() const { return m_Config.is_object_culling; }
    int GetVisibility() const { return m_Config.iVisibility; }
    int GetShadowLevel() const { return m_Config.iShadowLevel; }
    int GetAntialiasingLevel() const { return m_Config.iNoAntialiasing == 0 ? 3 : 0; }
    float GetMusicVolume() const { return m_Config.music_volume; }
    int GetSoundVolume() const { return m_Config.voice_volume; }
    float GetFieldPerspective() const { return m_Config.fPerspectiveField; }
    int GetGamma() const { return m_Config.gamma; }
    int IsSaveID() const { return m_Config.isSaveID; }
    const char* GetSaveID() const { return m_Config.SaveID; }
    bool IsWindowed() const { return m_Config.bWindowed; }
    bool IsNoSoundCard() const { return m_Config.bNoSoundCard; }
    bool IsUseDefaultIME() const { return m_Config.bUseDefaultIME; }
    bool IsAutoTiling() const { return m_Config.bSoftwareTiling == 0; }
    bool IsSoftwareTiling() const { return m_Config.bSoftwareTiling == 1; }
    bool IsViewChat() const { return m_Config.bViewChat; }
    bool IsAlwaysShowName() const { return m_Config.bAlwaysShowName; }
    bool IsShowDamage() const { return m_Config.bShowDamage; }
    bool IsShowSalesText() const { return m_Config.bShowSalesText; }
    bool IsShowNameOutlineMobNpc() const { return m_Config.bShowNameOutlineMobNpc; }
    bool IsGreenTexturesMode() const { return m_Config.bGreenTexturesMode; }
    int GetSkyBoxMode() const { return m_Config.iSkyBoxMode; }
    int GetRainLevel() const { return m_Config.iRainLevel; }
    int GetAnisotropy() const { return m_Config.iAnisotropy; }
    bool GetHideOtherGlow() const { return m_Config.bHideOtherGlow; }
    int GetWindLevel() const { return m_Config.iWindLevel; }
    int GetGraphicsLevel() const { return m_Config.iGraphicsLevel; }
    int GetFarView() const { return m_Config.iFarView; }
    int GetTreeLight() const { return m_Config.iTreeLight; }

    // The values the engine applies. The settings file keeps whatever it was given (it is read
    // and saved as it stands), but a value the engine cannot use (outside its table, not a
    // finite angle, a colour depth no display mode has) is applied as the default; the first
    // time each setting is refused one log line says so.
    uint32_t GetUsableColorDepth();
    int GetUsableShadowLevel();
    int GetUsableGamma();
    // The vertical field of view in degrees that "PERSPECTIVE_FIELD" gives.
    float GetUsableFieldOfView();
    int GetTerrainLightSky() const { return m_Config.iTerrainLightSky; }
    int GetNormalMapFull() const { return m_Config.iNormalMapFull; }
    int GetWetGround() const { return m_Config.iWetGround; }
    int GetSharpen() const { return m_Config.iSharpen; }
    int GetDeathGray() const { return m_Config.iDeathGray; }
    int GetDungeonLight() const { return m_Config.iDungeonLight; }
    int GetGrass() const { return m_Config.iGrass; }
    int GetTerrainTile() const { return m_Config.iTerrainTile; }
    int GetShadowFine() const { return m_Config.iShadowFine; }
    bool IsShowMobAIFlag() const { return m_Config.bShowMobAIFlag; }
    bool IsShowMobLevel() const { return m_Config.bShowMobLevel; }
    bool IsChatStop() const { return m_Config.bChatStop; }
    bool GetChatStop() const { return m_Config.bChatStop; }
    bool IsEnablePremiumAffect() const { return m_Config.bPremiumAffect; }
    bool GetDynamicFieldOfView() const { return m_Config.bDynamicFieldOfView; }
    bool GetDogMode() const { return m_Config.bDogMode; }
    bool GetFogMode() const { return m_Config.bFogMode; }
    float GetDamageScale() const { return m_Config.fDamageScale; }
    float GetShopRangeView() const { return m_Config.fShopRangeView; }
    float GetStoneScale() const { return m_Config.fStoneScale; }
    bool GetLevelTextIsShow() const { return m_Config.bLevelTextShow; }
    bool IsShowZaveChat() const { return m_Config.bZaveChatShow; }
    bool GetAnimatedWnd() const { return m_Config.bAnimatedWnd; }
    bool GetRenderTargetPreview() const { return m_Config.bRenderTargetPreview; }
    int GetEffectLevel() const { return m_Config.iEffectLevel; }
    bool GetMobEffect() const { return m_Config.bMobEffect; }
    bool GetMobHitEffect() const { return m_Config.bMobHitEffect; }
    bool GetHitEffectMob() const { return m_Config.bHitEffectMob; }
    bool GetHitEffectPC() const { return m_Config.bHitEffectPC; }
    bool GetPetShow() const { return m_Config.bShowPet; }
    bool GetMountShow() const { return m_Config.bShowMount; }
    bool GetTreeShow() const { return m_Config.bShowTree; }
    bool GetStructureShow() const { return m_Config.bShowStructure; }
    bool GetShadowShow() const { return m_Config.bShowShadow; }

    // Setters: each normalises its value as the settings file's rules do; the graphics
    // switches save the file when the stored value changed (SetAnisotropy always).
    void SetAnisotropy(int value);
    void SetWindLevel(int value);
    void SetTreeLight(int value);
    void SetTerrainLightSky(int value);
    void SetTerrainTile(int value);
    void SetWetGround(int value);
    void SetRainLevel(int value);
    void SetFarView(int value);
    void SetFogMode(int value);
    void SetGraphicsLevel(int value);
    void SetNormalMapFull(int value);
    void SetShadowFine(int value);
    void SetSharpen(int value);
    void SetDeathGray(int value);
    void SetDungeonLight(int value);
    void SetGrass(int value);
    void SetHideOtherGlow(int value);
    void SetSkyBoxMode(int value);
    void SetShadowLevel(int value);
    void SetEffectLevel(int value);
    void SetMobHitEffect(int value);
    void SetHitEffectMob(int value);
    void SetHitEffectPC(int value);
    void SetDogMode(int value);
    void SetDynamicFieldOfView(int value);
    void SetAnimatedWnd(int value);
    void SetFieldPerspective(float value);
    void SetMusicVolume(float value);
    void SetSoundVolumef(float value);
    void SetStoneScale(float value);
    void SetDamageScale(float value);
    void SetShopRangeView(float value);
    // With flag 1: remembers the id (at most 19 characters, cut at the first blank or control
    // character so that it stays one word of the settings file).
    void SetSaveID(int flag, const char* id);
    void SetSoftwareTiling(bool on);
    void SetViewChatFlag(int value);
    void SetAlwaysShowNameFlag(int value);
    void SetShowDamageFlag(int value);
    void SetShowSalesTextFlag(int value);
    void SetShowNameOutlineMobNpcFlag(int value);
    void SetGreenTexturesMode(int value);
    void SetChatStop(int value);
    void SetPremiumAffect(int value);
    void SetLevelTextIsShow(int value);
    void SetShowZaveChat(int value);
    void SetRenderTargetPreview(int value);
    void SetMobEffect(int value);
    void SetShowMobAIFlag(int value);
    void SetShowMobLevel(int value);
    void SetPetShow(int value);
    void SetMountShow(int value);
    void SetTreeShow(int value);
    void SetStructureShow(int value);
    void SetShadowShow(int value);

private:
    void CapToScreen();
    void PublishRendererSwitches() const;
    void SetRangedAndSave(int32_t& field, int value, int low, int high);
    // One log line per setting, the first time its value is refused.
    void ReportUnusable(const char* key, const std::string& value, const std::string& applied);

    bool m_isWarping = false;
    std::array<TResolution, kMaxResolutions> m_ResolutionList{};
    uint32_t m_ResolutionCount = 0;
    TConfig m_Config{};
    TConfig m_OldConfig{};
    // Why the settings file there was not read at start; it is then never overwritten with
    // the settings of the run (the user's file stays as it is). Empty when read or missing.
    std::string m_unreadReason;
    bool m_isInterfaceConfig = false;
    PyObject* m_poInterfaceHandler = nullptr;
    IListener* m_listener = nullptr;
    std::array<TWindowStatus, kWindowCount> m_WindowStatus{};
    std::set<std::string> m_reportedUnusable;
};
