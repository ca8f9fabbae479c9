#pragma once

// The character model of a model preview: one character instance of its own (made on the heap,
// not taken from the instance pool and not registered with the character manager), driven by
// the render target that owns this object. Main thread only.

#include "actor/InstanceBase.h"
#include "graphics/RenderTargetModel.h"

#include <memory>

class CInstanceRenderTargetModel : public IRenderTargetModel
{
public:
    CInstanceRenderTargetModel() = default;
    ~CInstanceRenderTargetModel() override;

    // Installs the factory that gives every render target this kind of model; null removes it.
    static void InstallFactory(bool install);

    bool Create(uint32_t race, uint8_t type) override;
    uint32_t GetRace() const override;
    void SetPixelPosition(const TPixelPosition& position) override;
    void SetPreviewInstance(bool on) override;
    void SetRotation(float degrees) override;
    bool HasActor() const override { return m_instance != nullptr; }
    float GetActorHeight() const override;
    // The model layer keeps no fixed level of detail yet, so the levels still follow the camera.
    void SetFixedLODLevel(bool on) override { m_isFixedLOD = on; }
    void ClearAffects() override;

    void Update() override;
    void Deform() override;
    void Transform() override;
    void Render() override;
    void RenderAttachedEffects() override;
    void RotationProcess() override;

    // The instance, or null before a successful Create.
    CInstanceBase* GetInstance() const { return m_instance.get(); }
    bool IsFixedLODLevel() const { return m_isFixedLOD; }

private:
    std::unique_ptr<CInstanceBase> m_instance;
    bool m_isFixedLOD = false;
};
