#pragma once

#include "graphics/GraphicBase.h"

#include <cstdint>
#include <functional>
#include <memory>

// The character model a render target shows, as the character layer provides it: one
// character instance with its actor. The renderer only drives it; the character layer
// implements it and installs a factory with CRenderTarget::SetModelFactory. Until a factory is
// installed no model can be selected and render targets show only their background.
class IRenderTargetModel
{
public:
    virtual ~IRenderTargetModel() = default;

    // Builds the actor of a race with the creation type (1: non-player, 6: player race); false
    // when the race has no data.
    virtual bool Create(uint32_t race, uint8_t type) = 0;
    virtual uint32_t GetRace() const = 0;
    virtual void SetPixelPosition(const TPixelPosition& position) = 0;
    // Marks the instance as a preview: no race size scaling, opaque white colour.
    virtual void SetPreviewInstance(bool on) = 0;
    virtual void SetRotation(float degrees) = 0;
    virtual bool HasActor() const = 0;
    virtual float GetActorHeight() const = 0;
    // With the flag set the model's levels of detail no longer follow the camera distance.
    virtual void SetFixedLODLevel(bool on) = 0;
    virtual void ClearAffects() = 0;

    virtual void Update() = 0;
    virtual void Deform() = 0;
    virtual void Transform() = 0;
    virtual void Render() = 0;
    virtual void RenderAttachedEffects() = 0;
    virtual void RotationProcess() = 0;
};

using TRenderTargetModelFactory = std::function<std::unique_ptr<IRenderTargetModel>()>;

// What a render target needs of the interface drawing service, which lives above the
// renderer: the interface render-state preset, a saved viewport and the matrix state stack.
class IRenderTargetDrawing
{
public:
    virtual ~IRenderTargetDrawing() = default;
    virtual void SetInterfaceRenderState() = 0;
    virtual void SetViewport(float x, float y, float width, float height) = 0;
    virtual void RestoreViewport() = 0;
    virtual void PushState() = 0;
    virtual void PopState() = 0;
};
