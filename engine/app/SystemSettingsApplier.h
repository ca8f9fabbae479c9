#pragma once

#include "config/PythonSystem.h"

// Carries changed settings to the renderer, the world, the characters, the network refresh, the
// sound and the shell: the settings live below all of them and only announce a change. Installs
// itself on the settings for its lifetime. Main thread only.
class CSystemSettingsApplier : public CPythonSystem::IListener
{
public:
    explicit CSystemSettingsApplier(CPythonSystem& settings);
    ~CSystemSettingsApplier() override;
    CSystemSettingsApplier(const CSystemSettingsApplier&) = delete;
    CSystemSettingsApplier& operator=(const CSystemSettingsApplier&) = delete;

    void OnRendererSwitches(const CPythonSystem::TConfig& config) override;
    void OnPostEffects(int sharpen, int deathGray) override;
    void OnAnisotropy(int value) override;
    void OnWindLevel(int value) override;
    void OnTreeLight(int value) override;
    void OnShaderValue(EShaderValue which, int value) override;
    void OnGraphicsLevel(int requested) override;
    void OnNormalMapFull(int requested) override;
    void OnShadowFine(int requested) override;
    void OnDungeonLight(int value, bool changed) override;
    void OnGrassOff() override;
    void OnSkyBoxMode(int value, bool changed) override;
    void OnShadowLevel() override;
    void OnDogMode(bool on) override;
    void OnDynamicFieldOfView(bool on) override;
    void OnAnimatedWindows() override;
    void OnGamma(float factor) override;
    void OnCursorMode(int mode) override;
    void OnVolume(float music, int soundGrade) override;

private:
    CPythonSystem& m_settings;
};
