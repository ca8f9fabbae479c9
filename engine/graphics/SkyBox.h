#pragma once

#include "graphics/SkyObject.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>

// The sky around the camera: a unit cube scaled by the environment's sky-box scale and moved
// with the camera eye, whose six faces show six textures or vertical colour gradients, and a
// scrolling cloud layer drawn above the camera. The outdoor map owns one, configures it when the
// environment changes (setters in the order declared below, then Refresh, the colours and
// StartTransition) and calls Update and Render every frame and RenderCloud in its cloud step.
// Main thread only.
class CSkyBox : public CSkyObject
{
public:
    enum EFace
    {
        FACE_FRONT,
        FACE_BACK,
        FACE_LEFT,
        FACE_RIGHT,
        FACE_TOP,
        FACE_BOTTOM,
        FACE_COUNT,
    };

    // The colours of one gradient band: first for its upper edge, second for its lower edge.
    struct TGradientColor
    {
        D3DCOLORVALUE first;
        D3DCOLORVALUE second;
    };

    CSkyBox();
    ~CSkyBox() override;

    void Destroy() override;
    void Render() override;
    void Update() override;
    // Stamps every corner of the faces and of the cloud layer with the time and runs the colour
    // transitions until they all reach their end colours.
    void StartTransition() override;
    void RenderCloud();

    void SetScale(float x, float y, float z);
    void SetGradientLevel(uint8_t upper, uint8_t lower);
    // Faces above 5 are ignored. A picture already loaded under the name is shared.
    void SetFaceTexture(const char* fileName, uint32_t face);
    void SetCloudTexture(const char* fileName);
    void SetCloudScale(float x, float y);
    void SetCloudHeight(float height);
    void SetCloudTextureScale(float u, float v);
    void SetCloudScrollSpeed(float u, float v);
    // Rebuilds the quads of the faces for the render mode and the gradient levels, and the cloud
    // quad.
    void Refresh();
    // One record per band, upper bands first, each band turning from its `from` colours to its
    // `to` colours over the duration (milliseconds) once StartTransition runs; the top face
    // takes the first record's first colours and the bottom face the last record's second
    // ones. Bands past the shorter list keep their colours.
    void SetSkyColor(std::span<const TGradientColor> from, std::span<const TGradientColor> to, uint32_t duration = 1);
    // The cloud layer turns from the first colour of `from` to the first of `to`; nothing when
    // either list is empty.
    void SetCloudColor(std::span<const D3DCOLORVALUE> from, std::span<const D3DCOLORVALUE> to, uint32_t duration = 1);
    void ReleaseTextures();

    const Face& GetFace(uint32_t face) const { return m_faces[face % FACE_COUNT]; }
    uint8_t GetGradientLevelUpper() const { return m_gradientLevelUpper; }
    uint8_t GetGradientLevelLower() const { return m_gradientLevelLower; }

private:
    void RefreshTextured();
    void RefreshGradient();
    void RenderTexturedFaces();
    void RenderGradientFaces();

    std::array<Face, FACE_COUNT> m_faces;
    uint8_t m_gradientLevelUpper = 0;
    uint8_t m_gradientLevelLower = 0;
};
